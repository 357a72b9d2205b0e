/*
 * Sets up the surroundings the frame tests share and notes what happens in them. The main object
 * makes its controllers through the two creators, and the controllers write their calls into one
 * common list, so a test can check the order across both. Optional hooks let a test act from
 * inside a controller call. Nothing is initialized here; a test calls Initialize itself after
 * setting its hooks.
 */
#pragma once
// A world, a recording native host and a main object with two controllers that record what reaches them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/common/script/base/FakeGameApp.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/zarvodebug.h"

namespace zarvoroot::testing {

// Holds a reference to the fixture's list and keeps the arguments apart from the names, so order
// and content can be checked separately.
struct RecordingLogic : LogicControllerInterface {
    explicit RecordingLogic(std::vector<std::string>& log) : calls(log) {}
    void Initialize() override { calls.push_back("logic.Initialize"); }
    void OnUpdate(double def) override {
        calls.push_back("logic.OnUpdate");
        frameTimes.push_back(def);
        // Recorded first, then the hook, so whatever the hook causes comes after this call in the
        // list. Calling an empty std::function would throw, hence the test.
        if (onUpdate) onUpdate(def);
    }
    void OnData(const std::string& json) override {
        calls.push_back("logic.OnData");
        data.push_back(json);
    }
    void Exit() override { calls.push_back("logic.Exit"); }

    std::vector<std::string>& calls;
    std::vector<double> frameTimes;
    std::vector<std::string> data;
    std::function<void(double)> onUpdate;
};

struct RecordingRender : RenderControllerInterface {
    explicit RecordingRender(std::vector<std::string>& log) : calls(log) {}
    void Preload() override {
        calls.push_back("render.Preload");
        if (onPreload) onPreload();
    }
    void OnWindowCreated() override { calls.push_back("render.OnWindowCreated"); }
    void OnUpdate(double) override { calls.push_back("render.OnUpdate"); }
    void OnTouch(const engine::TouchInfo& t) override {
        calls.push_back("render.OnTouch");
        touches.push_back(t);
        if (onTouch) onTouch(t);
    }
    void Exit() override { calls.push_back("render.Exit"); }

    std::vector<std::string>& calls;
    std::vector<engine::TouchInfo> touches;
    std::function<void()> onPreload;
    std::function<void(const engine::TouchInfo&)> onTouch;
};

class FrameTest : public ::testing::Test {
  protected:
    FrameTest() {
        // These settings are shared by the whole process, so values left by an earlier test would
        // otherwise reach this one.
        resetBaseConstants();
        zarvodebug::reset();
        world.setPlatform(engine::Platform::Android);
        world.setHost(&host);
        main = std::make_unique<ZarvoMain>();
        // A new logic controller is made at each Initialize, and `logic` then points to the latest
        // one.
        main->logicControllerCreator = [this] {
            calls.push_back("logic.created");
            logic = std::make_shared<RecordingLogic>(calls);
            // Runs while Initialize is still under way, before the render controller is made.
            if (onLogicCreated) onLogicCreated();
            return logic;
        };
        main->renderControllerCreator = [this] {
            calls.push_back("render.created");
            // A render controller put in place beforehand is kept, which lets a test set hooks
            // that must exist before Preload.
            if (!render) render = std::make_shared<RecordingRender>(calls);
            return render;
        };
    }
    ~FrameTest() override {
        // The main object goes first, while the host, the constants and the controllers' list it
        // may use are still there.
        main.reset();
        FakeGameApp::setObserver(nullptr);
        resetBaseConstants();
    }

    void debugOn() { baseConstants().is_debug = true; }
    bool logged(const std::string& text) { return world.log().contains(text); }
    // The data texts sent with that code, in order.
    std::vector<std::string> sent(int code) const {
        std::vector<std::string> out;
        for (const auto& c : host.callsNamed("SendDataWithCode"))
            if (c.code == code) out.push_back(c.text);
        return out;
    }

    engine::World world;
    host::GameApp host;
    // Declared ahead of the controllers, which refer to it, so it is destroyed after them.
    std::vector<std::string> calls;
    std::shared_ptr<RecordingLogic> logic;
    std::shared_ptr<RecordingRender> render;
    std::function<void()> onLogicCreated;
    std::unique_ptr<ZarvoMain> main;
};

}  // namespace zarvoroot::testing
