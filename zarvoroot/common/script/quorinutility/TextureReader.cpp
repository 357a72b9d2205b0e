/*
 * Returns the texture of the frame due now in a numbered image sequence, loading it on the spot
 * when it is not held. GetTexture works out how the file names are padded, then uses the folder
 * and wildcard as the key to the sequence's clock, file count and textures. ReStart clears the
 * clocks but keeps the counts and textures, so a replay needs no new loading of frames already
 * held.
 */
#include "zarvoroot/common/script/quorinutility/TextureReader.h"

#include <cmath>

#include "platform/engine/World.h"
#include "platform/engine/assets/FilePattern.h"
#include "platform/engine/assets/ImageFiles.h"
#include "zarvoroot/common/script/quorinutility/framepattern.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

engine::Texture* TextureReader::Load(const std::string& path) const {
    return engine::loadImageTexture(engine::World::current().resources(), path,
                                    engine::wrappedOptions(engine::TextureWrap::Clamp));
}

std::optional<std::pair<engine::Texture*, int64_t>> TextureReader::GetTexture(const std::string& rootPath,
                                                                              const std::string& pathFormat,
                                                                              double deltaT, double fps,
                                                                              bool isLoop, int64_t beginid) {
    // Written as a negated test so that a NaN rate is refused as well.
    if (!(fps > 0) || !std::isfinite(fps)) {
        ERROR("TextureReader: fps must be above 0 and finite: " + rootPath);
        return std::nullopt;
    }
    // An endless step passes the next frame as any long one does: it moves the sequence one frame.
    if (std::isnan(deltaT) || deltaT < 0) {
        ERROR("TextureReader: step refused, not a time of 0 or more: " + numberText(deltaT));
        deltaT = 0;
    }
    auto pattern = framepattern::parse(pathFormat);
    if (!pattern) return std::nullopt;
    engine::FileSystem& files = engine::World::current().files();
    const std::string folder = rootPath + "/";
    std::optional<int> disk;
    // The first file decides the padding: for number 7 stored as 007, widths 1 and 2 find nothing
    // and width 3 matches. With no match the pattern's own width is used.
    if (files.exists(folder + pattern->prefix + std::to_string(beginid) + pattern->suffix)) disk = 1;
    for (int w = 2; !disk && w <= 9; ++w)
        if (files.exists(folder + framepattern::zeroFilled(*pattern, beginid, w))) disk = w;
    const std::string counting = framepattern::wildcard(*pattern, disk.value_or(pattern->width));
    const std::string key = folder + counting;

    double& t = accTimes.try_emplace(key, 0.0).first->second;
    // The files are counted once per key; files added later do not lengthen the sequence.
    auto count = texTureCnts.find(key);
    if (count == texTureCnts.end())
        count = texTureCnts.emplace(key, static_cast<int64_t>(engine::countFiles(files, rootPath, counting)))
                    .first;
    const int64_t n = count->second;
    const double pass = static_cast<double>(n) / fps;
    totalTime = pass;
    // A step that would pass over a frame is cut to one frame: at 25 fps, 0.1 s from time 0 would
    // reach frame 2, so the clock moves 0.04 s instead.
    if (std::floor((t + deltaT) * fps) - std::floor(t * fps) > 1)
        t += 1 / fps;
    else
        t += deltaT;
    if (t >= pass) {
        // The overshoot is dropped, so each pass starts exactly on its first frame. A sequence
        // that does not loop starts again on the call after its end.
        t = 0;
        ++curLoopCount;
        if (!isLoop) return std::nullopt;
    }
    const int64_t p = static_cast<int64_t>(std::floor(t * fps)) + beginid;
    const std::string path =
        folder + (disk ? framepattern::zeroFilled(*pattern, p, *disk) : framepattern::name(*pattern, p));
    auto [store, fresh] = textures.try_emplace(key);
    auto& frames = store->second;
    auto at = frames.find(p);
    if (fresh || at == frames.end()) {
        engine::Texture* loaded = Load(path);
        frames[p] = loaded;
        return std::make_pair(loaded, p);
    }
    // The following frame is loaded only on a call that found its own frame held, so one call
    // loads at most one image.
    if (!frames.count(p + 1) && p + 1 <= beginid + n - 1) {
        const std::string next = folder + (disk ? framepattern::zeroFilled(*pattern, p + 1, *disk)
                                                : framepattern::name(*pattern, p + 1));
        frames[p + 1] = Load(next);
    }
    return std::make_pair(at->second, p);
}

void TextureReader::ReStart() {
    accTime = 0;
    curLoopCount = 0;
    accTimes.clear();
}

}  // namespace zarvoroot
