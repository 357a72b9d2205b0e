/*
 * Runs the main object against the simulated host of the Windows platform and checks what that
 * host answers. It replies from inside the sending call: a surface update brings the canned start
 * message to the logic controller, and a task comes back as failed. The observer set in the
 * fixture notes each call the simulated host gets, while the native recorder from the base fixture
 * has to stay empty. A test calls Initialize first, so that callbacks and controllers exist when
 * the answer arrives.
 */
#include "zarvoroot/common/script/base/FakeGameApp.h"

#include <gtest/gtest.h>

#include "common/base/FrameFixture.h"

namespace zarvoroot::testing {
namespace {

// The base constructor has already chosen Android by the time this one runs, so the change to
// Windows holds for the whole test body.
class FakeGameAppTest : public FrameTest {
  protected:
    FakeGameAppTest() {
        world.setPlatform(engine::Platform::Windows);
        FakeGameApp::setObserver([this](const host::HostCall& c) { seen.push_back(c); });
    }
    std::vector<host::HostCall> seen;
};

TEST_F(FakeGameAppTest, CannedStartMessageIsAnOnlineDuelOnANineByNineBoard) {
    auto m = json::parse(FakeGameApp::startMessage());
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)["operationtype"], 1);
    ASSERT_EQ((*m)["operationinfo"].size(), 1u);
    const Json& level = (*m)["operationinfo"][0];
    EXPECT_EQ(level["randseed"], 3);
    EXPECT_EQ(level["vstype"], 2);
    EXPECT_EQ(level["level"], 1);
    EXPECT_EQ(level["candynumber"], 5);
    EXPECT_EQ(level["boardrow"], 9);
    EXPECT_EQ(level["boardcolumn"], 9);
    // Each row reads row, column, type, subtype, in the order the message lists them; the whole
    // object is compared, so no further field may appear.
    const int candies[][4] = {{1, 1, 0, 5}, {1, 2, 0, 5}, {1, 3, 4, 1}, {6, 4, 3, 3}, {5, 3, 3, 1},
                              {2, 5, 2, 4}, {3, 5, 3, 4}, {9, 4, 3, 1}, {1, 8, 2, 1}};
    ASSERT_EQ(level["candylist"].size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        const Json& c = level["candylist"][i];
        EXPECT_EQ(c, (Json{{"row", candies[i][0]},
                           {"column", candies[i][1]},
                           {"type", candies[i][2]},
                           {"subtype", candies[i][3]}}))
            << i;
    }
    EXPECT_EQ(level["board"], Json::array());
    EXPECT_EQ(level["obstacle"], (Json::array({Json{{"row", 9}, {"column", 9}, {"type", 1}}})));
    EXPECT_EQ(level["wincondition"], (Json{{"time", 120},
                                           {"step", 6},
                                           {"score", 2000},
                                           {"collect", Json::array()},
                                           {"obstacle", Json::array()}}));
    const Json& players = level["playerlist"];
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0]["uid"], "10001");
    EXPECT_EQ(players[0]["avatar"], "LocalAvatar-ver.1-3");
    EXPECT_EQ(players[0]["gender"], 0);
    EXPECT_EQ(players[1]["uid"], "10002");
    EXPECT_EQ(players[1]["avatar"], "LocalAvatar-ver.1-1");
    EXPECT_EQ(players[1]["gender"], 1);
    // The names are not pinned, just their form: not empty and letters throughout. The cast
    // matters because isalpha is undefined for a negative char.
    for (const Json& p : players) {
        std::string name = p["name"];
        EXPECT_FALSE(name.empty());
        for (char ch : name) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch))) << name;
    }
}

TEST_F(FakeGameAppTest, WindowReadyStartsTheCannedGameInsideTheResize) {
    debugOn();
    main->Initialize();
    EXPECT_TRUE(logged("[GameApp] InitFinished, json:{}"));
    EXPECT_TRUE(host.calls().empty());
    // The resize sends SurfaceUpdated, and the simulated host answers with the start message
    // before the resize returns, so the logic controller already holds it on the next line.
    main->OnResizeView(0, 0, 720, 1280);
    EXPECT_TRUE(logged("[GameApp] SurfaceUpdated"));
    EXPECT_EQ(logic->data, (std::vector<std::string>{FakeGameApp::startMessage()}));
    main->OnResizeView(0, 0, 720, 1280);
    EXPECT_EQ(logic->data.size(), 2u);  // every sized resize starts it again
    // One InitFinished from Initialize and one SurfaceUpdated from each of the two resizes.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].call, "InitFinished");
    EXPECT_EQ(seen[0].text, "{}");
    EXPECT_EQ(seen[1].call, "SurfaceUpdated");
}

TEST_F(FakeGameAppTest, EveryTaskFailsBeforeTheSendingCallReturns) {
    debugOn();
    main->Initialize();
    std::vector<std::pair<bool, std::optional<std::string>>> once, stays;
    // Registered with the default, so it is dropped after its first completion; the second one
    // passes false and stays filed.
    int64_t a = main->registerRenderCallback(
        [&](bool ok, const std::optional<std::string>& rst) { once.emplace_back(ok, rst); });
    int64_t b = main->registerRenderCallback(
        [&](bool ok, const std::optional<std::string>& rst) { stays.emplace_back(ok, rst); }, false);

    // By the time this returns, the failure has gone through the main object to the callback. The
    // result is an empty string, not an absent one.
    AppInvoker::doTaskDownloadImg(a, "u", 100, 50, "avatar/1.png");
    ASSERT_EQ(once.size(), 1u);
    EXPECT_FALSE(once[0].first);
    EXPECT_EQ(once[0].second, "");
    EXPECT_EQ(main->taskCallbacks().count(a), 0u);
    EXPECT_TRUE(logged("[GameApp] DoTaskInApp opid:2 json:{\"opType\":100,"));

    // Two tasks under one id reach the same callback twice, and it is still filed afterwards.
    AppInvoker::doTaskRegisterPush(b, 3001, Json());
    AppInvoker::doTaskRegisterRoomPush(b, 3001, Json());
    EXPECT_EQ(stays.size(), 2u);
    EXPECT_EQ(main->taskCallbacks().count(b), 1u);
    // InitFinished comes first, then the download and the two registrations, which puts the
    // download at index 1.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].call, "DoTaskInApp");
    EXPECT_EQ(seen[1].opid, a);
}

TEST_F(FakeGameAppTest, TaskWithoutACallbackEndsInTheMissingCallbackLine) {
    debugOn();
    main->Initialize();
    // Id 0 is never handed out, since ids start at 2, so the failure that comes back finds no
    // callback and ends as a log line.
    AppInvoker::doTaskRemoveCachedTask(0, std::vector<int64_t>{5});
    EXPECT_TRUE(logged("[app-task] onAppTaskFinish callback is nil, opId:0"));
}

TEST_F(FakeGameAppTest, DataIsOnlyWrittenDown) {
    debugOn();
    main->Initialize();
    AppInvoker::reportFps(59.5);
    EXPECT_TRUE(logged("[GameApp] SendDataWithCode code:3 dataStr:59.5"));
    EXPECT_TRUE(logic->data.empty());
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(FakeGameAppTest, WithoutAMainObjectNothingIsCalledBack) {
    // With the main object gone its callback handle is null. The bridge is called directly, and
    // both calls are still observed although there is nobody to answer.
    main.reset();
    FakeGameApp::bridge().SurfaceUpdated();
    FakeGameApp::bridge().DoTaskInApp(2, "{}");
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace zarvoroot::testing
