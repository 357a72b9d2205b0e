/*
 * Tests a first in, first out queue kept in a vector with two positions, head and rear, that count
 * from 1. Both are -1 while nothing has been added and after clear. Taking an element moves head
 * but leaves the slot in the vector, and the slots are used again once the queue has run empty.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/Queue.h"
#include "zarvoroot/common/script/base/baseConstants.h"

using namespace zarvoroot;

namespace {

class QueueTest : public ::testing::Test {
  protected:
    // The constants are global and one test turns is_debug on, so they are reset on both sides of
    // each test.
    void SetUp() override { resetBaseConstants(); }
    void TearDown() override { resetBaseConstants(); }
    engine::World world;
};

TEST_F(QueueTest, FirstInFirstOut) {
    Queue<> q;
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(q.head, -1);
    EXPECT_EQ(q.rear, -1);
    q.enQueue(1);
    q.enQueue("two");
    q.enQueue(Json::parse(R"({"three":3})"));
    EXPECT_EQ(q.size(), 3);
    EXPECT_EQ(q.printElement(), R"({1,two,{"three":3}})");
    EXPECT_EQ(q.deQueue(), Json(1));
    EXPECT_EQ(q.deQueue(), Json("two"));
    EXPECT_EQ(q.deQueue(), Json::parse(R"({"three":3})"));
    EXPECT_TRUE(q.isEmpty());
}

TEST_F(QueueTest, RefilledQueueStartsAtPositionOne) {
    Queue<std::string> q;
    q.enQueue("a");
    q.enQueue("b");
    q.deQueue();
    q.deQueue();
    // After two takes head is 3, one past rear, which is how an emptied queue looks.
    EXPECT_EQ(q.head, 3);
    q.enQueue("c");
    EXPECT_EQ(q.head, 1);
    EXPECT_EQ(q.rear, 1);
    // Refilling overwrites from the first slot, so the old b remains behind rear until d replaces
    // it.
    EXPECT_EQ(q.queue, (std::vector<std::string>{"c", "b"}));
    q.enQueue("d");
    q.enQueue("e");
    EXPECT_EQ(q.deQueue(), "c");
    EXPECT_EQ(q.deQueue(), "d");
    EXPECT_EQ(q.deQueue(), "e");
}

TEST_F(QueueTest, TakingFromAnEmptyQueue) {
    baseConstants().is_debug = true;
    Queue<int> q;
    EXPECT_EQ(q.deQueue(), std::nullopt);
    EXPECT_TRUE(world.log().contains("Error: The Queue is empty."));
    // A failed take must leave the positions usable for the next element.
    q.enQueue(5);
    EXPECT_EQ(q.deQueue(), 5);
    EXPECT_EQ(q.deQueue(), std::nullopt);
    EXPECT_EQ(q.size(), 0);
}

TEST_F(QueueTest, Clear) {
    Queue<int> q;
    q.enQueue(1);
    q.enQueue(2);
    q.clear();
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(q.head, -1);
    EXPECT_EQ(q.rear, -1);
    EXPECT_TRUE(q.queue.empty());
    EXPECT_EQ(q.printElement(), "{}");
    q.enQueue(3);
    EXPECT_EQ(q.deQueue(), 3);
}

}  // namespace
