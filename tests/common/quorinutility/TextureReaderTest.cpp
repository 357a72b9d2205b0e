/*
 * Checks how numbered image files become a timed sequence: the reader looks at the names on disk,
 * builds a key from them, and stores count, time and loaded frames under that key. One reader can
 * serve several sequences, each with its own time, while the loop count is shared. The tests read
 * those maps directly after calls to GetTexture.
 */
#include "zarvoroot/common/script/quorinutility/TextureReader.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace zarvoroot {
namespace {

class TextureReaderTest : public ::testing::Test {
  protected:
    void SetUp() override { world.files().mount("docs", ZARVORO_TEST_DATA "/sequences"); }
    engine::World world;
    TextureReader reader;
};

TEST_F(TextureReaderTest, TheWidthOnDiskDecidesTheCountAndTheNames) {
    struct Case {
        const char* folder;
        const char* pattern;
        int64_t begin;
        const char* key;
        int64_t count;
        const char* first;
    };
    for (const Case& c :
         {Case{"docs:colour", "frame%04d.png", 1, "docs:colour/frame????.png", 10,
               "docs:colour/frame0001.png"},
          Case{"docs:colour", "frame%03d.png", 1, "docs:colour/frame????.png", 10,
               "docs:colour/frame0001.png"},
          Case{"docs:nozero", "frame%04d.png", 1, "docs:nozero/frame?.png", 9, "docs:nozero/frame1.png"},
          Case{"docs:pad3", "frame_%03d.jpg", 1, "docs:pad3/frame_???.jpg", 8, "docs:pad3/frame_001.jpg"}}) {
        // The first two cases end in the same key, so a new reader makes each of them work out the
        // count by itself.
        TextureReader r;
        auto got = r.GetTexture(c.folder, c.pattern, 0, 30, true, c.begin);
        ASSERT_TRUE(got) << c.pattern;
        EXPECT_EQ(got->first->path(), c.first);
        EXPECT_EQ(got->second, c.begin);
        EXPECT_EQ(r.texTureCnts.at(c.key), c.count) << c.pattern;
    }
}

TEST_F(TextureReaderTest, AStepMovesTheSequenceByAtMostOneFrame) {
    reader.GetTexture("docs:colour", "frame%04d.png", 0.1, 30, true, 1);
    // The step of 0.1 is longer than one frame at 30 fps and is cut to 1/30. The next step, 0.02,
    // is shorter and is added whole.
    EXPECT_DOUBLE_EQ(reader.accTimes.at("docs:colour/frame????.png"), 1.0 / 30);
    reader.GetTexture("docs:colour", "frame%04d.png", 0.02, 30, true, 1);
    EXPECT_DOUBLE_EQ(reader.accTimes.at("docs:colour/frame????.png"), 1.0 / 30 + 0.02);
    EXPECT_DOUBLE_EQ(*reader.GetTotalTime(), 10.0 / 30);
}

TEST_F(TextureReaderTest, APassEndsAtTimeZeroAndSequencesKeepTheirOwnTimes) {
    // Each step of 0.5 is cut to 1/30, so ten calls add up to the full 10/30. The tenth ends the
    // pass, which raises the loop count and puts the time back to 0.
    for (int i = 0; i < 10; ++i) reader.GetTexture("docs:colour", "frame%04d.png", 0.5, 30, true, 1);
    EXPECT_EQ(reader.GetLoopCount(), 1);
    EXPECT_EQ(reader.accTimes.at("docs:colour/frame????.png"), 0);
    auto keep = reader.GetTexture("docs:keep5", "k%04d.png", 0.5, 10, false, 1);
    ASSERT_TRUE(keep);
    // The loop stops at the first empty result, so no call follows the end of the pass and the
    // shared count stays at 2.
    for (int i = 0; i < 8 && keep; ++i)
        keep = reader.GetTexture("docs:keep5", "k%04d.png", 0.1, 10, false, 1);
    EXPECT_FALSE(keep);  // the non-looping pass ended
    EXPECT_EQ(reader.GetLoopCount(), 2);
    EXPECT_DOUBLE_EQ(reader.accTimes.at("docs:colour/frame????.png"), 0);
    reader.ReStart();
    EXPECT_TRUE(reader.IsNewStart());
    EXPECT_TRUE(reader.accTimes.empty());
    // ReStart drops the times but keeps the counts of both sequences.
    EXPECT_EQ(reader.texTureCnts.size(), 2u);
}

TEST_F(TextureReaderTest, TheNextFrameIsLoadedOnTheSecondVisit) {
    reader.GetTexture("docs:colour", "frame%04d.png", 0, 30, true, 1);
    auto& frames = reader.textures.at("docs:colour/frame????.png");
    EXPECT_EQ(frames.size(), 1u);
    reader.GetTexture("docs:colour", "frame%04d.png", 0, 30, true, 1);
    // Time stood still in both calls, so the second frame was loaded ahead of its turn.
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames.at(2)->path(), "docs:colour/frame0002.png");
}

TEST_F(TextureReaderTest, MissingFilesAndBadArguments) {
    EXPECT_FALSE(reader.GetTexture("docs:empty", "frame%04d.png", 0, 30, false, 1));
    // A pass without files counts as finished at once, looping or not. Only the looping call still
    // returns a result, with the begin number 1.
    EXPECT_EQ(reader.GetLoopCount(), 1);
    auto looping = reader.GetTexture("docs:empty", "frame%04d.png", 0, 30, true, 1);
    ASSERT_TRUE(looping);
    EXPECT_EQ(looping->second, 1);
    EXPECT_EQ(reader.GetLoopCount(), 2);
    EXPECT_FALSE(reader.GetTexture("docs:colour", "frame%04d.png", 0, 0, true, 1));
    EXPECT_FALSE(reader.GetTexture("docs:colour", "frame%x.png", 0, 30, true, 1));
    EXPECT_TRUE(world.log().contains("fps must be above 0", engine::LogLevel::Error));
}

}  // namespace
}  // namespace zarvoroot
