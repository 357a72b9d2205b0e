/*
 * Checks the tasks ProtoHelper sends to the host and what becomes of the callbacks given to it. A
 * report or push registration takes an id from the main object's registry and goes out as a JSON
 * task under that id. The tests then play the host by calling onAppTaskFinish with the id, which
 * leads back to the recorded callback. The helper remembers the ids of PK reports and of the push
 * until reset, which unregisters the push and asks the host to clear those reports. Ids are handed
 * out in sequence from 2, so the order of calls in a test decides the numbers it expects.
 */
#include "zarvoroot/Pralix/Script/GameProto/ProtoHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/proto/HostFixture.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/PKOpNotifyMeta.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPKReqMeta.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPassReqMeta.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPassResMeta.h"

namespace zarvoroot::testing {
namespace {

std::string dumped(const ProtoMeta& meta) {
    return json::dump(meta.toJson());
}

class ProtoHelperTest : public HostTest {
  protected:
    // A completion function that records what reached it.
    ProtoHelper::Callback recorder() {
        // The function holds a pointer to the fixture, so it may run only while the test object
        // lives. A missing text is written as "nil", which keeps it apart from an empty one:
        // "failed:nil" against "failed:".
        return [this](bool ok, const std::optional<std::string>& text) {
            completions.push_back((ok ? "ok:" : "failed:") + text.value_or("nil"));
        };
    }
    // The tasks as "opid opType" texts, in order.
    std::vector<std::string> taskKinds() const {
        std::vector<std::string> out;
        for (const auto& t : tasks()) out.push_back(std::to_string(t.opid) + " " + body(t)["opType"].dump());
        return out;
    }

    std::vector<std::string> completions;
    ProtoHelper helper;
};

TEST_F(ProtoHelperTest, PkReportBody) {
    helper.reportPKData(77, "9", BeanOpInfo(3, 1200, {4, 5, 4, 6}), recorder());

    ASSERT_EQ(tasks().size(), 1u);
    const auto task = tasks()[0];
    EXPECT_EQ(task.opid, 2);
    // The metas are dumped from the same classes the helper uses, so this checks where they stand
    // in the body, not what they contain. The number 77 comes out as the text "77", and goods and
    // extra info that aren't given come out as empty objects.
    EXPECT_EQ(task.text,
              R"({"opType":2,"req_uri":35754,"req_meta":)" + dumped(ReportPKReqMeta()) +
                  R"(,"req_data":{"gameid":"77","roomid":"9","datas":[{"transid":3,"score":1200,)"
                  R"("opdata":[4,5,4,6],"goods":{},"extra_info":{}}]},"res_uri":36010,"res_meta":)" +
                  dumped(ReportPassResMeta()) + R"(,"cache":true})");
    EXPECT_EQ(helper.cachedOpIds(), std::vector<int64_t>{2});
    ASSERT_EQ(main->taskCallbacks().count(2), 1u);
    // Set for a callback that is dropped after its first completion; the push registers with it
    // false and stays.
    EXPECT_TRUE(main->taskCallbacks().at(2).dwf);
}

TEST_F(ProtoHelperTest, GameAndRoomIdsTravelAsDecimalText) {
    struct Case {
        Json gameId;
        Json roomId;
        const char* gameText;
        const char* roomText;
    };
    // The last case is above the signed 64-bit maximum of 9223372036854775807. Read as a signed
    // number it would turn into -6101065172474983726, and a double would lose its last digits. An
    // id that is already text passes through unchanged.
    const Case cases[] = {
        {77, "9", "77", "9"},
        {"77", 9, "77", "9"},
        {77.0, 9.0, "77", "9"},
        {Json(uint64_t{12345678901234567890u}), "1234567890123456789", "12345678901234567890",
         "1234567890123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameText);
        app.clear();
        helper.reportPKData(c.gameId, c.roomId, BeanOpInfo(1, 0, {0, 0, 0, 0}), recorder());
        helper.reportPassData(c.gameId, BeanOpInfo(2, 0, {0, 0, 0, 0}), recorder());
        ASSERT_EQ(tasks().size(), 2u);
        EXPECT_EQ(body(tasks()[0])["req_data"]["gameid"], c.gameText);
        EXPECT_EQ(body(tasks()[0])["req_data"]["roomid"], c.roomText);
        EXPECT_EQ(body(tasks()[1])["req_data"]["gameid"], c.gameText);
    }
}

TEST_F(ProtoHelperTest, LevelReportBodyIsNeverCached) {
    Json goods = {{"candy_7", 3}};
    Json extra = {{"level", "12"}, {"islocalgameid", "1"}};
    helper.reportPassData("g-5", BeanOpInfo(1, 60.0, {2, 3, 3, 3}, goods, extra), recorder());

    ASSERT_EQ(tasks().size(), 1u);
    EXPECT_EQ(tasks()[0].opid, 2);
    EXPECT_EQ(tasks()[0].text, R"({"opType":2,"req_uri":34474,"req_meta":)" + dumped(ReportPassReqMeta()) +
                                   R"(,"req_data":{"gameid":"g-5","datas":[{"transid":1,"score":60,)"
                                   R"("opdata":[2,3,3,3],"goods":{"candy_7":3},)"
                                   R"("extra_info":{"level":"12","islocalgameid":"1"}}]},"res_uri":34730,)"
                                   R"("res_meta":)" +
                                   dumped(ReportPassResMeta()) + R"(,"cache":true})");
    // The body carries "cache":true just as a PK report does, but the helper doesn't note the id.
    // The reset below therefore sends an empty opid, and this report is not among those it asks to
    // clear.
    EXPECT_TRUE(helper.cachedOpIds().empty());

    app.clear();
    helper.reset();
    ASSERT_EQ(app.tasksOfType(_TASK_CLEAR_CACHED_TASK).size(), 1u);
    EXPECT_EQ(body(app.tasksOfType(_TASK_CLEAR_CACHED_TASK)[0])["opid"], "");
}

TEST_F(ProtoHelperTest, ReportCallbackRunsOnceThenTheIdIsGone) {
    helper.reportPKData(77, "9", BeanOpInfo(1, 0, {0, 0, 0, 0}), recorder());
    // The first completion removes the entry before the second arrives, so the second returns
    // false and the recorder isn't called again.
    EXPECT_TRUE(main->onAppTaskFinish(2, true, R"({"rescode":200})"));
    EXPECT_FALSE(main->onAppTaskFinish(2, true, R"({"rescode":200})"));
    EXPECT_EQ(completions, std::vector<std::string>{R"(ok:{"rescode":200})"});
}

TEST_F(ProtoHelperTest, RequestsWithoutCallbackGoOutUnderIdZero) {
    helper.reportPKData(1, "2", BeanOpInfo(1, 0, {0, 0, 0, 0}), nullptr);
    helper.reportPassData(1, BeanOpInfo(2, 0, {0, 0, 0, 0}), nullptr);
    EXPECT_EQ(taskKinds(), (std::vector<std::string>{"0 2", "0 2"}));
    // Without a callback nothing is registered and the task goes out under id 0. The PK report
    // still puts that 0 on the list; the level report adds nothing.
    EXPECT_EQ(helper.cachedOpIds(), std::vector<int64_t>{0});
    EXPECT_TRUE(main->taskCallbacks().empty());
}

// Two tasks with different opTypes share one id, so a single callback serves both channels. The
// uri and meta are the same in both.
TEST_F(ProtoHelperTest, PushRegistersBothChannelsUnderOneIdThatStays) {
    helper.vodrePKOpNotify(recorder());

    const std::string meta = dumped(PKOpNotifyMeta());
    ASSERT_EQ(tasks().size(), 2u);
    EXPECT_EQ(tasks()[0].opid, 2);
    EXPECT_EQ(tasks()[0].text, R"({"opType":3,"uri":35498,"data_meta":)" + meta + "}");
    EXPECT_EQ(tasks()[1].opid, 2);
    EXPECT_EQ(tasks()[1].text, R"({"opType":102,"uri":35498,"data_meta":)" + meta + "}");
    EXPECT_EQ(helper.notifyOpId(), 2);

    // Nothing is filtered on the way: a failure without text and a message with a smaller
    // last_time than the one before both reach the callback.
    EXPECT_TRUE(main->onAppTaskFinish(2, true, R"({"last_time":50})"));
    EXPECT_TRUE(main->onAppTaskFinish(2, false, std::nullopt));
    EXPECT_TRUE(main->onAppTaskFinish(2, true, R"({"last_time":49})"));
    EXPECT_EQ(completions,
              (std::vector<std::string>{R"(ok:{"last_time":50})", "failed:nil", R"(ok:{"last_time":49})"}));
    ASSERT_EQ(main->taskCallbacks().count(2), 1u);
    EXPECT_FALSE(main->taskCallbacks().at(2).dwf);
}

// Reset sends its three tasks even when there is nothing to undo. The push id is then 0 and the
// list is empty text, while the clear task registers a callback of its own and so takes id 2.
TEST_F(ProtoHelperTest, FirstResetUnregistersIdZeroAndClearsAnEmptyList) {
    helper.reset();
    EXPECT_EQ(taskKinds(), (std::vector<std::string>{"0 4", "0 103", "2 6"}));
    EXPECT_EQ(tasks()[0].text, R"({"opType":4,"uri":35498})");
    EXPECT_EQ(tasks()[1].text, R"({"opType":103,"uri":35498})");
    EXPECT_EQ(tasks()[2].text, R"({"opType":6,"opid":""})");
    EXPECT_EQ(helper.notifyOpId(), 0);
}

TEST_F(ProtoHelperTest, ResetUnregistersThePushThenClearsTheCachedReports) {
    helper.vodrePKOpNotify(recorder());     // id 2
    main->registerRenderCallback(nullptr);  // ids 3 and 4 go to other tasks
    main->registerRenderCallback(nullptr);
    // These take ids 5, 6 and 7, since the push and the two render callbacks used up 2 to 4. The
    // gap shows that the list holds the ids really given, not a count from the start.
    for (int i = 0; i < 3; ++i) helper.reportPKData(77, "9", BeanOpInfo(i + 1, 0, {0, 0, 0, 0}), recorder());
    helper.reportPassData(77, BeanOpInfo(4, 0, {0, 0, 0, 0}), recorder());  // id 8
    EXPECT_EQ(helper.cachedOpIds(), (std::vector<int64_t>{5, 6, 7}));

    app.clear();
    helper.reset();
    // The push is unregistered under its own id 2 before the clear task goes out. That task gets
    // 9, the next free id, and names 5,6,7 but not the level report's 8.
    EXPECT_EQ(taskKinds(), (std::vector<std::string>{"2 4", "2 103", "9 6"}));
    EXPECT_EQ(tasks()[0].text, R"({"opType":4,"uri":35498})");
    EXPECT_EQ(tasks()[1].text, R"({"opType":103,"uri":35498})");
    EXPECT_EQ(tasks()[2].text, R"({"opType":6,"opid":"5,6,7"})");
    EXPECT_EQ(helper.notifyOpId(), 0);
    EXPECT_TRUE(helper.cachedOpIds().empty());

    // The push is gone; the clear task's own completion finds its entry once.
    EXPECT_EQ(main->taskCallbacks().count(2), 0u);
    EXPECT_FALSE(main->onAppTaskFinish(2, true, "{}"));
    EXPECT_TRUE(main->onAppTaskFinish(9, true, "{}"));
    // Completing the clear task reaches its own callback, not the recorder, and none of the
    // reports was completed here.
    EXPECT_TRUE(completions.empty());

    app.clear();
    helper.reset();
    // The first reset forgot the push and the list, so a second one looks like a reset with
    // nothing sent before, apart from the new id 10.
    EXPECT_EQ(taskKinds(), (std::vector<std::string>{"0 4", "0 103", "10 6"}));
    EXPECT_EQ(tasks()[2].text, R"({"opType":6,"opid":""})");
}

TEST_F(ProtoHelperTest, CompletionForAnIdWithoutEntryIsLoggedAndIgnored) {
    // The base constants are shared between tests; HostTest resets them before and after each one,
    // so the flag set here doesn't carry over.
    baseConstants().is_debug = true;
    helper.vodrePKOpNotify(recorder());
    helper.reset();
    // Three ways to have no entry: 0 is used for tasks without a registration, 2 belonged to the
    // push until reset removed it, and 42 was not handed out.
    for (int64_t id : {int64_t{0}, int64_t{2}, int64_t{42}}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(main->onAppTaskFinish(id, true, R"({"player_info":[]})"));
        EXPECT_TRUE(
            world.log().contains("[app-task] onAppTaskFinish callback is nil, opId:" + std::to_string(id)));
    }
    EXPECT_TRUE(completions.empty());
}

TEST_F(ProtoHelperTest, WithoutMainObjectTasksGoOutUnderIdZero) {
    main.reset();
    helper.vodrePKOpNotify(recorder());
    helper.reportPKData(77, "9", BeanOpInfo(1, 0, {0, 0, 0, 0}), recorder());
    helper.reset();
    EXPECT_EQ(taskKinds(), (std::vector<std::string>{"0 3", "0 102", "0 2", "0 4", "0 103", "0 6"}));
    // The PK report was noted under id 0, so the list reads "0" here, where an empty list would
    // give "". With no registry the clear task itself also goes out under 0.
    EXPECT_EQ(tasks().back().text, R"({"opType":6,"opid":"0"})");
}

}  // namespace
}  // namespace zarvoroot::testing
