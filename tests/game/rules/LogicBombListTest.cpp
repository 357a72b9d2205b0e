/*
 * Covers the functions that build and combine bomb lists, which map a cell key such as 3x5 to the
 * record of the explosion there. Makers write a record under its cell's key, the window check
 * makes records for a stretch of a row, and joining merges two lists under a precedence rule. The
 * list of born specials is then shared among the records of a list. Many checks compare pointers
 * instead of values, because it matters whether a record is kept, replaced or shared.
 */
#include <gtest/gtest.h>

#include "RulesBoard.h"

using namespace zarvoroot;
using namespace zarvoroot::rulestest;
using boardtext::tidy;
namespace gc = zarvoroot::GameConstants;
namespace bt = zarvoroot::GameConstants::BombType;
namespace lb = zarvoroot::LogicBombList;

namespace {

BeanBombInfoPtr record(int64_t type, bool withData = false) {
    auto bomb = std::make_shared<BeanBombInfo>(makePos(1, 1), type, 1);
    if (withData) {
        bomb->data = std::make_shared<BeanBombData>();
        bomb->data->type = 3;
    }
    return bomb;
}

BombListPtr listOf(const BeanBombInfoPtr& bomb) {
    return std::make_shared<BombList>(BombList{{"1x1", bomb}});
}

}  // namespace

TEST(BombList, CellKeys) {
    EXPECT_EQ(lb::getBombKeyByCL(3, 5), "3x5");
    EXPECT_EQ(lb::getBombKeyByCL(10, 2), "10x2");
    EXPECT_EQ(lb::getBombKeyByCL(1, 12), "1x12");
    // The separator keeps cells apart: without it 11,2 and 1,12 would both read 112.
    EXPECT_NE(lb::getBombKeyByCL(11, 2), lb::getBombKeyByCL(1, 12));
    EXPECT_EQ(lb::getBombKey(makePos(0, -1)), "0x-1");
    // A missing position has no key, which is told apart from a real key by an empty optional.
    EXPECT_EQ(lb::getBombKey(nullptr), std::nullopt);
}

TEST(BombList, JoinKeepsTheFirstSpecialExplosionOfACell) {
    struct Case {
        const char* name;
        int64_t targetType;
        bool targetData;
        int64_t sourceType;
        bool sourceWins;
    };
    // The target alone decides. It gives way only if it carries no data and its type is UNDEFINE,
    // NORMAL, BOMB_BEGIN or BOMB_END; otherwise it stays whatever the source is. So a plain source
    // replaces a plain target, but a stripe cannot replace a plain target that has data.
    const Case cases[] = {
        {"plain onto stripe", bt::HOR, false, bt::NORMAL, false},
        {"stripe onto plain", bt::NORMAL, false, bt::HOR, true},
        {"plain onto plain", bt::NORMAL, false, bt::NORMAL, true},
        {"anything onto undefined", bt::UNDEFINE, false, bt::PKG, true},
        {"anything onto effect before", bt::BOMB_BEGIN, false, bt::VER, true},
        {"anything onto effect after", bt::BOMB_END, false, bt::NORMAL, true},
        {"plain onto effect after with data", bt::BOMB_END, true, bt::NORMAL, false},
        {"plain onto plain with data", bt::NORMAL, true, bt::HOR, false},
        {"stripe onto colour bomb with target", bt::RAY, true, bt::HOR, false},
        {"stripe onto colour bomb", bt::RAY, false, bt::HOR, false},
        {"plain onto wrapped second explosion", bt::PKG_END, false, bt::NORMAL, false},
        {"wrapped onto big wrapped", bt::FAT_PKG, false, bt::PKG, false},
        {"plain onto thick cross", bt::HOR_VER_FAT, false, bt::NORMAL, false},
    };
    for (const Case& c : cases) {
        auto target = record(c.targetType, c.targetData);
        auto source = record(c.sourceType);
        auto list = listOf(target);
        // Both lists use the key 1x1, so the records collide and the pointer left in the list
        // shows which one won.
        lb::joinBombList(list, listOf(source));
        EXPECT_EQ(list->at("1x1").get(), c.sourceWins ? source.get() : target.get()) << c.name;
    }
}

TEST(BombList, JoinIntoItselfIntoNothingAndOfDisjointLists) {
    auto first = listOf(record(bt::NORMAL));
    // Copying the map copies its pointers, so the comparison after the join also proves that no
    // record was swapped for an equal one.
    auto before = *first;
    lb::joinBombList(first, first);
    EXPECT_EQ(*first, before);

    auto other = std::make_shared<BombList>(BombList{{"2x2", record(bt::VER)}});
    lb::joinBombList(first, other);
    EXPECT_EQ(first->size(), 2u);
    EXPECT_EQ(other->size(), 1u) << "the source is unchanged";

    BombListPtr missing;
    lb::joinBombList(missing, other);
    // Joining into a missing list does not create one, so a caller whose first list is null does
    // not get the second list's bombs this way.
    EXPECT_EQ(missing, nullptr);
    lb::joinBombList(first, nullptr);
    EXPECT_EQ(first->size(), 2u);
}

TEST(BombList, MakersReplaceAndSetKindEndAndCount) {
    struct Case {
        BeanBombInfoPtr (*make)(const BombListPtr&, const BoardPosPtr&);
        int64_t type, endType, time;
    };
    using gc::BombEndType::CLEAR, gc::BombEndType::SHOW;
    // The lambdas give the makers one common signature: these functions also take an optional key,
    // which a plain function pointer could not leave to its default. SHOW marks the steps after
    // which the candy stays visible, and a count of 2 belongs to the steps of a second explosion.
    const Case cases[] = {
        {[](auto& l, auto& p) { return lb::addNorBomb(l, p); }, bt::NORMAL, CLEAR, 1},
        {[](auto& l, auto& p) { return lb::addHorBomb(l, p); }, bt::HOR, CLEAR, 1},
        {[](auto& l, auto& p) { return lb::addVerBomb(l, p); }, bt::VER, CLEAR, 1},
        {[](auto& l, auto& p) { return lb::addVerHorBomb(l, p); }, bt::HOR_VER, CLEAR, 1},
        {[](auto& l, auto& p) { return lb::addVerHorFatBomb(l, p); }, bt::HOR_VER_FAT, CLEAR, 1},
        {[](auto& l, auto& p) { return lb::addPkgBombShow(l, p); }, bt::PKG, SHOW, 1},
        {[](auto& l, auto& p) { return lb::addPkgBombShow2(l, p); }, bt::PKG_END, CLEAR, 2},
        {[](auto& l, auto& p) { return lb::addPkgFatBombShow(l, p); }, bt::FAT_PKG, SHOW, 1},
        {[](auto& l, auto& p) { return lb::addRayNorBomb(l, p); }, bt::RAY, CLEAR, 1},
        {[](auto& l, auto& p) { return lb::addPkgBomb2Begin(l, p); }, bt::BOMB_BEGIN, SHOW, 2},
        {[](auto& l, auto& p) { return lb::addPkgBomb1EndShow(l, p); }, bt::BOMB_END, SHOW, 1},
        {[](auto& l, auto& p) { return lb::addPkgBomb2End(l, p); }, bt::BOMB_END, CLEAR, 2},
    };
    for (const Case& c : cases) {
        auto list = std::make_shared<BombList>();
        auto cell = makePos(2, 3);
        auto first = c.make(list, cell);
        // Made twice for the same cell: unlike a join, a maker overwrites, so the list still has
        // one record and it is the newer one.
        auto second = c.make(list, cell);
        ASSERT_EQ(list->size(), 1u) << c.type;
        EXPECT_EQ(list->at("2x3").get(), second.get()) << "a maker never keeps an earlier record";
        EXPECT_NE(first.get(), second.get());
        // The position is shared, so moving it through either pointer moves the bomb as well.
        EXPECT_EQ(second->pos.get(), cell.get()) << "the position object itself";
        EXPECT_EQ(second->bombType, c.type);
        EXPECT_EQ(second->bombEndType, c.endType) << c.type;
        EXPECT_EQ(second->bombTime, c.time) << c.type;
        EXPECT_EQ(second->score, 0);
        EXPECT_EQ(second->bombReason, gc::BombReason::UNDEFINE);
        // Without a list or a position there is nowhere to put a record, and the maker returns
        // null.
        EXPECT_EQ(c.make(nullptr, cell), nullptr);
        EXPECT_EQ(c.make(list, nullptr), nullptr);
    }
    auto list = std::make_shared<BombList>();
    // An explicit key replaces the one derived from the cell, here 4x4.
    lb::addHorBomb(list, makePos(4, 4), "custom");
    EXPECT_EQ(list->count("custom"), 1u);
}

TEST(BombList, TheBombACandySetsOffByItsKind) {
    struct Case {
        const char* board;
        int64_t type;
        bool dataKept;
    };
    // Only a pending count of exactly 2 turns a wrapped candy's explosion into the second one; 1
    // and 3 both give PKG. The second explosion is also the only one that takes over the pending
    // bomb's data.
    const Case cases[] = {
        {"3", bt::NORMAL, false},    {"3h", bt::HOR, false},   {"3v", bt::VER, false},
        {"*", bt::RAY, false},       {"3w", bt::PKG, false},   {"3w!1", bt::PKG, false},
        {"3w!2", bt::PKG_END, true}, {"3w!3", bt::PKG, false},
    };
    for (const Case& c : cases) {
        RulesBoard b(c.board);
        auto stored = b.candy._getCandy(1, 1);
        // Candies marked with ! have a pending bomb. All of those get data, so that the wrapped
        // candies at counts 1 and 3 can show that theirs is dropped.
        if (stored->bombInfo) stored->bombInfo->data = std::make_shared<BeanBombData>();
        auto list = std::make_shared<BombList>();
        auto bomb = lb::addBeginBombByCandy(list, stored);
        ASSERT_NE(bomb, nullptr) << c.board;
        EXPECT_EQ(bomb->bombType, c.type) << c.board;
        EXPECT_NE(bomb->pos.get(), nullptr);
        EXPECT_EQ(list->at("1x1").get(), bomb.get());
        if (c.dataKept)
            EXPECT_EQ(bomb->data.get(), stored->bombInfo->data.get()) << c.board;
        else
            EXPECT_EQ(bomb->data, nullptr) << c.board;
    }
    auto list = std::make_shared<BombList>();
    EXPECT_EQ(lb::addBeginBombByCandy(list, std::make_shared<BeanCandyInfo>(3, 0, 1, 1)), nullptr);
    EXPECT_EQ(lb::addBeginBombByCandy(list, nullptr), nullptr);
    EXPECT_TRUE(list->empty());
}

TEST(BombList, RunTestWindows) {
    struct Case {
        const char* name;
        const char* row;
        const char* bombs;  // nullptr: the window does not pass
    };
    // In this strict mode one unfit cell fails the whole window: an empty cell, a pending bomb or
    // another colour. Collect items do pass as a run of one kind but make no bombs, so the answer
    // is an empty list, which differs from nullptr.
    const Case cases[] = {
        {"three of a kind", "2 2 2", "n n n"},
        {"a stripe of the colour", "2 2h 2", "n h n"},
        {"three colour bombs", "* * *", "r r r"},
        {"three collect items pass with no bombs", "8 8 8", ". . ."},
        {"an empty middle", "2 . 2", nullptr},
        {"a pending bomb in the middle", "2 2! 2", nullptr},
        {"a pending bomb at the start", "2! 2 2", nullptr},
        {"another colour", "2 2 3", nullptr},
        {"a colour bomb with colours", "* 2 2", nullptr},
    };
    for (const Case& c : cases) {
        RulesBoard b(c.row);
        // The third argument is the distance to the last cell, not the number of cells: start 1
        // and 2 cover columns 1 to 3.
        auto list = lb::checkListBomb(b.candy.getRowList(1), 1, 2, true);
        if (!c.bombs) {
            EXPECT_EQ(list, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(list, nullptr) << c.name;
        EXPECT_EQ(b.bombs(list), tidy(c.bombs)) << c.name;
    }
    RulesBoard b("2 2 2");
    EXPECT_EQ(lb::checkListBomb(b.candy.getRowList(1), 0, 2, true), nullptr)
        << "start below 1 visits nothing";
    // Starting at 2 the window needs columns 2 to 4, and column 4 does not exist.
    EXPECT_EQ(lb::checkListBomb(b.candy.getRowList(1), 2, 2, true), nullptr)
        << "past the board no candy stands";
    EXPECT_EQ(lb::checkListBomb(b.candy.getRowList(1), std::nullopt, 2, true), nullptr);
    EXPECT_EQ(lb::checkListBomb(nullptr, 1, 2, true), nullptr);
}

TEST(BombList, AreaAndColourScans) {
    RulesBoard b("3 7 . 2! 3h 4 *");
    // With the strict flag off, cells that cannot explode are skipped instead of failing the scan:
    // the collect item 7, the gap and the pending 2. Start 1 and 6 cover all seven columns.
    auto area = lb::checkListBomb(b.candy.getRowList(1), 1, 6, false);
    EXPECT_EQ(b.bombs(area), tidy("n . . . h n r"));
    // The colour filter keeps the 3 and the striped 3, and leaves out the 4 and the colour bomb.
    auto colour = lb::checkListBomb(b.candy.getRowList(1), 1, 6, false, 3);
    EXPECT_EQ(b.bombs(colour), tidy("n . . . h . ."));
    auto none = lb::checkListBomb(b.candy.getRowList(1), 0, 6, false);
    // Outside strict mode a scan that visits nothing gives an empty list, where a strict one gives
    // nullptr.
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->empty());
}

TEST(BombList, GeneratedSpecialLists) {
    auto list = std::make_shared<BombList>();
    lb::addNorBomb(list, makePos(1, 1));
    lb::addNorBomb(list, makePos(1, 2));
    lb::addNorBomb(list, makePos(2, 2));
    EXPECT_EQ(lb::getGenPosListByBomb(list), nullptr);

    // No bomb stands at 5x5, which shows that a born cell without a record does no harm when the
    // list is pruned below.
    auto born = std::make_shared<PosList>(PosList{makePos(1, 2), makePos(5, 5)});
    lb::attachGenCandyList(list, born);
    // One list object is shared by the records, not copied into them.
    for (const auto& [key, bomb] : *list) EXPECT_EQ(bomb->genCandyList.get(), born.get()) << key;
    EXPECT_EQ(lb::getGenPosListByBomb(list).get(), born.get());

    // A cell where a special was born must not explode, so its record is taken out: 1x2 goes, 1x1
    // and 2x2 stay.
    lb::delBombFromGenList(list, born);
    EXPECT_EQ(list->size(), 2u);
    EXPECT_EQ(list->count("1x2"), 0u);
    lb::attachGenCandyList(list, std::make_shared<PosList>());
    EXPECT_EQ(list->at("1x1")->genCandyList.get(), born.get()) << "an empty array changes nothing";
}

TEST(BombList, MergeListLetsBWin) {
    auto a = std::make_shared<CellMap>(CellMap{{"1x1", makePos(1, 1)}, {"1x2", makePos(1, 2)}});
    auto b = std::make_shared<CellMap>(CellMap{{"1x2", makePos(9, 9)}});
    auto merged = lb::mergeList(a, b);
    // The merge happens inside a, and a itself is returned. Where both hold 1x2, the position from
    // b, with row 9, replaces the one from a.
    EXPECT_EQ(merged.get(), a.get());
    EXPECT_EQ(merged->at("1x2")->row, 9);
    // The map type is spelled out because it cannot be deduced from nullptr. With one side missing
    // the other is returned as it is, and with both missing a new empty map comes back, so the
    // result can be used without a null check.
    EXPECT_EQ(lb::mergeList<CellMap>(nullptr, b).get(), b.get());
    EXPECT_EQ(lb::mergeList<CellMap>(a, nullptr).get(), a.get());
    EXPECT_TRUE(lb::mergeList<CellMap>(nullptr, nullptr)->empty());
}
