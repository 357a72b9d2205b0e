/*
 * Plays a numbered image sequence with textures that a loader delivers later. SequentialLoad sets
 * up the sequence, and each Update advances the clock, picks the due frame and requests it and its
 * successor when they are not held. The loader's answers come back through the registered callback
 * into textureinsert, which ends the loading state and drops frames no longer needed. The three
 * frame numbers lastOrder, currentOrder and nextOrder tie these together: they decide what is
 * requested, shown and kept.
 */
#include "zarvoroot/common/script/quorinutility/asynctexture/AsyncTexture.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/World.h"
#include "platform/engine/assets/FilePattern.h"
#include "platform/engine/assets/ImageFiles.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/quorinutility/asynctexture/textureloader.h"
#include "zarvoroot/common/script/quorinutility/defiend.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {
// The directory part (up to and including the last "/") and the name pattern of a path.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// Takes every whole pass of `total` out of `t` at once, so that a long step costs no more than a short
// one; the number of passes taken, held at the largest count. The count and what is left come from one
// division, as subtracting `total` pass by pass would leave them: what is left lies in [0, total).
int64_t takePasses(double& t, double total) {
    // A total of 0, as with no files, takes no passes and leaves the time alone; NaN also ends
    // here.
    if (!(total > 0) || !(t >= total)) return 0;
    // Beyond 2^52 passes a count has no exact double, and t - n * total says nothing any more.
    constexpr double kExactPasses = 4503599627370496.0;
    double n = std::floor(t / total);
    if (n < kExactPasses) {
        double left = t - n * total;
        if (left < 0) {
            // The quotient can round up to a whole number: a time just under 3 passes may divide
            // to 3 and leave a negative rest, so one pass is given back.
            n -= 1;
            left += total;
        } else if (left >= total) {
            n += 1;
            left -= total;
        }
        if (left >= 0 && left < total) {
            t = left;
            return static_cast<int64_t>(n);
        }
    }
    t = std::fmod(t, total);
    // The bound is below INT64_MAX, so the cast cannot overflow.
    return n < 9.0e18 ? static_cast<int64_t>(n) : INT64_MAX;
}

// The loop count after `passes` more, held at the largest count.
int64_t addPasses(int64_t count, int64_t passes) {
    // Comparing against the room left avoids overflowing in the addition itself; neither value may
    // be negative.
    return passes > INT64_MAX - count ? INT64_MAX : count + passes;
}

// A step of playback time is finite and not negative; any other is refused with an error line.
bool acceptedStep(double dt, const char* what) {
    if (std::isfinite(dt) && dt >= 0) return true;
    ERROR(std::string("AsyncTexture: ") + what +
          " refused, not a finite time of 0 or more: " + numberText(dt));
    return false;
}
}  // namespace

bool AsyncTexture::Wait() {
    // With no shared loader there is nothing to wait for, which counts as success.
    return g_textureloader ? g_textureloader->Wait() : true;
}
bool AsyncTexture::Clear() {
    return g_textureloader ? g_textureloader->Clear() : true;
}

AsyncTexture::AsyncTexture(textureloader* loader) : loader_(loader) {
    Reset();
    if (!g_servicecallbacks) {
        ERROR("AsyncTexture: no service callbacks to register with");
        return;
    }
    // The callback holds only a weak handle, so a texture that arrives after this object is gone
    // is ignored instead of written through a dead pointer.
    std::weak_ptr<AsyncTexture*> self = self_;
    auto [a, i] = g_servicecallbacks->RegisterCallback(
        serviceCallback([self](int64_t frame, int channel, engine::Texture* texture) {
            if (auto p = self.lock()) (*p)->textureinsert(frame, channel, texture);
        }));
    agent = a;
    callbackindex = i;
}

AsyncTexture::~AsyncTexture() = default;

void AsyncTexture::Reset() {
    accTime = fixedtimespan = 0;
    autoskip = false;
    // -1 stands for no frame. The loop count is not reset here, so it can still be read after a
    // sequence has ended and Update has called this.
    lastOrder = currentOrder = nextOrder = -1;
    isLoop = premul = keepsource = false;
    textures.clear();
    totalTime = 0;
    texCnt = 0;
    keeptexture = isLoading = playing = false;
}

bool AsyncTexture::SequentialLoad(double f, bool loop, int64_t begin, const std::string& path,
                                  const std::optional<std::string>& alpha_path,
                                  std::optional<int64_t> loops) {
    if (!(f > 0)) {
        ERROR("SequentialLoad: fps must be above 0: " + path);
        return false;
    }
    if (f > MAX_FPS) f = MAX_FPS;
    // Tested again because the rate may now be the cap itself, and the frame length below divides
    // by it.
    if (!(f > 0)) {
        ERROR("SequentialLoad: the frame-rate cap must be above 0: " + path);
        return false;
    }
    loadcount = 1;
    isLoop = loop;
    fps = f;
    fixedtimespan = 1 / f;
    beginid = begin;
    alpha = false;
    if (alpha_path) {
        std::tie(alphaRootPath, alphaPathFormat) = splitPath(*alpha_path);
        alphaPattern_ = framepattern::parse(alphaPathFormat);
        if (!alphaPattern_) return false;
        alpha = true;
        // A frame now counts as loaded only when both its colour and alpha textures are in.
        loadcount = 2;
    }
    std::tie(rootPath, pathFormat) = splitPath(path);
    colour_ = framepattern::parse(pathFormat);
    if (!colour_) return false;
    wildcard = framepattern::wildcard(*colour_, colour_->width);
    // Only the colour files set the length: 50 of them at 25 fps make a pass of 2 seconds.
    texCnt = static_cast<int64_t>(engine::countFiles(engine::World::current().files(), rootPath, wildcard));
    if (texCnt == 0)
        ERROR("no texture in folder: " + rootPath);
    else
        playing = true;
    totalTime = static_cast<double>(texCnt) / fps;
    loopCount = loops;
    curLoopCount = 0;
    return texCnt != 0;
}

void AsyncTexture::TryKeepTexture() {
    // Needs a successful SequentialLoad first, since the decision rests on the file count. Above
    // the limit it only warns, and frames go on being dropped as usual.
    if (texCnt == 0) throw std::runtime_error("call this function after loaded!");
    if (texCnt > Defiend{}.sequence_animation_keep_max_count)
        WARNING("path " + rootPath + " have to many texture to keep");
    else
        keeptexture = true;
}

double AsyncTexture::Advanced(double t, double dt) const {
    // Without autoskip a step is held to one frame's length: at 25 fps a step of 0.1 s counts as
    // 0.04 s, so a slow caller sees slower playback instead of skipped frames.
    return t + (autoskip || dt < fixedtimespan ? dt : fixedtimespan);
}

int64_t AsyncTexture::NextOf(int64_t p) const {
    // Wraps whether or not the sequence loops: with 10 files from number 1, frame 10 is followed
    // by frame 1.
    return p + 1 >= beginid + texCnt ? beginid : p + 1;
}

std::string AsyncTexture::FramePath(int64_t n, int channel) const {
    if (channel == ALPHA_INDEX)
        return alphaPattern_ ? alphaRootPath + "/" + framepattern::name(*alphaPattern_, n) : "";
    return colour_ ? rootPath + "/" + framepattern::name(*colour_, n) : "";
}

void AsyncTexture::Request(int64_t frame) {
    textureloader* front = loader_ ? loader_ : g_textureloader;
    if (!front) {
        ERROR("AsyncTexture: no texture loader");
        return;
    }
    // Set before the requests go out, so that an answer arriving during them can still clear it.
    // textureinsert clears it once a frame is complete.
    isLoading = true;
    front->CreateTexture(agent, callbackindex, frame, RGB_INDEX, FramePath(frame, RGB_INDEX), premul,
                         keepsource);
    if (alpha)
        front->CreateTexture(agent, callbackindex, frame, ALPHA_INDEX, FramePath(frame, ALPHA_INDEX), premul,
                             keepsource);
}

void AsyncTexture::SetAccTime(double t) {
    // The time may lie beyond one pass; the next Update takes the whole passes out and counts
    // them.
    if (acceptedStep(t, "playback time")) accTime = t;
}

AsyncTexture::Frame AsyncTexture::Shown(int64_t order, bool stillPlaying) const {
    Frame shown;
    shown.order = order;
    shown.playing = stillPlaying;
    // While a load is under way the previous frame's picture stays up, although the order reported
    // may already be the new one. This also holds when only the following frame is being fetched.
    if (auto it = textures.find(isLoading ? lastOrder : currentOrder); it != textures.end()) {
        shown.rgb = it->second[0];
        shown.alpha = it->second[1];
    }
    return shown;
}

AsyncTexture::Frame AsyncTexture::Update(double dt) {
    if (!acceptedStep(dt, "step")) return Shown(currentOrder, isLoop || texCnt > 0);
    accTime = Advanced(accTime, dt);
    if (accTime >= totalTime) {
        curLoopCount = addPasses(curLoopCount, takePasses(accTime, totalTime));
        if (!isLoop) {
            // The last pictures are copied out before Reset empties the map. Later calls find a
            // total time of 0 and come here again, now with order -1 and no more passes counted,
            // until a new sequence is loaded.
            Frame ended;
            ended.order = currentOrder;
            if (auto it = textures.find(currentOrder); it != textures.end()) {
                ended.rgb = it->second[0];
                ended.alpha = it->second[1];
            }
            Reset();
            return ended;
        }
    }
    // Past the last frame only through rounding, or with no files at all.
    const double whole = std::floor(accTime * fps);
    // At 25 fps from number 1, a time of 0.1 s gives 2.5, so frame 3 is due.
    const int64_t p =
        whole < static_cast<double>(texCnt) ? static_cast<int64_t>(whole) + beginid : texCnt + beginid - 1;
    // Frames change only when no load is pending. The clock runs on meanwhile, so after a slow
    // load playback goes straight to the frame due then and leaves out those between.
    if (p != currentOrder && !isLoading) {
        lastOrder = currentOrder;
        currentOrder = p;
        // A frame equal to the old nextOrder was already held or requested on the previous change,
        // so it is not asked for twice. For that reason nextOrder is moved on only after this
        // test.
        if (p != nextOrder && !textures.count(p)) Request(p);
        nextOrder = NextOf(p);
        if (!textures.count(nextOrder)) Request(nextOrder);
    }
    return Shown(p, true);
}

void AsyncTexture::textureinsert(int64_t frame, int channel, engine::Texture* texture) {
    if (channel != RGB_INDEX && channel != ALPHA_INDEX) return;
    auto& entry = textures[frame];
    // Channels count from 1 and slots from 0: colour goes to slot 0 and alpha to slot 1. The check
    // above keeps other channel numbers from indexing outside the pair.
    entry[channel - 1] = texture;
    const int held = (entry[0] != nullptr) + (entry[1] != nullptr);
    if (held < loadcount) return;
    isLoading = false;
    if (keeptexture) return;
    for (auto it = textures.begin(); it != textures.end();) {
        // The previous frame has to stay as well, because Shown falls back on it while the next
        // load runs.
        if (it->first != lastOrder && it->first != currentOrder && it->first != nextOrder)
            it = textures.erase(it);
        else
            ++it;
    }
}

void AsyncTexture::ReStart() {
    accTime = 0;
    curLoopCount = 0;
    Preloading();
}

int64_t AsyncTexture::GetNextLoopCount(double dt) const {
    if (!acceptedStep(dt, "step")) return curLoopCount;
    // Works on a copy of the clock with the same step rule as Update, so it foretells the count
    // that Update would reach with this dt without changing any state.
    double t = Advanced(accTime, dt);
    return addPasses(curLoopCount, takePasses(t, totalTime));
}

engine::Vec2 AsyncTexture::GetSize() const {
    const engine::Vec2 fallback(128, 128);
    if (!colour_) return fallback;
    // The size is read from the current frame's colour file, not from the textures held, so it
    // does not depend on the loader having delivered that frame.
    const std::string path = FramePath(currentOrder, RGB_INDEX);
    engine::World& world = engine::World::current();
    if (!world.files().exists(path)) return fallback;
    engine::Texture* t = engine::loadImageTexture(world.resources(), path,
                                                  engine::wrappedOptions(engine::TextureWrap::Border));
    if (!t->created()) return fallback;
    return engine::Vec2(t->width(), t->height());
}

}  // namespace zarvoroot
