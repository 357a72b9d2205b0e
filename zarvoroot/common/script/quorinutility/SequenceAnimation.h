#pragma once
// A textured quad that plays an image sequence: every update binds the frame's colour image to the
// diffuse slot and its alpha image to the opacity slot, or the empty image to both when there is
// nothing to show.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Entity.h"
#include "zarvoroot/common/script/quorinutility/asynctexture/AsyncTexture.h"

namespace zarvoroot {

class SequenceAnimation {
  public:
    static constexpr const char* kOpacitySlot = "TEXTURE_OPACITY";

    explicit SequenceAnimation(const std::string& materialpath);

    // Starts the sequence named by the patterns in the folder; true, whether or not files were found.
    bool Play(const std::string& imagepath, const std::string& rgbTextureName,
              const std::optional<std::string>& alphaTextureName, double fps, bool isloop, int64_t beginid,
              bool keep = false);
    // The playing flag and the frame number the player reports.
    std::pair<bool, int64_t> Update(double dt);
    std::pair<engine::Texture*, engine::Texture*> GetCurrentTexture() const {
        return {rgbtexture, alphatexture};
    }
    void SetSequence(int s);
    void SetShow(bool isshow);
    void SetLoop(bool loop) { isloop = loop; }
    void RotateAnimation(float radian);
    void FadeFps(double time, double targetfps);
    void UpdateFps(double dt);
    void FadeAlpha(double time, double targetalpha);
    void UpdateAlpha(double dt);

    engine::Entity* node = nullptr;
    engine::TransformComponent* trans = nullptr;
    engine::RenderComponent* render = nullptr;
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::string imagepath, rgbTextureName;
    std::optional<std::string> alphaTextureName;
    bool isloop = false;
    double fps = 0;
    int64_t beginid = 0;
    std::unique_ptr<AsyncTexture> imagereader;
    bool playing = false;
    engine::Texture* rgbtexture = nullptr;
    engine::Texture* alphatexture = nullptr;
    double playfps = 0, fadedfps = 0, playalpha = 1, fadedalpha = 1;

  private:
    struct Fade {
        double time = 0, target = 0, clock = 0;
    };
    // Moves `value` from `from` towards the fade's target by the fade's share of its time.
    static void Step(std::optional<Fade>& fade, double from, double& value, double dt);
    std::optional<Fade> fpsFade_, alphaFade_;
    engine::Texture* empty_ = nullptr;
};

}  // namespace zarvoroot
