#pragma once
// A world of a 4 by 2 view with an active main camera of sequence 100 that draws into a target of its
// own, and helpers that read the cameras' states, their targets and the log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/renderqueue.h"

namespace zarvoroot::testing {

class RenderQueueFixture : public ::testing::Test {
  protected:
    static constexpr int kMainSequence = 100;

    RenderQueueFixture() {
        world.setWindowSize({4, 2});
        main = std::make_unique<CameraNode>();
        main->CreateRealCameraProjection(0.01f, 10.0f);
        main->LookAt({0, 0, 1}, {0, 0, 0}, {0, 1, 0});
        main->SetSequence(kMainSequence);
        mainTarget = world.renderer().targets().create({.size = {4, 2}, .clearColor = {0, 1, 1, 1}});
        main->AttachRenderTarget(mainTarget);
        main->Activate();
    }

    // The target a layer's camera draws into.
    engine::CameraTarget* targetOf(int layer) {
        return world.renderer().targets().find(queue.GetCamera(layer).GetNode()->renderTarget());
    }
    // The layers whose cameras are on, main camera included.
    std::vector<int> activeLayers() {
        std::vector<int> on;
        for (int layer = queue.CAMERA_LAYER_FIRST; layer <= queue.CAMERA_LAYER_LAST; ++layer)
            if (queue.GetCamera(layer).GetNode()->active()) on.push_back(layer);
        return on;
    }
    const engine::Texture* copiedBy(int layer) {
        return queue.CopyQuad(layer).render->texture(engine::predefined_slot::kDiffuseTexture);
    }
    bool logged(const std::string& line) {
        for (const auto& l : world.log().lines())
            if (l.text == line) return true;
        return false;
    }

    engine::World world;
    std::unique_ptr<CameraNode> main;
    engine::CameraTarget* mainTarget = nullptr;
    renderqueue queue;
};

}  // namespace zarvoroot::testing
