/*
 * Fills batches of records for the host, sends them and compares the JSON text the host received
 * with text built by hand. A record joins the batch through playSound, stopSound, vibration or
 * operationInfo and takes the batch's next id; sendData or sendDataStati then puts the records
 * into one message and empties the batch. The comparison is on text rather than parsed JSON, so
 * key order and number format count as much as the values. HostTest supplies the recording host
 * and the platform under which it is reached.
 */
#include "zarvoroot/Pralix/Script/Bean/AppOp/GameSendOpToAPP.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/proto/HostFixture.h"
#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanAvatarClickOpInfo.h"
#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanAvatarDetailInfo.h"
#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanGameOverOpInfo.h"
#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanGamePkOpStati.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/base/AppInvoker.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
// The outer operation code tells the two ways of sending apart: sendData writes kOps,
// sendDataStati writes kStati. The records inside have the same layout in both.
constexpr int kOps = gc::appcommandcode::APP_COMMAND_CODE_SEND_OP_TO_APP;
constexpr int kStati = gc::appcommandcode::APP_COMMAND_CODE_SEND_OP_TO_APP_STATI;

std::string n(int v) {
    return std::to_string(v);
}

using GameSendOpToAPPTest = HostTest;

// With no records neither way of sending makes a host call of any kind. The id is the number the
// next record will get, so an unused batch shows 1.
TEST_F(GameSendOpToAPPTest, EmptyBatchSendsNothingAndStaysAtOne) {
    GameSendOpToAPP batch;
    batch.sendData();
    batch.sendDataStati();
    EXPECT_TRUE(app.calls().empty());
    EXPECT_EQ(batch.id, 1);
}

TEST_F(GameSendOpToAPPTest, RecordsAreNumberedFromOneAndTheNumberingRestartsAfterASend) {
    GameSendOpToAPP batch;
    batch.playSound("combo", 2);
    batch.vibration(1000);
    // Two records took ids 1 and 2, so the next one would get 3.
    EXPECT_EQ(batch.id, 3);
    batch.sendData();

    const std::string first = R"({"operation":)" + n(kOps) + R"(,"detail":[{"id":1,"operation":)" +
                              n(gc::appop::APP_OP_SOUND_CONTROL) +
                              R"(,"detail":{"voice":"combo","loop":2,"play":true}},{"id":2,"operation":)" +
                              n(gc::appop::APP_OP_VIBRATION) +
                              R"(,"detail":{"duration":1000,"play":true}}]})";
    ASSERT_EQ(sent(_CODE_NORMAL_DATA), std::vector<std::string>{first});
    EXPECT_EQ(batch.id, 1);
    EXPECT_TRUE(batch.detail.empty());

    // The same batch object is used again on purpose: its next record has to start at id 1, not 3.
    // A record added without a detail leaves the key out instead of writing null or an empty
    // object.
    batch.operationInfo(gc::appop::APP_OP_GAME_DRAW_FINISH);
    batch.sendDataStati();
    const std::string second = R"({"operation":)" + n(kStati) + R"(,"detail":[{"id":1,"operation":)" +
                               n(gc::appop::APP_OP_GAME_DRAW_FINISH) + "}]}";
    EXPECT_EQ(sent(_CODE_NORMAL_DATA).back(), second);
    // Counts host calls of all kinds, so each send made one call and nothing else went out beside
    // it.
    EXPECT_EQ(app.calls().size(), 2u);
}

TEST_F(GameSendOpToAPPTest, PayloadOfEachRecord) {
    struct Case {
        const char* what;
        std::function<void(GameSendOpToAPP&)> add;
        int op;
        const char* detail;  // the record's detail, or nullptr when the key is left out
    };
    const Case cases[] = {
        {"sound started", [](auto& b) { b.playSound("good", 3); }, gc::appop::APP_OP_SOUND_CONTROL,
         R"({"voice":"good","loop":3,"play":true})"},
        {"sound started without loop", [](auto& b) { b.playSound("good", 0); },
         gc::appop::APP_OP_SOUND_CONTROL, R"({"voice":"good","loop":0,"play":true})"},
        {"sound stopped", [](auto& b) { b.stopSound("good"); }, gc::appop::APP_OP_SOUND_CONTROL,
         R"({"voice":"good","loop":0,"play":false})"},
        {"vibration", [](auto& b) { b.vibration(250.0); }, gc::appop::APP_OP_VIBRATION,
         R"({"duration":250,"play":true})"},
        {"no detail", [](auto& b) { b.operationInfo(gc::appop::APP_OP_GAME_DRAW_FINISH); },
         gc::appop::APP_OP_GAME_DRAW_FINISH, nullptr},
        {"avatar click",
         [](auto& b) {
             b.operationInfo(gc::appop::APP_OP_GAME_USER_CLICK,
                             BeanAvatarClickOpInfo("u7", 120, -40.5).toJson());
         },
         gc::appop::APP_OP_GAME_USER_CLICK, R"({"uid":"u7","x":120,"y":-40.5})"},
        {"avatar layout",
         [](auto& b) {
             // The uid keeps the JSON type it was given: "u7" stays text and 12 stays a number.
             // Sizes keep a fraction when they have one, as 64.5 does.
             Json list = Json::array({BeanAvatarDetailInfo("u7", 80, 80, -200, 500).toJson(),
                                      BeanAvatarDetailInfo(12, 64, 64.5, 200, 500).toJson()});
             b.operationInfo(gc::appop::APP_OP_GAME_USER_INFO, list);
         },
         gc::appop::APP_OP_GAME_USER_INFO,
         R"([{"uid":"u7","w":80,"h":80,"x":-200,"y":500},{"uid":12,"w":64,"h":64.5,"x":200,"y":500}])"},
        {"game over without report",
         [](auto& b) { b.operationInfo(gc::appop::APP_OP_GAME_OVER, BeanGameOverOpInfo(1200, 1).toJson()); },
         gc::appop::APP_OP_GAME_OVER, R"({"score":1200,"pass":1,"report":{}})"},
        {"game over with report",
         [](auto& b) {
             Json report = {{"fall", 3}, {"steps", 2}};
             // A whole score given as a double is written without a decimal part: 4800.0 goes out
             // as 4800. A report that isn't given goes out as an empty object, as in the case
             // before.
             b.operationInfo(gc::appop::APP_OP_GAME_OVER, BeanGameOverOpInfo(4800.0, 2, report).toJson());
         },
         gc::appop::APP_OP_GAME_OVER, R"({"score":4800,"pass":2,"report":{"fall":3,"steps":2}})"},
        {"duel statistic",
         [](auto& b) {
             b.operationInfo(gc::appop::APP_OP_GAME_REPORT, BeanGamePkOpStati(2, 14, "9001").toJson());
         },
         gc::appop::APP_OP_GAME_REPORT, R"({"action":2,"map":14,"roomid":"9001"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The host keeps its calls across the loop, so without this the texts of earlier cases
        // would still be in what sent returns. The new batch makes each case start at id 1.
        app.clear();
        GameSendOpToAPP batch;
        c.add(batch);
        batch.sendData();
        std::string record = R"({"id":1,"operation":)" + n(c.op);
        // The null check has to come first, since building a std::string from a null pointer is
        // undefined.
        if (c.detail) record += R"(,"detail":)" + std::string(c.detail);
        record += "}";
        EXPECT_EQ(sent(_CODE_NORMAL_DATA),
                  std::vector<std::string>{R"({"operation":)" + n(kOps) + R"(,"detail":[)" + record + "]}"});
    }
}

TEST_F(GameSendOpToAPPTest, WithoutHostTheBatchIsStillEmptied) {
    // The host object stays set on the world; changing the platform alone is enough to keep calls
    // from reaching it. The batch still has to be emptied, or its old records would go out with a
    // later send.
    world.setPlatform(engine::Platform::Other);
    GameSendOpToAPP batch;
    batch.playSound("combo", 0);
    batch.sendData();
    EXPECT_TRUE(app.calls().empty());
    EXPECT_EQ(batch.id, 1);
    EXPECT_TRUE(batch.detail.empty());
}

}  // namespace
}  // namespace zarvoroot::testing
