/*
 * Tests path helpers on top of the engine's virtual files, where a path may begin with a mount
 * name such as docs. The current platform decides whether a backslash separates folders, so
 * several tests switch to Windows halfway, after the checks for the default platform.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/filesystem.h"

using namespace zarvoroot;
namespace zfs = zarvoroot::filesystem;

namespace {

class FsHelpers : public ::testing::Test {
  protected:
    engine::World world;
};

TEST_F(FsHelpers, Dirname) {
    // The last component is cut and the slash before it kept; a trailing slash does not count as a
    // component of its own. Without a slash to cut at, the input comes back unchanged, and the
    // colon of a mount is no separator, so docs:x stays docs:x.
    const std::pair<const char*, const char*> cases[] = {
        {"a/b/c", "a/b/"},
        {"a/b/c/", "a/b/"},
        {"/a", "/"},
        {"/", "/"},
        {"a", "a"},
        {"a//b", "a//"},
        {"docs:x/y", "docs:x/"},
        {"docs:/x", "docs:/"},
        {"docs:x", "docs:x"},
        {"a\\b", "a\\b"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(zfs::dirname(in), out) << in;
}

TEST_F(FsHelpers, WindowsTurnsBackslashesIntoSlashes) {
    EXPECT_EQ(zfs::normalize("a\\b"), "a\\b");
    world.setPlatform(engine::Platform::Windows);
    EXPECT_EQ(zfs::normalize("a\\b\\c"), "a/b/c");
    EXPECT_EQ(zfs::dirname("a\\b\\c"), "a/b/");
    // With nothing to cut, the text is returned as it was given, backslash included, not in its
    // normalized form.
    EXPECT_EQ(zfs::dirname("a\\"), "a\\");
}

TEST_F(FsHelpers, AttributesAndExists) {
    ASSERT_TRUE(world.files().write("docs:d/f.txt", "abc"));
    EXPECT_EQ(zfs::attributes("docs:d/f.txt")->mode, "file");
    EXPECT_EQ(zfs::attributes("docs:d/f.txt")->size, 3);
    EXPECT_EQ(zfs::attributes("docs:d")->mode, "directory");
    EXPECT_TRUE(zfs::exists("docs:d/"));
    EXPECT_FALSE(zfs::exists("docs:nothing"));
    EXPECT_FALSE(zfs::exists("nowhere:d"));
    world.setPlatform(engine::Platform::Windows);
    EXPECT_TRUE(zfs::exists("docs:d\\"));
}

TEST_F(FsHelpers, AbsolutePathCreatesEveryLevel) {
    EXPECT_TRUE(zfs::rmkdir("docs:/x/y/z"));
    EXPECT_TRUE(world.files().isDirectory("docs:x"));
    EXPECT_TRUE(world.files().isDirectory("docs:x/y/z"));
    auto before = world.files().list("docs:x/y");
    // An existing folder counts as success and its contents are left alone.
    EXPECT_TRUE(zfs::rmkdir("docs:/x/y"));
    EXPECT_EQ(world.files().list("docs:x/y"), before);
}

TEST_F(FsHelpers, RelativePathCreatesEveryLevel) {
    EXPECT_TRUE(zfs::rmkdir("docs:p/q/r"));
    EXPECT_TRUE(world.files().isDirectory("docs:p/q/r"));
    EXPECT_TRUE(zfs::rmkdir("docs:single"));
    EXPECT_TRUE(world.files().isDirectory("docs:single"));
    world.setPlatform(engine::Platform::Windows);
    EXPECT_TRUE(zfs::rmkdir("docs:w\\v"));
    EXPECT_TRUE(world.files().isDirectory("docs:w/v"));
}

TEST_F(FsHelpers, FailuresNameEveryLevel) {
    auto root = zfs::rmkdir("nowhere:/a/b");
    EXPECT_FALSE(root);
    // Each level adds its own path as the error passes back up, so the innermost folder comes
    // first and the requested path last.
    EXPECT_EQ(root.error,
              "mkdir: unable to create root directory (creating nowhere:/a/) (creating nowhere:/a/b)");

    ASSERT_TRUE(world.files().write("docs:file", "x"));
    auto blocked = zfs::rmkdir("docs:file/sub");
    EXPECT_FALSE(blocked);
    // A plain file stands where a folder is needed, so creation fails, and the file is not turned
    // into a folder.
    EXPECT_NE(blocked.error.find(" (creating docs:file/sub)"), std::string::npos);
    EXPECT_FALSE(world.files().isDirectory("docs:file"));
}

}  // namespace
