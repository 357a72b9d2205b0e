/*
 * Sends every kind of message through AppInvoker and reads back what the recording native host or
 * the simulated one received. The platform set on the world picks the receiver: Android the native
 * host, Windows the simulated one, any other none. A task goes out as a JSON text with its id
 * beside it, plain data as a text with a code. Bodies are compared whole, so an extra field fails
 * as surely as a missing one.
 */
#include "zarvoroot/common/script/base/AppInvoker.h"

#include <gtest/gtest.h>

#include "common/base/FrameFixture.h"

namespace zarvoroot::testing {
namespace {

using AppInvokerTest = FrameTest;

// Parsing makes the comparison independent of field order and of spacing; text that is not JSON
// throws and fails the test.
nlohmann::json body(const host::HostCall& c) {
    return nlohmann::json::parse(c.text);
}

// The host matches on these numbers, so a renumbered constant would change what a message means to
// it. The expected values are written out for that reason.
TEST_F(AppInvokerTest, SendCodesAndTaskTypes) {
    EXPECT_EQ(_CODE_NORMAL_DATA, 0);
    EXPECT_EQ(_CODE_FPS, 3);
    const std::pair<int, int> types[] = {
        {_TASK_OP_SHOW_TEXT, 1},
        {_TASK_OP_SEND_PROTO, 2},
        {_TASK_OP_REGISTER_PUSH, 3},
        {_TASK_OP_UNREGISTER_PUSH, 4},
        {_TASK_CACHED_TASK_ALL_FINISH_CALLBACK, 5},
        {_TASK_CLEAR_CACHED_TASK, 6},
        {_TASK_OP_SHOW_IMAGE, 100},
        {_TASK_OP_SAVE_DATA, 101},
        {_TASK_OP_REGISTER_ROOM_PUSH, 102},
        {_TASK_OP_UNREGISTER_ROOM_PUSH, 103},
    };
    for (auto [constant, value] : types) EXPECT_EQ(constant, value);
}

TEST_F(AppInvokerTest, TheHostFollowsThePlatform) {
    std::vector<std::string> fake;
    FakeGameApp::setObserver([&](const host::HostCall& c) { fake.push_back(c.call); });

    // The fixture starts on Android, so this first call goes to the native host and the simulated
    // one stays unaware of it.
    AppInvoker::initFinished("{}");
    EXPECT_EQ(host.callsNamed("InitFinished").size(), 1u);
    EXPECT_TRUE(fake.empty());

    // The platform is looked up at each call, not once at the start: the same function now reaches
    // the simulated host while the native count stays at 1.
    world.setPlatform(engine::Platform::Windows);
    AppInvoker::initFinished("{}");
    EXPECT_EQ(host.callsNamed("InitFinished").size(), 1u);
    EXPECT_EQ(fake, (std::vector<std::string>{"InitFinished"}));

    // Neither host may gain a call from here on, whichever sender is used, so both totals stay at
    // the 1 they already had.
    world.setPlatform(engine::Platform::Other);
    AppInvoker::initFinished("{}");
    AppInvoker::surfaceUpdated();
    AppInvoker::sendData(0, "x");
    AppInvoker::doTaskSaveData(2, "k", "v");
    EXPECT_EQ(host.calls().size(), 1u);
    EXPECT_EQ(fake.size(), 1u);
}

TEST_F(AppInvokerTest, AndroidWithoutANativeBridgeSendsNothing) {
    // Android with no host set is a valid state: senders drop their message and a bit operation
    // answers 0, where the native host would give 64.
    world.setHost(nullptr);
    AppInvoker::initFinished("{}");
    AppInvoker::reportFps(60);
    EXPECT_EQ(AppInvoker::logicHost(), nullptr);
    EXPECT_EQ(AppInvoker::cand(100, 200), 0);
}

TEST_F(AppInvokerTest, BitOperationsComeFromTheNativeHostOnly) {
    // In binary 100 is 01100100 and 200 is 11001000. They share just bit 6, which gives 64; either
    // has 11101100, 236; exactly one has 10101100, 172. Inverting 100 gives -100 - 1.
    EXPECT_EQ(AppInvoker::cand(100, 200), 64);
    EXPECT_EQ(AppInvoker::cor(100, 200), 236);
    EXPECT_EQ(AppInvoker::cxor(100, 200), 172);
    EXPECT_EQ(AppInvoker::cnot(100), -101);
    EXPECT_EQ(AppInvoker::clshift(100, 2), 400);
    EXPECT_EQ(AppInvoker::crshift(100, 2), 25);
    EXPECT_EQ(AppInvoker::ctohex(100), "0x64");
    // With no native host the numbers come back as 0 and the hexadecimal text as its bare prefix,
    // so callers get a value of the right type but not a result.
    for (auto p : {engine::Platform::Windows, engine::Platform::Other}) {
        world.setPlatform(p);
        EXPECT_EQ(AppInvoker::cand(100, 200), 0);
        EXPECT_EQ(AppInvoker::cor(100, 200), 0);
        EXPECT_EQ(AppInvoker::cxor(100, 200), 0);
        EXPECT_EQ(AppInvoker::cnot(100), 0);
        EXPECT_EQ(AppInvoker::clshift(100, 2), 0);
        EXPECT_EQ(AppInvoker::crshift(100, 2), 0);
        EXPECT_EQ(AppInvoker::ctohex(100), "0x");
    }
}

TEST_F(AppInvokerTest, NoticesAndDataWithTheirDebugLines) {
    debugOn();
    AppInvoker invoker;
    invoker.initFinished("{}");
    invoker.surfaceUpdated();
    // The percent sign has to survive in both the sent text and the debug line, which it would not
    // if either were used as a format string.
    invoker.sendData(_CODE_NORMAL_DATA, "{\"op\":\"50%\"}");
    ASSERT_EQ(host.calls().size(), 3u);
    EXPECT_EQ(host.calls()[1].call, "SurfaceUpdated");
    EXPECT_EQ(host.calls()[2].text, "{\"op\":\"50%\"}");
    EXPECT_TRUE(logged("send init finished msg"));
    EXPECT_TRUE(logged("send surface updated msg"));
    EXPECT_TRUE(logged("send data code:0 dataStr:{\"op\":\"50%\"}"));
}

TEST_F(AppInvokerTest, FrameRateGoesAsShortDecimalText) {
    debugOn();
    // Shows the number format: no trailing ".0" on a whole number, and at most fourteen
    // significant digits, as one third shows.
    for (double rate : {59.5, 60.0, 1.0 / 3}) AppInvoker::reportFps(rate);
    EXPECT_EQ(sent(_CODE_FPS), (std::vector<std::string>{"59.5", "60", "0.33333333333333"}));
    EXPECT_TRUE(logged("send fps msg, fps:59.5"));
}

TEST_F(AppInvokerTest, TablesGoAsJsonBusinessDataAndAbsentOnesNotAtAll) {
    // A null table sends nothing, while an empty one is still a message, so three calls leave two
    // texts. The 60.0 goes out as 60, without a decimal point.
    AppInvoker::sendTable(Json());
    AppInvoker::sendTable(json::object());
    AppInvoker::sendTable(Json{{"score", 60.0}});
    EXPECT_EQ(sent(_CODE_NORMAL_DATA), (std::vector<std::string>{"{}", "{\"score\":60}"}));
}

TEST_F(AppInvokerTest, TaskBodies) {
    debugOn();
    // Pairs one call with the complete body it must produce; the loop below runs the pairs one at
    // a time.
    struct Case {
        std::function<void()> send;
        nlohmann::json expected;
    };
    const Json meta = {{"f", 1}};
    // No colour is passed, so the body has no color_ fields at all, not fields of 0. The height is
    // not an argument here, yet it goes out as 0.
    const Case cases[] = {
        {[] { AppInvoker::doTaskRenderTextInApp(2, "hi", 250, std::nullopt, 12, "", 1, true, "text/5.png"); },
         {{"opType", 1},
          {"str", "hi"},
          {"width", 250},
          {"height", 0},
          {"fontName", ""},
          {"fontSize", 12},
          {"alignment", 1},
          {"single_line", true},
          {"dest", "text/5.png"}}},
        {[] {
             // With a colour the body gains four whole-number fields, one for each channel, alpha
             // included.
             AppInvoker::doTaskRenderTextInApp(3, "hi", 250, engine::Vec4(85, 184, 61, 255), 12, "f", 2,
                                               false, "text/6.png");
         },
         {{"opType", 1},
          {"str", "hi"},
          {"width", 250},
          {"height", 0},
          {"fontName", "f"},
          {"fontSize", 12},
          {"alignment", 2},
          {"single_line", false},
          {"dest", "text/6.png"},
          {"color_r", 85},
          {"color_g", 184},
          {"color_b", 61},
          {"color_a", 255}}},
        {[&] {
             // "cache" is sent even when the argument is left at its default, false. The next case
             // passes null tables for the request data and the reply's meta, and both fields
             // vanish from the body.
             AppInvoker::doTaskSendProto(4, 1001, meta, Json{{"a", 2}}, 1002, meta);
         },
         {{"opType", 2},
          {"req_uri", 1001},
          {"req_meta", {{"f", 1}}},
          {"req_data", {{"a", 2}}},
          {"res_uri", 1002},
          {"res_meta", {{"f", 1}}},
          {"cache", false}}},
        {[&] { AppInvoker::doTaskSendProto(5, 1001, meta, Json(), 1002, Json(), true); },
         {{"opType", 2}, {"req_uri", 1001}, {"req_meta", {{"f", 1}}}, {"res_uri", 1002}, {"cache", true}}},
        {[&] { AppInvoker::doTaskRegisterPush(6, 3001, meta); },
         {{"opType", 3}, {"uri", 3001}, {"data_meta", {{"f", 1}}}}},
        {[] { AppInvoker::doTaskUnRegisterPush(7, 3001); }, {{"opType", 4}, {"uri", 3001}}},
        {[] {
             // The ids are joined with commas into one string and a 0 among them is kept. An empty
             // list, in the next case, still sends the task, with an empty string.
             AppInvoker::doTaskRemoveCachedTask(0, std::vector<int64_t>{5, 0, 7});
         },
         {{"opType", 6}, {"opid", "5,0,7"}}},
        {[] { AppInvoker::doTaskRemoveCachedTask(0, std::vector<int64_t>{}); },
         {{"opType", 6}, {"opid", ""}}},
        {[] { AppInvoker::doTaskDownloadImg(8, "LocalAvatar-ver.1-3", 100, 50, "avatar/9.png"); },
         {{"opType", 100},
          {"url", "LocalAvatar-ver.1-3"},
          {"size", 100},
          {"radius", 50},
          {"dest", "avatar/9.png"}}},
        {[] { AppInvoker::doTaskSaveData(9, "best", 1200); },
         {{"opType", 101}, {"key", "best"}, {"value", 1200}}},
        {[&] { AppInvoker::doTaskRegisterRoomPush(10, 3002, meta); },
         {{"opType", 102}, {"uri", 3002}, {"data_meta", {{"f", 1}}}}},
        {[] { AppInvoker::doTaskUnRegisterRoomPush(11, 3002); }, {{"opType", 103}, {"uri", 3002}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Without this, calls()[0] would still be the first case's message.
        host.clear();
        cases[i].send();
        ASSERT_EQ(host.calls().size(), 1u) << i;
        EXPECT_EQ(host.calls()[0].call, "DoTaskInApp");
        EXPECT_EQ(body(host.calls()[0]), cases[i].expected) << i;
        EXPECT_TRUE(logged("send task text:" + host.calls()[0].text)) << i;
    }
    // The id travels beside the text and not inside it. Since parsing hides field order, the raw
    // text is checked here too: rfind from position 0 asks whether it begins with opType.
    host.clear();
    AppInvoker::doTaskRenderTextInApp(12, "x", 1, std::nullopt, 1, "", 1, true, "d");
    EXPECT_EQ(host.calls()[0].opid, 12);
    EXPECT_EQ(host.calls()[0].text.rfind("{\"opType\":1,", 0), 0u);
}

TEST_F(AppInvokerTest, AbsentCachedTaskListSendsNothing) {
    // No list differs from an empty list: the absent one does not reach the host.
    AppInvoker::doTaskRemoveCachedTask(0, std::nullopt);
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace
}  // namespace zarvoroot::testing
