/*
 * Exercises the world's file system, which turns a name such as docs:a/b.txt into a place on disk
 * and reads, writes, lists and stamps files there. A refusal shows as an empty or false answer,
 * and in many cases also as an error line in the world's log, which the tests match by its text.
 * Several tests lay out links, pipes and sockets on the disk directly, then check both the answer
 * and what the disk holds afterwards. Each test gets a World of its own, so mounts, files and log
 * lines do not carry over.
 */
#include "platform/engine/FileSystem.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

#include "platform/engine/World.h"

namespace engine {
namespace {

class FileSystemTest : public ::testing::Test {
  protected:
    World world;
    // Bound to a part of world, so it has to stay declared after it: members are initialised in
    // the order of their declaration.
    FileSystem& fs = world.files();
};

TEST_F(FileSystemTest, EachSchemeResolvesIntoItsOwnFolder) {
    for (const char* scheme : {"comm", "docs", "root"}) {
        auto p = fs.resolve(std::string(scheme) + ":a/b.txt");
        ASSERT_TRUE(p) << scheme;
        // Nothing has been written at this point, so resolving a name does not need the file to
        // exist.
        EXPECT_EQ(*p, world.folder() / scheme / "a" / "b.txt");
    }
}

TEST_F(FileSystemTest, PathsOutsideTheirFolderOrWithoutAKnownSchemeAreRefused) {
    // docs:a/../../x goes one folder in and two out, which ends beside docs. The slash in
    // comm:/../etc/passwd does not change the count. The last two names have no scheme or one that
    // is not known.
    for (const char* path : {"root:../docs/x.txt", "docs:a/../../x", "comm:/../etc/passwd", "root:..",
                             "nothing.txt", "web:x.txt"}) {
        EXPECT_FALSE(fs.resolve(path)) << path;
        EXPECT_FALSE(fs.write(path, "x")) << path;
        EXPECT_FALSE(fs.read(path)) << path;
        EXPECT_FALSE(fs.exists(path)) << path;
    }
    // A ".." is accepted as long as the result stays inside: a/../b.txt comes to docs/b.txt.
    EXPECT_TRUE(fs.resolve("docs:a/../b.txt"));
    // A slash after the scheme stays inside the scheme's folder.
    EXPECT_EQ(fs.resolve("comm:/etc/passwd"), world.folder() / "comm" / "etc" / "passwd");
}

TEST_F(FileSystemTest, SpellingsOfOnePathNameOneFileAndCaseIsKept) {
    // One write serves all four reads below, so a leading slash or a doubled one must come to the
    // same file.
    ASSERT_TRUE(fs.write("comm:documents/material/Lut.material", "x"));
    for (const char* path :
         {"comm:documents/material/Lut.material", "comm:/documents/material/Lut.material",
          "comm:documents//material/Lut.material", "comm://documents/material//Lut.material"})
        EXPECT_EQ(fs.read(path), "x") << path;
    // The resolved path is compared instead of a read, whose answer would depend on whether the
    // disk itself tells upper case from lower.
    EXPECT_EQ(fs.resolve("comm:documents/material/lut.material"),
              world.folder() / "comm" / "documents" / "material" / "lut.material");
}

TEST_F(FileSystemTest, APathClimbingOutOfItsFolderIsLoggedAsAnError) {
    // One folder in and two out ends one step above docs. The log line quotes the path as the
    // caller spelled it.
    EXPECT_FALSE(fs.resolve("docs:lutpics/../../secret.png"));
    EXPECT_TRUE(world.log().contains("path leaves its scheme's folder: docs:lutpics/../../secret.png",
                                     engine::LogLevel::Error));
}

TEST_F(FileSystemTest, WriteReadExistsAndTimeStamp) {
    EXPECT_FALSE(fs.exists("root:text/1.png"));
    // A missing file has no time stamp at all, rather than a stamp of zero.
    EXPECT_FALSE(fs.timeStamp("root:text/1.png"));
    ASSERT_TRUE(fs.write("root:text/1.png", "png"));
    EXPECT_TRUE(fs.exists("root:text/1.png"));
    // Nothing else makes the folder text, so the write must have made the missing parent.
    EXPECT_TRUE(fs.isDirectory("root:text"));
    EXPECT_EQ(fs.read("root:text/1.png"), "png");
    EXPECT_TRUE(fs.timeStamp("root:text/1.png"));
    // A known stamp makes the next write's effect visible even if both writes fall within the same
    // tick of the clock.
    fs.setTimeStamp("root:text/1.png", 42);
    EXPECT_EQ(fs.timeStamp("root:text/1.png"), 42);
    ASSERT_TRUE(fs.write("root:text/1.png", "new"));
    EXPECT_NE(fs.timeStamp("root:text/1.png"), 42);
}

TEST_F(FileSystemTest, ListsByNameEnding) {
    // b.json is written before a.json, yet the list below must come back sorted by name. The names
    // in it carry no folder.
    fs.write("docs:levels/b.json", "{}");
    fs.write("docs:levels/a.json", "{}");
    fs.write("docs:levels/c.txt", "");
    EXPECT_EQ(fs.list("docs:levels", ".json"), (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_EQ(fs.list("docs:levels").size(), 3u);
    // A folder that does not exist lists as empty; the caller cannot tell it from an empty folder
    // by this answer.
    EXPECT_TRUE(fs.list("docs:none").empty());
}

// Every file is read whole only when it is a regular file of a bounded size; a device or a pipe is
// refused at once, without waiting for it.
TEST_F(FileSystemTest, OnlyRegularFilesOfABoundedSizeAreRead) {
    const std::filesystem::path docs = world.folder() / "docs";
    // The files below are put on the disk without going through fs, so their folder has to be made
    // first.
    std::filesystem::create_directories(docs);
    // Opening a pipe for reading normally blocks until a writer comes. None does here, so a reader
    // that opened it in the plain way would hang the test.
    ASSERT_EQ(::mkfifo((docs / "pipe.json").c_str(), 0600), 0);
    std::ofstream(docs / "large.png").close();
    // resize_file sets the length without writing the content. One byte over the limit is refused,
    // while full.png below, exactly at the limit, must be read whole: the bound is inclusive.
    std::filesystem::resize_file(docs / "large.png", FileSystem::kMaxReadBytes + 1);
    std::ofstream(docs / "full.png").close();
    std::filesystem::resize_file(docs / "full.png", FileSystem::kMaxReadBytes);
    struct Case {
        const char* path;
        const char* error;  // empty: read
    } cases[] = {
        {"docs:pipe.json", "not a regular file (a folder, a device or a pipe)"},
        {"docs:large.png", "larger than 64 MiB"},
        {"docs:", "not a regular file (a folder, a device or a pipe)"},
        {"docs:full.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto text = fs.read(c.path);
        if (*c.error) {
            EXPECT_FALSE(text);
            EXPECT_TRUE(world.log().contains(std::string("file not read: ") + c.path + ": " + c.error,
                                             LogLevel::Error));
        } else {
            EXPECT_EQ(text.value_or("").size(), FileSystem::kMaxReadBytes);
        }
    }
    // A missing file also reads as nothing, but it is not logged as an error, unlike the refusals
    // above.
    EXPECT_FALSE(fs.read("docs:none.json"));
    EXPECT_FALSE(world.log().contains("file not read: docs:none.json", LogLevel::Error));

    std::string error;
    // /dev/zero has no end, so a limit on size alone would not describe it; it is refused for its
    // kind. This static call takes a disk path and hands the reason back in error instead of
    // logging it.
    EXPECT_FALSE(FileSystem::readDiskFile("/dev/zero", 1 << 20, error));
    EXPECT_EQ(error, "not a regular file (a folder, a device or a pipe)");
    EXPECT_EQ(FileSystem::readDiskFile(docs / "full.png", 100, error), std::nullopt);
    // The message names the limit that was passed in: 100 bytes here, 64 MiB for the default
    // above.
    EXPECT_EQ(error, "larger than 100 bytes");
}

// A link inside a scheme's folder is followed only as far as the folder reaches.
TEST_F(FileSystemTest, LinksLeadingOutOfTheirSchemesFolderAreRefused) {
    namespace stdfs = std::filesystem;
    // outside lies within the world's folder but beside docs, so it is foreign to the scheme and
    // still goes away with the world.
    const stdfs::path docs = world.folder() / "docs", outside = world.folder() / "outside";
    stdfs::create_directories(docs / "sub");
    stdfs::create_directories(outside);
    std::ofstream(outside / "secret.json") << "{}";
    std::ofstream(docs / "sub" / "own.json") << "own";
    stdfs::create_symlink(outside / "secret.json", docs / "tree.json");
    stdfs::create_symlink("/dev/zero", docs / "zero.png");
    stdfs::create_directory_symlink(outside, docs / "linked");
    // inside.json and alias stay within docs, so the reads at the end must follow them. Refusing
    // links altogether would fail there.
    stdfs::create_symlink(docs / "sub" / "own.json", docs / "inside.json");
    stdfs::create_directory_symlink(docs / "sub", docs / "alias");
    // linked/new.json does not exist yet, so the refusal has to come from the link on the way to
    // it, not from the final file.
    for (const char* path : {"docs:tree.json", "docs:zero.png", "docs:linked/secret.json", "docs:linked",
                             "docs:linked/new.json"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(fs.resolve(path));
        EXPECT_FALSE(fs.read(path));
        EXPECT_FALSE(fs.exists(path));
        EXPECT_TRUE(world.log().contains(
            std::string("path leaves its scheme's folder through a link: ") + path, LogLevel::Error));
    }
    EXPECT_FALSE(fs.write("docs:linked/new.json", "x"));
    // The answer false is not enough; the disk must show that no file was made behind the link.
    EXPECT_FALSE(stdfs::exists(outside / "new.json"));
    EXPECT_EQ(fs.read("docs:inside.json"), "own");
    EXPECT_EQ(fs.read("docs:alias/own.json"), "own");
}

// A write lands where its links really lead, the last part's and links to links included, also when
// nothing is there yet; one that would land outside its scheme's folder is refused and leaves nothing there.
TEST_F(FileSystemTest, AWriteNeverFollowsALinkOutOfItsSchemesFolder) {
    namespace stdfs = std::filesystem;
    const stdfs::path root = world.folder() / "root", outside = world.folder() / "outside";
    stdfs::create_directories(root / "sub");
    stdfs::create_directories(outside);
    std::ofstream(outside / "old.txt") << "old";
    // A relative target counts from the link's own folder, so this leads to outside/secret.txt.
    // That file does not exist, and a plain open for writing would create it there.
    stdfs::create_symlink("../outside/secret.txt", root / "dangling");
    stdfs::create_symlink("dangling", root / "hop");
    stdfs::create_symlink(outside / "absolute.txt", root / "absolute");
    stdfs::create_symlink("../outside/old.txt", root / "old");
    stdfs::create_symlink("../outside/newdir", root / "folder");
    stdfs::create_symlink("../outside", root / "up");
    // The two links point at each other, so following them never reaches a file. The write must
    // give up, and it reports the same message as for an escaping link.
    stdfs::create_symlink("loop2", root / "loop1");
    stdfs::create_symlink("loop1", root / "loop2");
    stdfs::create_symlink("sub/made.txt", root / "inside");
    stdfs::create_symlink("inside", root / "insidehop");
    // sub/deeper does not exist, so this write has to make a folder at the place the link leads
    // to.
    stdfs::create_symlink("sub/deeper/made.txt", root / "insidedeep");
    stdfs::create_directory_symlink("sub", root / "alias");
    struct Case {
        const char* path;
        stdfs::path lands;  // empty: refused
    } cases[] = {
        {"root:dangling", {}},
        {"root:hop", {}},
        {"root:absolute", {}},
        {"root:old", {}},
        {"root:folder/sub/new.txt", {}},
        {"root:up/newdir/new.txt", {}},
        {"root:loop1", {}},
        {"root:inside", root / "sub" / "made.txt"},
        {"root:insidehop", root / "sub" / "made.txt"},
        {"root:insidedeep", root / "sub" / "deeper" / "made.txt"},
        {"root:alias/new/file.txt", root / "sub" / "new" / "file.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared for each case, so that a line from an earlier path cannot satisfy the check
        // below.
        world.log().clear();
        // The path itself is the content, which shows which case wrote a file. inside and
        // insidehop both land in sub/made.txt, so the second must replace the first one's text.
        EXPECT_EQ(fs.write(c.path, c.path), !c.lands.empty());
        if (c.lands.empty()) {
            EXPECT_TRUE(world.log().contains(
                std::string("path leaves its scheme's folder through a link: ") + c.path, LogLevel::Error));
        } else {
            std::ifstream in(c.lands);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.path);
        }
    }
    std::vector<std::string> left;
    for (const auto& entry : stdfs::recursive_directory_iterator(outside))
        left.push_back(entry.path().lexically_relative(outside).generic_string());
    // Listed recursively, so a folder left behind, such as newdir, would show up as well as a
    // file.
    EXPECT_EQ(left, std::vector<std::string>{"old.txt"});
    std::ifstream old(outside / "old.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
    // is_symlink looks at the link itself: the refused write must not have put a regular file in
    // its place.
    EXPECT_TRUE(stdfs::is_symlink(root / "dangling"));
}

// A write to a pipe, a socket, a device or a folder is refused at once and leaves it as it was. Each write
// runs on a thread of its own: one that still waits after a few seconds fails the case, and a reader
// opened then lets it go.
TEST_F(FileSystemTest, AWriteToSomethingThatIsNoRegularFileIsRefusedWithoutWaiting) {
    namespace stdfs = std::filesystem;
    const stdfs::path root = world.folder() / "root";
    stdfs::create_directories(root / "folder");
    // Opening a pipe for writing blocks while nobody has it open for reading, which is the wait
    // this test looks for.
    ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0600), 0);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (root / "socket").string();
    // sun_path is a short fixed array, and a long temporary folder could overflow it. The strict
    // comparison leaves room for the ending zero, which the zeroed address already holds.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // bind creates the socket's file on disk; no listen is needed for that.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The machine's null device, reached through a folder mounted inside the scheme.
    fs.mount("root:dev", "/dev");
    struct Case {
        const char* path;
        stdfs::path disk;
        stdfs::file_type kind;
    } cases[] = {
        {"root:fifo", root / "fifo", stdfs::file_type::fifo},
        {"root:socket", root / "socket", stdfs::file_type::socket},
        {"root:folder", root / "folder", stdfs::file_type::directory},
        {"root:dev/null", "/dev/null", stdfs::file_type::character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        world.log().clear();
        // The future from std::async waits for its thread when it is destroyed, so a stuck write
        // has to be released before this pass of the loop ends.
        auto written = std::async(std::launch::async, [&] { return fs.write(c.path, "data"); });
        const bool waited = written.wait_for(std::chrono::seconds(5)) == std::future_status::timeout;
        EXPECT_FALSE(waited);
        if (waited) {
            // With O_NONBLOCK this open returns at once, and having a reader lets a writer stuck
            // on the pipe go on.
            const int reader = ::open(c.disk.c_str(), O_RDONLY | O_NONBLOCK);
            // The reader stays open until the write has returned; closing it earlier could raise
            // SIGPIPE in the writer.
            written.wait();
            if (reader >= 0) ::close(reader);
        }
        EXPECT_FALSE(written.get());
        EXPECT_TRUE(world.log().contains(std::string("file not written: ") + c.path +
                                             ": not a regular file (a folder, a device or a pipe)",
                                         LogLevel::Error));
        // The kind is checked because a write that replaced the pipe or socket by a new file would
        // also return without waiting.
        EXPECT_EQ(stdfs::symlink_status(c.disk).type(), c.kind);
    }
    ::close(listener);
    // Also rules out a file left inside the folder by the refused write.
    EXPECT_TRUE(stdfs::is_empty(root / "folder"));
}

// A folder mounted at a sub-folder of a scheme takes the paths under it, with links confined to it.
TEST_F(FileSystemTest, ASubFolderMountTakesThePathsBelowIt) {
    namespace stdfs = std::filesystem;
    const stdfs::path recording = world.folder() / "recording";
    stdfs::create_directories(recording);
    std::ofstream(recording / "point.txt") << "1 2";
    // The name is tidied like any other path: this mounts at comm:documents/noise. recording lies
    // outside comm, so point.txt can be read only through the mount.
    fs.mount("comm:/documents//noise/", recording);
    ASSERT_TRUE(fs.write("comm:documents/other.txt", "comm"));
    EXPECT_EQ(fs.read("comm:documents/noise/point.txt"), "1 2");
    EXPECT_EQ(fs.list("comm:documents/noise/"), (std::vector<std::string>{"point.txt"}));
    // The ".." is worked out before the mount is chosen, so this is comm's documents/other.txt and
    // not a step out of recording.
    EXPECT_EQ(fs.read("comm:documents/noise/../other.txt"), "comm");
    EXPECT_EQ(fs.resolve("comm:documents/noisy.txt"), world.folder() / "comm" / "documents" / "noisy.txt");
    // The target lies in comm, the same scheme, but outside the mounted folder, and that is enough
    // to refuse it.
    stdfs::create_symlink(world.folder() / "comm" / "documents" / "other.txt", recording / "back.txt");
    EXPECT_FALSE(fs.read("comm:documents/noise/back.txt"));
}

}  // namespace
}  // namespace engine
