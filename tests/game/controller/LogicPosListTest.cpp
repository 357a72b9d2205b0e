/*
 * Checks that a list of level cells is reduced to the positions having both a row and a column,
 * here (1,3) and (1,5).
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicPosList.h"

#include <gtest/gtest.h>

using namespace zarvoroot;

TEST(LogicPosList, KeepsTheEntriesWithRowAndColumnInOrder) {
    LogicPosList outlets;
    outlets.setPosListByJsonList({{1, 3, {}}, {2, {}, {}}, {1, 5, {}}});
    auto list = outlets.getList();
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(*(*list)[0], BoardPos(1, 3));
    EXPECT_EQ(*(*list)[1], BoardPos(1, 5));
}

TEST(LogicPosList, EmptyBeforeTheFirstSetUpAndAfterALevelWithoutOutlets) {
    LogicPosList outlets;
    EXPECT_TRUE(outlets.getList()->empty());
    const std::vector<LevelCell> withoutOutlets[] = {{}, {{1, {}, {}}}, {{{}, 1, {}}, {{}, {}, 7}}};
    for (const auto& none : withoutOutlets) {
        // Filling the list first proves that the next call replaces the old contents; an append
        // would leave (1,1) behind.
        outlets.setPosListByJsonList({{1, 1, {}}});
        outlets.setPosListByJsonList(none);
        EXPECT_TRUE(outlets.getList()->empty()) << none.size();
    }
}
