/*
 * Calls ToApp one request at a time and compares the JSON text that reaches the recorded host with
 * text built by hand. The fixture's base supplies the record of host calls and the means to pick
 * out the texts of one code. Sounds are read back by name through a helper that also checks the
 * whole envelope, while other operations are compared as complete messages. Explosion sounds
 * depend on the candies on the board as well, which ToApp reads through a lookup installed by the
 * fixture, so cells must be placed before the call.
 */
#include "zarvoroot/Pralix/Script/GameLogic/ToApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/proto/HostFixture.h"
#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanGamePkOpStati.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/base/AppInvoker.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
namespace v = GameConstants::voice;
namespace spec = GameConstants::SpecCandyType;
namespace barr = GameConstants::BarrierType;

// Turns a code into decimal text for splicing into the expected JSON.
std::string n(int64_t x) {
    return std::to_string(x);
}

// The whole message of one entry numbered 1.
std::string message(int command, int op, const std::string& detail) {
    // The two operation fields differ in meaning: the outer one is the command, the inner one the
    // operation of the single entry. The detail must already be JSON text, since it is inserted as
    // it stands; "{}" stands for an entry without data.
    return R"({"operation":)" + n(command) + R"(,"detail":[{"id":1,"operation":)" + n(op) + R"(,"detail":)" +
           detail + "}]}";
}
// A sound is always expected to play once started and not to loop, so only the name varies. The
// name goes in without escaping and must not contain quotes or backslashes.
std::string soundMessage(std::string_view name) {
    return message(gc::appcommandcode::APP_COMMAND_CODE_SEND_OP_TO_APP, gc::appop::APP_OP_SOUND_CONTROL,
                   R"({"voice":")" + std::string(name) + R"(","loop":0,"play":true})");
}

// Joins a ToApp to a small board held in a map, so a test can decide which candy the explosion
// sound finds in each cell.
class ToAppTest : public HostTest {
  protected:
    // The lambda keeps a pointer to the fixture and searches the board when it is called, so cells
    // placed after construction are still seen.
    ToAppTest() {
        toApp.setCandyLookup([this](int64_t row, int64_t column) -> BeanCandyInfoPtr {
            auto it = board.find({row, column});
            // A cell that was not placed yields null, which is how the tests represent an empty
            // cell.
            if (it == board.end()) return nullptr;
            // Each lookup builds a new candy, so nothing done to the result can change the board
            // for later cases.
            return std::make_shared<BeanCandyInfo>(it->second.type, it->second.subtype, row, column);
        });
    }
    // Placing a candy in an occupied cell replaces the earlier one.
    void place(int64_t row, int64_t column, int64_t type, int64_t subtype) {
        board[{row, column}] = BeanCandyInfo(type, subtype, row, column);
    }
    // The sound names sent, in order; fails on anything else.
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        // Only texts sent under the normal data code are read here; calls under other codes are
        // caught by the count further down.
        for (const auto& text : sent(_CODE_NORMAL_DATA)) {
            Json m = json::parse(text).value_or(Json());
            out.push_back(m["detail"][0]["detail"]["voice"].get<std::string>());
            // The expected message is rebuilt from the name just read, so the name itself proves
            // nothing here, but a wrong command, id, loop or play value, or an extra field, does
            // fail.
            EXPECT_EQ(text, soundMessage(out.back()));
        }
        // Compares with every host call, not just the normal data ones, so a stray call under
        // another code fails even if all the sounds are right.
        EXPECT_EQ(app.calls().size(), out.size());
        return out;
    }

    // Keyed by row and then column, the same order as the arguments of the lookup.
    std::map<std::pair<int64_t, int64_t>, BeanCandyInfo> board;
    ToApp toApp;
};

// Tries both sides of each boundary. Of the step counts tried only 5 and 10 whistle, while 4, 6, 9
// and 11 stay silent. Swaps give the same sound in either order, and horizontal and vertical
// stripes count alike. A swap that includes a normal or absent candy is silent. An unknown barrier
// such as 9 falls back to the common sound, but an absent barrier makes none.
TEST_F(ToAppTest, SoundChoosers) {
    using Pick = std::function<void(ToApp&)>;
    // An empty sound means that the host must not be called at all.
    struct Case {
        const char* what;
        Pick call;
        std::optional<std::string_view> sound;
    };
    // A cascade level picks the sound numbered one higher, held between 1 and 8: level 3 gives
    // ELIMINATE_4, -1 and an absent level give ELIMINATE_1, and 7 and 12 both give ELIMINATE_8.
    // The score limits are exclusive: 600 is silent and 600.5 is GOOD, 1000 is still GOOD and 1001
    // is EXCELLENT, and the same step follows after 2000 and after 3000.
    const Case cases[] = {
        // cascade level
        {"cascade absent", [](ToApp& t) { t.playCandyClearVoice(std::nullopt); }, v::ELIMINATE_1},
        {"cascade -1", [](ToApp& t) { t.playCandyClearVoice(-1); }, v::ELIMINATE_1},
        {"cascade 0", [](ToApp& t) { t.playCandyClearVoice(0); }, v::ELIMINATE_1},
        {"cascade 1", [](ToApp& t) { t.playCandyClearVoice(1); }, v::ELIMINATE_2},
        {"cascade 2", [](ToApp& t) { t.playCandyClearVoice(2); }, v::ELIMINATE_3},
        {"cascade 3", [](ToApp& t) { t.playCandyClearVoice(3); }, v::ELIMINATE_4},
        {"cascade 4", [](ToApp& t) { t.playCandyClearVoice(4); }, v::ELIMINATE_5},
        {"cascade 5", [](ToApp& t) { t.playCandyClearVoice(5); }, v::ELIMINATE_6},
        {"cascade 6", [](ToApp& t) { t.playCandyClearVoice(6); }, v::ELIMINATE_7},
        {"cascade 7", [](ToApp& t) { t.playCandyClearVoice(7); }, v::ELIMINATE_8},
        {"cascade 12", [](ToApp& t) { t.playCandyClearVoice(12); }, v::ELIMINATE_8},
        // praise by score
        {"score absent", [](ToApp& t) { t.playScoreVoice(std::nullopt); }, std::nullopt},
        {"score 0", [](ToApp& t) { t.playScoreVoice(0); }, std::nullopt},
        {"score 600", [](ToApp& t) { t.playScoreVoice(600); }, std::nullopt},
        {"score 600.5", [](ToApp& t) { t.playScoreVoice(600.5); }, v::GOOD},
        {"score 1000", [](ToApp& t) { t.playScoreVoice(1000); }, v::GOOD},
        {"score 1001", [](ToApp& t) { t.playScoreVoice(1001); }, v::EXCELLENT},
        {"score 2000", [](ToApp& t) { t.playScoreVoice(2000); }, v::EXCELLENT},
        {"score 2001", [](ToApp& t) { t.playScoreVoice(2001); }, v::AMAZING},
        {"score 3000", [](ToApp& t) { t.playScoreVoice(3000); }, v::AMAZING},
        {"score 3001", [](ToApp& t) { t.playScoreVoice(3001); }, v::UNBELIEVABLE},
        // steps left
        {"steps absent", [](ToApp& t) { t.playStepTipVoice(std::nullopt); }, std::nullopt},
        {"steps 4", [](ToApp& t) { t.playStepTipVoice(4); }, std::nullopt},
        {"steps 5", [](ToApp& t) { t.playStepTipVoice(5); }, v::STEP_WHISTLE},
        {"steps 6", [](ToApp& t) { t.playStepTipVoice(6); }, std::nullopt},
        {"steps 9", [](ToApp& t) { t.playStepTipVoice(9); }, std::nullopt},
        {"steps 10", [](ToApp& t) { t.playStepTipVoice(10); }, v::STEP_WHISTLE},
        {"steps 11", [](ToApp& t) { t.playStepTipVoice(11); }, std::nullopt},
        // obstacles
        {"barrier absent", [](ToApp& t) { t.playBarrVoice(std::nullopt); }, std::nullopt},
        {"rope", [](ToApp& t) { t.playBarrVoice(barr::ROPE); }, v::BOMB_ROPE},
        {"ice 1", [](ToApp& t) { t.playBarrVoice(barr::ICE_1); }, v::BOMB_ICE1},
        {"ice 2", [](ToApp& t) { t.playBarrVoice(barr::ICE_2); }, v::BOMB_ICE2},
        {"stone", [](ToApp& t) { t.playBarrVoice(barr::STONE); }, v::STONE},
        {"barrier undefined", [](ToApp& t) { t.playBarrVoice(barr::UNDEFINE); }, v::ELIMINATE_COMMON},
        {"barrier 9", [](ToApp& t) { t.playBarrVoice(9); }, v::ELIMINATE_COMMON},
        {"several obstacles", [](ToApp& t) { t.playCommomVoice(); }, v::ELIMINATE_COMMON},
        // two specials swapped, both orders
        {"ray ray", [](ToApp& t) { t.playSwapVoice(spec::RAY, spec::RAY); }, v::ELIMINATE_COLOR2},
        {"ray hstripe", [](ToApp& t) { t.playSwapVoice(spec::RAY, spec::HORIZONTAL_STRIPE); },
         v::ELIMINATE_COLOR_LINE},
        {"vstripe ray", [](ToApp& t) { t.playSwapVoice(spec::VERTICAL_STRIPE, spec::RAY); },
         v::ELIMINATE_COLOR_LINE},
        {"packing ray", [](ToApp& t) { t.playSwapVoice(spec::PACKING, spec::RAY); }, v::ELIMINATE_COLOR_LINE},
        {"ray packing", [](ToApp& t) { t.playSwapVoice(spec::RAY, spec::PACKING); }, v::ELIMINATE_COLOR_LINE},
        {"hstripe vstripe", [](ToApp& t) { t.playSwapVoice(spec::HORIZONTAL_STRIPE, spec::VERTICAL_STRIPE); },
         v::ELIMINATE_LINE3},
        {"hstripe hstripe",
         [](ToApp& t) { t.playSwapVoice(spec::HORIZONTAL_STRIPE, spec::HORIZONTAL_STRIPE); },
         v::ELIMINATE_LINE3},
        {"vstripe packing", [](ToApp& t) { t.playSwapVoice(spec::VERTICAL_STRIPE, spec::PACKING); },
         v::ELIMINATE_LINE4},
        {"packing hstripe", [](ToApp& t) { t.playSwapVoice(spec::PACKING, spec::HORIZONTAL_STRIPE); },
         v::ELIMINATE_LINE4},
        {"packing packing", [](ToApp& t) { t.playSwapVoice(spec::PACKING, spec::PACKING); },
         v::ELIMINATE_SQUARE2},
        {"ray normal", [](ToApp& t) { t.playSwapVoice(spec::RAY, spec::NORMAL); }, std::nullopt},
        {"normal packing", [](ToApp& t) { t.playSwapVoice(spec::NORMAL, spec::PACKING); }, std::nullopt},
        {"swap absent", [](ToApp& t) { t.playSwapVoice(spec::RAY, std::nullopt); }, std::nullopt},
        // colour bomb with a plain candy
        {"one bomb ray", [](ToApp& t) { t.playOneBombVoice(spec::RAY); }, v::ELIMINATE_COLOR1},
        {"one bomb stripe", [](ToApp& t) { t.playOneBombVoice(spec::HORIZONTAL_STRIPE); },
         v::ELIMINATE_LINE1},
        {"one bomb normal", [](ToApp& t) { t.playOneBombVoice(spec::NORMAL); }, v::ELIMINATE_LINE1},
        {"one bomb absent", [](ToApp& t) { t.playOneBombVoice(std::nullopt); }, std::nullopt},
        // special births
        {"born hstripe", [](ToApp& t) { t.playGenCandyVoice(spec::HORIZONTAL_STRIPE); }, v::CREATE_LINE},
        {"born vstripe", [](ToApp& t) { t.playGenCandyVoice(spec::VERTICAL_STRIPE); }, v::CREATE_LINE},
        {"born packing", [](ToApp& t) { t.playGenCandyVoice(spec::PACKING); }, v::CREATE_SQUARE},
        {"born ray", [](ToApp& t) { t.playGenCandyVoice(spec::RAY); }, v::CREATE_COLOR},
        {"born normal", [](ToApp& t) { t.playGenCandyVoice(spec::NORMAL); }, std::nullopt},
        {"born absent", [](ToApp& t) { t.playGenCandyVoice(std::nullopt); }, std::nullopt},
        // fixed sounds
        {"no swap", [](ToApp& t) { t.playNoSwapVoice(); }, v::REBOUND},
        {"drop", [](ToApp& t) { t.playDropVoice(); }, v::DROP},
        {"rearrange", [](ToApp& t) { t.playRearrangeVoice(); }, v::REARRANGE},
        {"win", [](ToApp& t) { t.playWinVoice(); }, v::LEVEL_WIN},
        {"win all", [](ToApp& t) { t.playWinAllVoice(); }, v::ELIMINATE_ALL},
        {"ready go", [](ToApp& t) { t.playReadyGoVoice(); }, v::READY_GO},
        {"combo", [](ToApp& t) { t.playComboVoice(); }, v::COMBO},
        {"combo boom", [](ToApp& t) { t.playComboBoomVoice(); }, v::COMBO_BOOM},
        {"count down 1", [](ToApp& t) { t.playCountDownVoice1(); }, v::COUNT_DOWN1},
        {"count down 2", [](ToApp& t) { t.playCountDownVoice2(); }, v::COUNT_DOWN2},
        {"bonus time", [](ToApp& t) { t.playBonusTime(); }, v::BONUS_TIME},
        {"step reward", [](ToApp& t) { t.playStepReward(); }, v::STEP_REWARD},
        {"treasure box", [](ToApp& t) { t.playTreasureBox(); }, v::TREASURE_BOX},
        {"turntable", [](ToApp& t) { t.playTurn(); }, v::TURN_TABLE},
        // names
        {"named sound", [](ToApp& t) { t.playVoice("anything"); }, "anything"},
        {"reserved name", [](ToApp& t) { t.playVoice(v::UNKNOWN_NAME); }, std::nullopt},
        {"absent name", [](ToApp& t) { t.playVoice(std::nullopt); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one ToApp and one record, so the calls of the previous case must go
        // before the next is counted.
        app.clear();
        c.call(toApp);
        // With a sound, the list must hold exactly that one name, so a second sound is a failure
        // too. Without one, the whole record must be empty, not just free of sounds.
        if (c.sound)
            EXPECT_EQ(sounds(), std::vector<std::string>{std::string(*c.sound)});
        else
            EXPECT_TRUE(app.calls().empty());
    }
}

// A single striped or wrapped candy among the bombed cells decides the sound, and two or more of
// them give the common one. With none, the sound follows the cascade level as in a plain clear. A
// colour bomb does not count as a special here.
TEST_F(ToAppTest, ExplosionSoundFollowsTheSpecialsInTheBombedCells) {
    // Row 1: striped, wrapped, plain, colour bomb, vertical striped; (2, 1) is empty.
    place(1, 1, 3, spec::HORIZONTAL_STRIPE);
    place(1, 2, 4, spec::PACKING);
    place(1, 3, 2, spec::NORMAL);
    place(1, 4, 0, spec::RAY);
    place(1, 5, 5, spec::VERTICAL_STRIPE);
    place(1, 6, 1, spec::NORMAL);
    // Builds a list keyed by row and column, for example "1x5". Every bomb is of the NORMAL type,
    // even on a striped or wrapped candy, so the right sound can come only from looking at the
    // candy in the cell.
    auto bombs = [](std::initializer_list<std::pair<int64_t, int64_t>> cells) {
        BombList list;
        for (auto [r, c] : cells)
            list[std::to_string(r) + "x" + std::to_string(c)] =
                std::make_shared<BeanBombInfo>(makePos(r, c), gc::BombType::NORMAL);
        return list;
    };
    struct Case {
        const char* what;
        BombList list;
        // The cascade level, which matters only when no striped or wrapped candy is hit.
        std::optional<int64_t> time;
        std::string_view sound;
    };
    // The wrapped candy at level 12 still gives ELIMINATE_SQUARE1, which shows that the level is
    // ignored once a special is found. A plain candy and a colour bomb at level 3 give
    // ELIMINATE_4. An empty cell without a level gives ELIMINATE_1, so a null candy is passed over
    // and does not silence the sound.
    const Case cases[] = {
        {"one striped", bombs({{1, 1}, {1, 3}}), 4, v::ELIMINATE_LINE1},
        {"one vertical striped", bombs({{1, 5}}), 0, v::ELIMINATE_LINE1},
        {"one wrapped among plains", bombs({{1, 2}, {1, 3}, {1, 6}}), 6, v::ELIMINATE_SQUARE1},
        {"one wrapped at a high level", bombs({{1, 2}, {1, 3}}), 12, v::ELIMINATE_SQUARE1},
        {"striped and wrapped", bombs({{1, 1}, {1, 2}}), 1, v::ELIMINATE_COMMON},
        {"wrapped and striped", bombs({{1, 2}, {1, 5}}), 1, v::ELIMINATE_COMMON},
        {"two striped", bombs({{1, 1}, {1, 5}, {1, 3}}), 1, v::ELIMINATE_COMMON},
        {"plain and colour bomb", bombs({{1, 3}, {1, 4}}), 3, v::ELIMINATE_4},
        {"empty cell", bombs({{2, 1}}), std::nullopt, v::ELIMINATE_1},
        {"plain only", bombs({{1, 6}}), 7, v::ELIMINATE_8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.clear();
        toApp.playCandyBombVoice(&c.list, c.time);
        EXPECT_EQ(sounds(), std::vector<std::string>{std::string(c.sound)});
    }

    // The last case left a sound in the record. After this, an empty list and a null list must
    // both stay silent, although the level of 3 would otherwise choose a sound.
    app.clear();
    BombList empty;
    toApp.playCandyBombVoice(&empty, 3);
    toApp.playCandyBombVoice(nullptr, 3);
    EXPECT_TRUE(app.calls().empty());
}

// Two requests in a row must give two separate messages, neither gathered into one detail list nor
// numbered onwards.
TEST_F(ToAppTest, EachRequestIsItsOwnMessageNumberedOne) {
    toApp.playComboVoice();
    toApp.playRearrangeVoice();
    // The sounds helper has already compared each text with an envelope whose id is 1, so the
    // second message is covered as well as the first.
    EXPECT_EQ(sounds(), (std::vector<std::string>{std::string(v::COMBO), std::string(v::REARRANGE)}));
    // The object kept for sending still carries the number 1 after two sends.
    EXPECT_EQ(toApp.getSendObj().id, 1);
}

// Operations and statistics share one envelope and differ in the outer command code alone.
TEST_F(ToAppTest, OperationsAndStatisticsMessages) {
    constexpr int kOps = gc::appcommandcode::APP_COMMAND_CODE_SEND_OP_TO_APP;
    constexpr int kStati = gc::appcommandcode::APP_COMMAND_CODE_SEND_OP_TO_APP_STATI;
    struct Case {
        const char* what;
        std::function<void(ToApp&)> call;
        std::string expected;
    };
    // Detail that is left out is sent as an empty object, not dropped or written as null. Key
    // order follows the Json that was passed in.
    const Case cases[] = {
        {"vibration", [](ToApp& t) { t.vibration(1000); },
         message(kOps, gc::appop::APP_OP_VIBRATION, R"({"duration":1000,"play":true})")},
        {"board drawn", [](ToApp& t) { t.operationInfo(gc::appop::APP_OP_GAME_DRAW_FINISH); },
         message(kOps, gc::appop::APP_OP_GAME_DRAW_FINISH, "{}")},
        {"operation with detail",
         [](ToApp& t) {
             // The whole number 1.0 is expected as 1 in the text, without a decimal point.
             t.operationInfo(gc::appop::APP_OP_GAME_USER_CLICK, Json{{"uid", "u1"}, {"x", 1.0}});
         },
         message(kOps, gc::appop::APP_OP_GAME_USER_CLICK, R"({"uid":"u1","x":1})")},
        {"statistic",
         [](ToApp& t) {
             // The numbers 3 and 21 stay numbers, while the room id is passed and sent as a
             // string.
             t.sendStati(gc::appop::APP_OP_GAME_REPORT, BeanGamePkOpStati(3, 21, "55").toJson());
         },
         message(kStati, gc::appop::APP_OP_GAME_REPORT, R"({"action":3,"map":21,"roomid":"55"})")},
        {"statistic without detail", [](ToApp& t) { t.sendStati(gc::appop::APP_OP_GAME_REPORT); },
         message(kStati, gc::appop::APP_OP_GAME_REPORT, "{}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.clear();
        c.call(toApp);
        EXPECT_EQ(sent(_CODE_NORMAL_DATA), std::vector<std::string>{c.expected});
        // The line above sees only normal data, so this rules out an additional call under another
        // code.
        EXPECT_EQ(app.calls().size(), 1u);
    }
}

}  // namespace
}  // namespace zarvoroot::testing
