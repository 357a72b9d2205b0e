#pragma once
// The synchronous counterpart of the sequence player: the texture of the frame due now, loaded on the
// calling thread the first time. One reader plays several sequences side by side, each with its own
// time, file count and textures, and finds out by itself how many digits the names on disk use.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/render/Texture.h"

namespace zarvoroot {

class TextureReader {
  public:
    // The due frame's texture and number; nothing when a non-looping sequence has just passed its end,
    // and nothing, with an ERROR line and no change, for an fps that is not a finite number above 0 or a
    // pattern without one frame-number field. A step that is not a number or is negative is refused with
    // an ERROR line and taken as a step of 0: the frame shown now; an endless one moves one frame.
    std::optional<std::pair<engine::Texture*, int64_t>> GetTexture(const std::string& rootPath,
                                                                   const std::string& pathFormat,
                                                                   double deltaT, double fps, bool isLoop,
                                                                   int64_t beginid = 0);
    int64_t GetLoopCount() const { return curLoopCount; }
    void ResetLoopCount() { curLoopCount = 0; }
    void ReStart();
    void SetAccTime(double t) { accTime = t; }
    bool IsNewStart() const { return accTime == 0; }
    // The length of one pass of the sequence read last; nothing before any.
    std::optional<double> GetTotalTime() const { return totalTime; }

    std::map<std::string, std::map<int64_t, engine::Texture*>> textures;
    std::map<std::string, double> accTimes;
    std::map<std::string, int64_t> texTureCnts;
    int64_t curLoopCount = 0;
    std::optional<double> accTime;

  private:
    engine::Texture* Load(const std::string& path) const;
    std::optional<double> totalTime;
};

}  // namespace zarvoroot
