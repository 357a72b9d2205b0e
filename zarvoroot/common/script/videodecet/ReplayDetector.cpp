#include "zarvoroot/common/script/videodecet/ReplayDetector.h"

#include "platform/engine/World.h"
#include "platform/host/ml/MachineLearning.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/quorinutility/defiend.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/VideoQuad.h"

namespace zarvoroot {

void ReplayDetector::ActiveActions(const std::vector<uint32_t>& actions) {
    host::HostVision& host = engine::World::current().machineLearning().vision();
    if (host.offersActionActivation) host.ActiveActions(actions);
}

namespace {
// A picture's pixels as an image stream: one channel as luminance, more as RGBA (a missing colour
// channel repeats the first, a missing alpha is opaque).
engine::ImageStreamPtr imageStreamOf(const engine::TextureStream& source) {
    const int c = source.channels;
    if (source.width <= 0 || source.height <= 0 || c <= 0 ||
        source.pixels.size() != size_t(source.width) * size_t(source.height) * size_t(c))
        return nullptr;
    auto out = std::make_shared<engine::ImageStream>();
    out->width = source.width;
    out->height = source.height;
    if (c == 1) {
        out->format = engine::PixelFormat::Luminance8;
        out->pixels = source.pixels;
        return out;
    }
    out->format = engine::PixelFormat::Rgba8;
    if (c == 4) {
        out->pixels = source.pixels;
        return out;
    }
    const size_t count = size_t(source.width) * size_t(source.height);
    out->pixels.resize(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* in = source.pixels.data() + i * size_t(c);
        uint8_t* px = out->pixels.data() + i * 4;
        px[0] = in[0];
        px[1] = c >= 3 ? in[1] : in[0];
        px[2] = c >= 3 ? in[2] : in[0];
        px[3] = c == 2 ? in[1] : 255;
    }
    return out;
}
}  // namespace

engine::SlotTexture ReplayDetector::GetVideoTexture() {
    return animation ? engine::SlotTexture(animation->rgbtexture) : engine::SlotTexture();
}

void ReplayDetector::startReplay(const std::string& imagedoc, const std::string& imagefile, bool firstLayer,
                                 bool keepSource) {
    newframecallback.clear();
    videoquad::registerPointColor();
    animation = std::make_unique<SequenceAnimation>(defiend().blit_material_path);
    if (firstLayer)
        videoquad::putFirst(*animation);
    else
        videoquad::putBefore(*animation);
    animation->Play(imagedoc, imagefile, std::nullopt, kFps, true, 1, keepSource);
    frameindex = 0;
}

bool ReplayDetector::nextFrame(double def) {
    const int64_t frame = animation ? animation->Update(def).second : 0;
    if (frame == frameindex) return false;
    frameindex = frame;
    return true;
}

engine::Vec2 ReplayDetector::shownSize() const {
    const engine::Texture* shown = animation ? animation->rgbtexture : nullptr;
    return shown ? engine::Vec2(shown->width(), shown->height()) : engine::Vec2(0.0f);
}

engine::ImageStreamPtr ReplayDetector::shownStream() {
    const engine::Texture* shown = animation ? animation->rgbtexture : nullptr;
    const std::shared_ptr<const engine::TextureStream>& source =
        shown ? shown->source() : std::shared_ptr<const engine::TextureStream>();
    if (source != source_) {
        source_ = source;
        sourceStream_ = source ? imageStreamOf(*source) : nullptr;
    }
    return sourceStream_;
}

void ReplayDetector::startParserService(const std::string& module, ServiceCallback receiver,
                                        std::function<void(const CallbackAgent&, int64_t)> parse) {
    if (!g_servicecallbacks) {
        ERROR("videodecet:" + module + " has no service-callback registry to answer to");
        return;
    }
    auto [agent, index] = g_servicecallbacks->RegisterCallback(std::move(receiver));
    paserservice =
        std::make_unique<engine::Service<PointFileParser>>(engine::World::current().services(), module);
    paserservice->post(
        [agent = agent, index = index, parse = std::move(parse)](PointFileParser&) { parse(agent, index); });
}

std::optional<std::string> ReplayDetector::pointFilePath(const std::string& imagedoc,
                                                         const std::string& pointfile) {
    const std::string path = imagedoc + pointfile;
    const auto resolved = engine::World::current().files().resolve(path);
    if (resolved) return resolved->string();
    ERROR("point file:" + path + " cannot be opened: it names no file inside a scheme's folder");
    return std::nullopt;
}

}  // namespace zarvoroot
