/*
 * Checks which images the loader asks its service for and how long the service holds them. Load
 * fits a zero-based index to the list, then pushes two positions: the wanted one and the one that
 * recent steps predict. The service holds at most four positions, and a Pop for one it lacks waits
 * for a later Push or a Clear. The loader tests read that queue through held(), while the last two
 * drive the service directly.
 */
#include "zarvoroot/common/script/quorinutility/async_image_loader/AsyncImageLoader.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/engine/World.h"

namespace zarvoroot {
namespace {

class AsyncImageLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override { world.files().mount("docs", ZARVORO_TEST_DATA "/sequences"); }
    // Reads the queue inside a call on the service that owns it; the lambda returns a copy,
    // ordered from least to most recently pushed.
    static std::vector<int64_t> held(AsyncImageLoader& l) {
        auto q = l.service->call<std::deque<int64_t>>([](image_loading_service& s) { return s.numberQueue; });
        return std::vector<int64_t>(q->begin(), q->end());
    }
    static int red(const engine::Texture* t) { return t && t->source() ? t->source()->pixels[0] : -1; }

    engine::World world;
};

TEST_F(AsyncImageLoaderTest, LoadsPushTheWantedAndThePredictedImage) {
    struct Case {
        bool loop;
        std::vector<int64_t> last;
    };
    // The cases part only at the last load: 9 + 1.75 is cut to 10, which wraps to 0 in a loop but
    // is clamped to 9 otherwise, where pushing 9 again adds no entry.
    for (const Case& c : {Case{true, {7, 8, 9, 0}}, Case{false, {6, 7, 8, 9}}}) {
        AsyncImageLoader l("docs:colour/frame%04d.png", 1, 10, c.loop);
        ASSERT_NE(l.Load(3), nullptr);
        EXPECT_EQ(held(l), (std::vector<int64_t>{3, 4}));
        l.Load(5);
        // The mean of the last four steps, which start out as 1: (1 + 1 + 1 + 2) / 4. The
        // prediction 5 + 1.25 is then cut to 6.
        EXPECT_DOUBLE_EQ(l.predictInterval, 1.25);
        EXPECT_EQ(held(l), (std::vector<int64_t>{3, 4, 5, 6}));
        l.Load(7);
        EXPECT_DOUBLE_EQ(l.predictInterval, 1.5);
        EXPECT_EQ(held(l), (std::vector<int64_t>{5, 6, 7, 8}));
        engine::Texture* nine = l.Load(9);
        EXPECT_DOUBLE_EQ(l.predictInterval, 1.75);
        EXPECT_EQ(held(l), c.last);
        EXPECT_EQ(nine->path(), "docs:colour/frame0010.png");
    }
}

TEST_F(AsyncImageLoaderTest, IndicesAreFittedToTheList) {
    struct Case {
        bool loop;
        double index;
        const char* path;
    };
    // Looping wraps over the ten images, so -1 becomes 9 and 23 becomes 3; otherwise the index is
    // clamped to 0..9. Fractions are dropped, and file numbers start at 1, so 2.7 gives frame0003.
    for (const Case& c :
         {Case{true, -1, "docs:colour/frame0010.png"}, Case{false, -1, "docs:colour/frame0001.png"},
          Case{true, 2.7, "docs:colour/frame0003.png"}, Case{false, 42, "docs:colour/frame0010.png"},
          Case{true, 23, "docs:colour/frame0004.png"}}) {
        AsyncImageLoader l("docs:colour/frame%04d.png", 1, 10, c.loop);
        engine::Texture* t = l.Load(c.index);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->path(), c.path) << c.index;
    }
}

TEST_F(AsyncImageLoaderTest, AStepOfNothingPredictsLess) {
    AsyncImageLoader l("docs:colour/frame%04d.png", 1, 10, true);
    l.Load(4);
    l.Load(4);
    // The steps 1, 1, 1, 0 average 0.75, and 4.75 is cut to 4, so both pushes name position 4,
    // which moves behind 5 instead of appearing twice.
    EXPECT_DOUBLE_EQ(l.predictInterval, 0.75);
    EXPECT_EQ(held(l), (std::vector<int64_t>{5, 4}));
}

TEST_F(AsyncImageLoaderTest, AFifthPositionDiscardsTheLeastRecentlyPushed) {
    AsyncImageLoader l("docs:colour/frame%04d.png", 1, 10, true);
    engine::Texture* zero = l.Load(0);  // pushes 0 and 1
    l.Load(2);                          // 2 and 3 (steps 1, 1, 1, 2)
    EXPECT_EQ(held(l), (std::vector<int64_t>{0, 1, 2, 3}));
    EXPECT_FALSE(zero->discarded());
    // Pushes 5 and then 6 (mean step 1.75), which drives out 0 and then 1.
    l.Load(5);
    EXPECT_TRUE(zero->discarded());
}

TEST_F(AsyncImageLoaderTest, AnEmptyListLoadsNothing) {
    AsyncImageLoader l("docs:colour/frame%04d.png", 1, 0, true);
    EXPECT_EQ(l.Load(3), nullptr);
    EXPECT_TRUE(world.log().contains("path1 is nil: index = 3", engine::LogLevel::Error));
}

// The service alone: callers that miss wait until their position is pushed, in their order, or until
// a clear ends every wait with nothing.
TEST_F(AsyncImageLoaderTest, WaitingCallersAreResumedByThePushThatBringsTheirPosition) {
    image_loading_service s;
    engine::Reply<engine::Texture*> a, b, c;
    s.Pop(6, a);
    s.Pop(6, b);
    s.Pop(7, c);
    EXPECT_TRUE(world.log().contains("ImageLoadingService:Pop cache missed: 6"));
    s.Push("docs:colour/frame0007.png", 6);
    // The outer value says whether the caller was resumed at all; the inner one is nullopt when
    // the wait ended without a texture.
    ASSERT_TRUE(a.answer() && b.answer());
    EXPECT_EQ(*a.answer(), *b.answer());
    EXPECT_EQ((**a.answer())->path(), "docs:colour/frame0007.png");
    EXPECT_FALSE(c.answer());
    EXPECT_EQ(s.popNumberQueue, std::deque<int64_t>{7});
    EXPECT_TRUE(s.Clear());
    ASSERT_TRUE(c.answer());
    EXPECT_EQ(*c.answer(), std::nullopt);
    EXPECT_TRUE(s.textureQueue.empty());
}

TEST_F(AsyncImageLoaderTest, APopOfAHeldPositionKeepsTheOrder) {
    image_loading_service s;
    for (int64_t n : {1, 2, 3}) s.Push("docs:colour/frame0001.png", n);
    engine::Reply<engine::Texture*> r;
    s.Pop(1, r);
    EXPECT_TRUE(r.answer());
    EXPECT_EQ(s.numberQueue, (std::deque<int64_t>{1, 2, 3}));
    // Unlike the Pop above, a Push of a held position moves it to the back, so 2 becomes the next
    // to go.
    s.Push("docs:colour/frame0001.png", 1);
    EXPECT_EQ(s.numberQueue, (std::deque<int64_t>{2, 3, 1}));
}

}  // namespace
}  // namespace zarvoroot
