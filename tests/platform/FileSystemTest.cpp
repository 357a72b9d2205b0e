#include "platform/engine/FileSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace engine {
namespace {

class FileSystemTest : public ::testing::Test {
  protected:
    World world;
    FileSystem& fs = world.files();
};

TEST_F(FileSystemTest, EachSchemeResolvesIntoItsOwnFolder) {
    for (const char* scheme : {"comm", "docs", "root"}) {
        auto p = fs.resolve(std::string(scheme) + ":a/b.txt");
        ASSERT_TRUE(p) << scheme;
        EXPECT_EQ(*p, world.folder() / scheme / "a" / "b.txt");
    }
}

TEST_F(FileSystemTest, PathsOutsideTheirFolderOrWithoutAKnownSchemeAreRefused) {
    for (const char* path : {"root:../docs/x.txt", "docs:a/../../x", "comm:/../etc/passwd", "root:..",
                             "nothing.txt", "web:x.txt"}) {
        EXPECT_FALSE(fs.resolve(path)) << path;
        EXPECT_FALSE(fs.write(path, "x")) << path;
        EXPECT_FALSE(fs.read(path)) << path;
        EXPECT_FALSE(fs.exists(path)) << path;
    }
    EXPECT_TRUE(fs.resolve("docs:a/../b.txt"));
    // A slash after the scheme stays inside the scheme's folder.
    EXPECT_EQ(fs.resolve("comm:/etc/passwd"), world.folder() / "comm" / "etc" / "passwd");
}

TEST_F(FileSystemTest, SpellingsOfOnePathNameOneFileAndCaseIsKept) {
    ASSERT_TRUE(fs.write("comm:documents/material/Lut.material", "x"));
    for (const char* path : {"comm:documents/material/Lut.material", "comm:/documents/material/Lut.material",
                             "comm:documents//material/Lut.material", "comm://documents/material//Lut.material"})
        EXPECT_EQ(fs.read(path), "x") << path;
    EXPECT_EQ(fs.resolve("comm:documents/material/lut.material"),
              world.folder() / "comm" / "documents" / "material" / "lut.material");
}

TEST_F(FileSystemTest, APathClimbingOutOfItsFolderIsLoggedAsAnError) {
    EXPECT_FALSE(fs.resolve("docs:lutpics/../../secret.png"));
    EXPECT_TRUE(world.log().contains("path leaves its scheme's folder: docs:lutpics/../../secret.png",
                                     engine::LogLevel::Error));
}

TEST_F(FileSystemTest, WriteReadExistsAndTimeStamp) {
    EXPECT_FALSE(fs.exists("root:text/1.png"));
    EXPECT_FALSE(fs.timeStamp("root:text/1.png"));
    ASSERT_TRUE(fs.write("root:text/1.png", "png"));
    EXPECT_TRUE(fs.exists("root:text/1.png"));
    EXPECT_TRUE(fs.isDirectory("root:text"));
    EXPECT_EQ(fs.read("root:text/1.png"), "png");
    EXPECT_TRUE(fs.timeStamp("root:text/1.png"));
    fs.setTimeStamp("root:text/1.png", 42);
    EXPECT_EQ(fs.timeStamp("root:text/1.png"), 42);
    ASSERT_TRUE(fs.write("root:text/1.png", "new"));
    EXPECT_NE(fs.timeStamp("root:text/1.png"), 42);
}

TEST_F(FileSystemTest, ListsByNameEnding) {
    fs.write("docs:levels/b.json", "{}");
    fs.write("docs:levels/a.json", "{}");
    fs.write("docs:levels/c.txt", "");
    EXPECT_EQ(fs.list("docs:levels", ".json"), (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_EQ(fs.list("docs:levels").size(), 3u);
    EXPECT_TRUE(fs.list("docs:none").empty());
}

}  // namespace
}  // namespace engine
