#pragma once
// A world with an active camera of a small view, and helpers that load post effects onto it by script
// path, step frames and read what the scripts sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"
#include "zarvoroot/common/script/quorinutility/posteffect/posteffects.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PostEffect.h"

namespace zarvoroot::testing {

class EffectFixture : public ::testing::Test {
  protected:
    EffectFixture() {
        world.setWindowSize({720, 1280});
        camera = std::make_unique<CameraNode>(engine::Vec2(8, 4));
        camera->Activate();
    }

    // A loaded effect, attached to the camera.
    PostEffect& load(const std::string& path) {
        effects.push_back(std::make_unique<PostEffect>());
        PostEffect& fx = *effects.back();
        EXPECT_TRUE(fx.CreateResource(path)) << path;
        camera->AttachPostEffect(&fx);
        return fx;
    }
    PostEffect& effect(const std::string& name) { return load(posteffects::kPostEffectFolder + name); }
    PostEffect& filter(const std::string& name) { return load(posteffects::kFilterFolder + name); }

    template <class T>
    static T& script(PostEffect& fx) {
        auto* s = dynamic_cast<T*>(fx.post->script());
        EXPECT_TRUE(s);
        return *s;
    }
    static engine::RenderObject& object(PostEffect& fx) {
        return *dynamic_cast<SinglePassScript&>(*fx.post->script()).renderObject;
    }
    // The slot's value as a vector of its kind; fails the test for another kind.
    template <class V>
    static V sent(PostEffect& fx, const std::string& slot) {
        const engine::SlotValue* v = object(fx).value(slot);
        EXPECT_TRUE(v) << slot;
        if (!v || !std::holds_alternative<V>(*v)) {
            ADD_FAILURE() << slot << " holds " << (v ? engine::describe(*v) : "nothing");
            return V{};
        }
        return std::get<V>(*v);
    }
    static float sent1(PostEffect& fx, const std::string& slot) { return sent<engine::Vec1>(fx, slot).x; }

    // Lines of that level holding the text.
    int logged(engine::LogLevel level, const std::string& text) {
        int n = 0;
        for (const auto& l : world.log().lines())
            n += l.level == level && l.text.find(text) != std::string::npos;
        return n;
    }

    void frame() { world.step(1.0 / 30); }
    engine::Renderer& renderer() { return world.renderer(); }

    engine::World world;
    std::unique_ptr<CameraNode> camera;
    std::vector<std::unique_ptr<PostEffect>> effects;
};

}  // namespace zarvoroot::testing
