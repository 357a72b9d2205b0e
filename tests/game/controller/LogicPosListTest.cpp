#include "zarvoroot/Pralix/Script/GameLogic/LogicPosList.h"

#include <gtest/gtest.h>

using namespace zarvoroot;

TEST(LogicPosList, KeepsTheEntriesWithRowAndColumnInOrder) {
    LogicPosList outlets;
    outlets.setPosListByJsonList(Json::parse(R"([{"row":1,"column":3},{"row":2},{"row":1,"column":5}])"));
    auto list = outlets.getList();
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(*(*list)[0], BoardPos(1, 3));
    EXPECT_EQ(*(*list)[1], BoardPos(1, 5));
}

TEST(LogicPosList, EmptyBeforeTheFirstSetUpAndAfterALevelWithoutOutlets) {
    LogicPosList outlets;
    EXPECT_TRUE(outlets.getList()->empty());
    for (const Json& none :
         {Json(), Json::array(), Json::parse(R"({"row":1})"), Json::parse(R"([7, null])")}) {
        outlets.setPosListByJsonList(Json::parse(R"([{"row":1,"column":1}])"));
        outlets.setPosListByJsonList(none);
        EXPECT_TRUE(outlets.getList()->empty()) << none.dump();
    }
}
