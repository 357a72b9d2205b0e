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

void ReplayDetector::startReplay(const std::string& imagedoc, const std::string& imagefile, bool firstLayer,
                                 bool keepSource) {
    newframecallback.clear();
    videoquad::registerPointColor();
    animation = std::make_unique<ReplaySequence>(defiend().blit_material_path);
    if (firstLayer)
        videoquad::putFirst(animation->node());
    else
        videoquad::putBefore(animation->node());
    animation->Play(imagedoc, imagefile, 30, true, 1, keepSource);
    frameindex = 0;
}

bool ReplayDetector::nextFrame(double def) {
    const int frame = animation ? animation->Update(def) : 0;
    if (frame == frameindex) return false;
    frameindex = frame;
    return true;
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

std::string ReplayDetector::pointFilePath(const std::string& imagedoc, const std::string& pointfile) {
    const std::string path = imagedoc + pointfile;
    const auto resolved = engine::World::current().files().resolve(path);
    return resolved ? resolved->string() : path;
}

}  // namespace zarvoroot
