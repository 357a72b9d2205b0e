/*
 * Tests the JSON file cache, the text conversions and the saving of objects. A load is served from
 * the cache as long as the file's time stamp equals the one seen when it was read, and the file
 * system's read counter tells a hit from a real read. The cache holds at most cachecount files and
 * drops them in the order of their first load, which loadQueue() exposes. Failed loads return
 * nullopt, log an error and leave neither an entry nor a queue place. The cache outlives each
 * test's World, so it has to be cleared around every test.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/zarvojson.h"

using namespace zarvoroot;
using namespace zarvoroot::zarvojson;

namespace {

class JsonCache : public ::testing::Test {
  protected:
    // Without this, a path and stamp reused by a later test would be answered with the earlier
    // test's content, as the cache does not belong to the World.
    void SetUp() override { clearCache(); }
    void TearDown() override { clearCache(); }
    std::string file(int i) { return "docs:cfg/f" + std::to_string(i) + ".json"; }
    // The stamp is set after the write so that the chosen value is the one that stands. A failed
    // ASSERT here leaves only this helper, not the calling test.
    void put(const std::string& path, const std::string& text, int64_t stamp = 1) {
        ASSERT_TRUE(world.files().write(path, text));
        world.files().setTimeStamp(path, stamp);
    }
    size_t reads(const std::string& path) { return world.files().readCount(path); }
    engine::World world;
};

TEST_F(JsonCache, HitsReadOnceAndHandOutIndependentCopies) {
    put("docs:a.json", R"({"list":[1,2],"name":"x"})");
    auto first = LaodJsonFile("docs:a.json");
    // Both spellings of the loader share one cache, so this call finds the entry made by the other
    // and the read count stays 1.
    auto second = LoadJsonFile("docs:a.json");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(reads("docs:a.json"), 1u);
    (*first)["list"][0] = 99;
    (*first)["extra"] = true;
    EXPECT_EQ(*second, Json::parse(R"({"list":[1,2],"name":"x"})"));
    // The edits to the first result must reach neither the second result nor the cached value; a
    // shared object would show 99 and "extra" here.
    EXPECT_EQ(*LaodJsonFile("docs:a.json"), *second);
    EXPECT_EQ(reads("docs:a.json"), 1u);
}

TEST_F(JsonCache, ReloadsWhenTheTimeStampChanges) {
    put("docs:a.json", R"({"v":1})", 100);
    EXPECT_EQ(*LaodJsonFile("docs:a.json"), Json::parse(R"({"v":1})"));
    put("docs:a.json", R"({"v":2})", 100);
    // New text under an unchanged stamp is not noticed: only stamps are compared, so the old value
    // is still served.
    EXPECT_EQ(*LaodJsonFile("docs:a.json"), Json::parse(R"({"v":1})"));
    // A stamp that went back from 100 to 50 also forces a read. The test is for a different stamp,
    // not a newer one.
    world.files().setTimeStamp("docs:a.json", 50);
    EXPECT_EQ(*LaodJsonFile("docs:a.json"), Json::parse(R"({"v":2})"));
    EXPECT_EQ(reads("docs:a.json"), 2u);
    // Reloading does not queue the path a second time.
    EXPECT_EQ(loadQueue(), std::vector<std::string>{"docs:a.json"});
}

TEST_F(JsonCache, TwentyFirstFileEvictsTheFirst) {
    for (int i = 1; i <= 21; ++i) put(file(i), "[" + std::to_string(i) + "]");
    for (int i = 1; i <= 21; ++i) ASSERT_TRUE(LaodJsonFile(file(i)));
    EXPECT_FALSE(isCached(file(1)));
    EXPECT_TRUE(isCached(file(2)));
    EXPECT_EQ(loadQueue().size(), cachecount);

    // Loading file 1 again costs a second read and takes a place, which pushes out file 2, by now
    // the oldest.
    EXPECT_EQ(*LaodJsonFile(file(1)), Json::parse("[1]"));
    EXPECT_EQ(reads(file(1)), 2u);
    EXPECT_FALSE(isCached(file(2)));
    EXPECT_TRUE(isCached(file(3)));
}

TEST_F(JsonCache, AReloadedFileKeepsItsFirstQueuePlace) {
    put(file(0), "[0]", 1);
    LaodJsonFile(file(0));
    // The new stamp makes the next load a reload, yet the file stays at the front of the queue.
    // With files 1 to 19 the cache is exactly full, so file 20 evicts file 0 although it was
    // refreshed.
    world.files().setTimeStamp(file(0), 2);
    LaodJsonFile(file(0));
    for (int i = 1; i <= 19; ++i) {
        put(file(i), "[" + std::to_string(i) + "]");
        LaodJsonFile(file(i));
    }
    EXPECT_TRUE(isCached(file(0)));
    EXPECT_EQ(loadQueue().size(), cachecount);
    EXPECT_EQ(loadQueue().front(), file(0));
    put(file(20), "[20]");
    LaodJsonFile(file(20));
    EXPECT_FALSE(isCached(file(0)));
    EXPECT_TRUE(isCached(file(1)));
    EXPECT_EQ(reads(file(0)), 2u);
}

TEST_F(JsonCache, AStaleFileReadWithAFullCacheStaysCachedAndTheOldestStillLeavesFirst) {
    for (int i = 1; i <= 20; ++i) put(file(i), "[" + std::to_string(i) + "]", 1);
    for (int i = 1; i <= 20; ++i) ASSERT_TRUE(LaodJsonFile(file(i)));
    const std::vector<std::string> order = loadQueue();
    ASSERT_EQ(order.size(), cachecount);

    // A stale entry in a full cache is replaced in place. If the reload counted as a new file, it
    // would evict the front of the queue, which is this very file.
    put(file(1), "[100]", 2);
    EXPECT_EQ(*LaodJsonFile(file(1)), Json::parse("[100]"));
    EXPECT_TRUE(isCached(file(1)));
    EXPECT_EQ(loadQueue(), order);
    for (int i = 2; i <= 20; ++i) EXPECT_TRUE(isCached(file(i))) << i;
    EXPECT_EQ(*LaodJsonFile(file(1)), Json::parse("[100]"));
    // Two reads in all: the first load and the reload. The third load was a hit.
    EXPECT_EQ(reads(file(1)), 2u);

    put(file(21), "[21]");
    ASSERT_TRUE(LaodJsonFile(file(21)));
    EXPECT_FALSE(isCached(file(1)));
    EXPECT_TRUE(isCached(file(2)));
    EXPECT_EQ(loadQueue().front(), file(2));
    EXPECT_EQ(loadQueue().back(), file(21));
}

TEST_F(JsonCache, MissingFileIsAnErrorAndIsCheckedAgain) {
    EXPECT_EQ(LaodJsonFile("docs:none.json"), std::nullopt);
    EXPECT_TRUE(world.log().contains("json file:docs:none.json not exist", engine::LogLevel::Error));
    EXPECT_FALSE(isCached("docs:none.json"));
    EXPECT_TRUE(loadQueue().empty());
    // The earlier miss was not remembered, so the file is found as soon as it exists.
    put("docs:none.json", "{}");
    EXPECT_EQ(LaodJsonFile("docs:none.json"), Json::object());
}

TEST_F(JsonCache, MalformedFileIsAnErrorWithItsPathAndIsNotCached) {
    put("docs:bad.json", R"({"a":)");
    EXPECT_EQ(LaodJsonFile("docs:bad.json"), std::nullopt);
    EXPECT_TRUE(world.log().contains("docs:bad.json", engine::LogLevel::Error));
    EXPECT_FALSE(isCached("docs:bad.json"));
    EXPECT_TRUE(loadQueue().empty());
    EXPECT_EQ(LaodJsonFile("docs:bad.json"), std::nullopt);
    // Each attempt reads the file again, because a text that does not parse is never cached.
    EXPECT_EQ(reads("docs:bad.json"), 2u);
}

TEST_F(JsonCache, Texts) {
    EXPECT_EQ(LoadJsonString(std::nullopt), std::nullopt);
    // A valid JSON null counts as no value, the same answer as for absent text; only broken text
    // logs an error.
    EXPECT_EQ(LoadJsonString("null"), std::nullopt);
    EXPECT_EQ(LoadJsonString(R"({"a":[1]})"), Json::parse(R"({"a":[1]})"));
    EXPECT_EQ(LoadJsonString("{oops"), std::nullopt);
    EXPECT_TRUE(world.log().contains("json decode failed", engine::LogLevel::Error));

    EXPECT_EQ(StoreJsonString(Json()), std::nullopt);
    // A whole number loses its fraction, 60.0 becoming 60, an empty object stays {}, and the keys
    // keep their given order.
    EXPECT_EQ(StoreJsonString(Json::parse(R"({"s":60.0,"m":{}})")), R"({"s":60,"m":{}})");
}

TEST_F(JsonCache, SaveWritesAndReplaces) {
    EXPECT_TRUE(SaveJsonObject(Json::parse(R"({"a":1})"), "docs:out/save.json"));
    EXPECT_TRUE(SaveJsonObject(Json::parse(R"({"a":2})"), "docs:out/save.json"));
    EXPECT_EQ(world.files().read("docs:out/save.json"), R"({"a":2})");
    // The folder holds the saved file alone, so no temporary file is left beside it.
    EXPECT_EQ(world.files().list("docs:out"), std::vector<std::string>{"save.json"});
}

TEST_F(JsonCache, FailedSaveKeepsTheOldFile) {
    put("docs:keep.json", R"({"old":true})");
    // A folder occupying the temporary path makes the save fail before the target is touched.
    ASSERT_TRUE(world.files().makeDirectory("docs:keep.json.tmp"));
    SaveResult r = SaveJsonObject(Json::parse(R"({"new":true})"), "docs:keep.json");
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(world.files().read("docs:keep.json"), R"({"old":true})");

    ASSERT_TRUE(world.files().makeDirectory("docs:dir.json"));
    // The folder is given content so that the save cannot put its file in the folder's place; the
    // temporary file must then be gone as well.
    ASSERT_TRUE(world.files().write("docs:dir.json/inside", "x"));
    EXPECT_FALSE(SaveJsonObject(Json::object(), "docs:dir.json"));
    EXPECT_FALSE(world.files().exists("docs:dir.json.tmp"));

    EXPECT_FALSE(SaveJsonObject(Json::object(), "nowhere:x.json"));
    // The save itself logs nothing; the file system says why it did not write onto the folder.
    ASSERT_EQ(world.log().lines().size(), 1u);
    EXPECT_TRUE(world.log().contains(
        "file not written: docs:keep.json.tmp: not a regular file (a folder, a device or a pipe)",
        engine::LogLevel::Error));
}

}  // namespace
