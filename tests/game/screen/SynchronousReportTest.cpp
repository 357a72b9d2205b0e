// A report that the screen raises inside a view call reaches the match controller while it dispatches
// its queue: what the report queues waits for the next frame's dispatch and runs exactly once.
#include <gtest/gtest.h>

#include "game/controller/GameFixture.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

// Ends the ready-go banner inside the call that shows it.
class ReadyGoAtOnceScreen : public HeadlessScreen {
  public:
    void showBanner(OptInt type) override {
        if (type != gc::BannerType::READY_GO) return HeadlessScreen::showBanner(type);
        ++readyGoShown;
        if (auto cb = getCallback()) cb->readyGoDidFinish();
    }

    int readyGoShown = 0;
};

class SynchronousReportTest : public GameTest {
  protected:
    SynchronousReportTest() {
        main.reset();
        readyGo = std::make_shared<ReadyGoAtOnceScreen>();
        screen = readyGo;
        main = GameMain::load(screen);
        main->Initialize();
        main->OnResizeView(0, 0, 720, 1280);
        screen->clearCalls();
    }
    // The clock starts queued after the ready-go: startCountDown with no time.
    size_t clockStarts() const {
        size_t n = 0;
        for (const auto& c : screen->callsNamed("startCountDown"))
            if (c["args"][0].is_null()) ++n;
        return n;
    }

    std::shared_ptr<ReadyGoAtOnceScreen> readyGo;
};

}  // namespace

TEST_F(SynchronousReportTest, WhatAReportInsideAViewCallQueuesRunsOnceInTheNextFrame) {
    send(cannedDuel());
    send(Json{{"operationtype", gc::optype::OPTYPE_GAME_MATCH_FINISH}, {"operationinfo", Json::array()}});
    ASSERT_EQ(readyGo->readyGoShown, 0);
    frames(1);
    ASSERT_EQ(readyGo->readyGoShown, 1);
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_RUNNING);
    EXPECT_EQ(clockStarts(), 0u);
    frames(1);
    EXPECT_EQ(clockStarts(), 1u);
    frames(5);
    EXPECT_EQ(clockStarts(), 1u);
}

}  // namespace zarvoroot::testing
