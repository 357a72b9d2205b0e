// The runner's effect entry: the effect entry frame over the replayed recording and the test package.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "SimBinary.h"
#include "apps/zarvoro-sim/EffectRunner.h"
#include "apps/zarvoro-sim/SimOptions.h"
#include "apps/zarvoro-sim/SimScript.h"

namespace zarvoro_sim {
namespace {

namespace fs = std::filesystem;
using zarvoroot::Json;

// Takes the output of an in-process runner or of the binary. A line that is not JSON makes
// Json::parse throw, so the tests also fail on stray text in standard output.
std::vector<Json> jsonLines(const std::string& text) {
    std::vector<Json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

// Puts --entry effect in front, so a test lists only the options it is about. EXPECT_TRUE does not
// stop the function, so default options are returned when parsing failed and the error has been
// recorded.
SimOptions effectOptions(const std::vector<std::string>& args) {
    std::string error;
    std::vector<std::string> all = {"--entry", "effect"};
    all.insert(all.end(), args.begin(), args.end());
    auto options = parseOptions(all, error);
    EXPECT_TRUE(options) << error;
    return options.value_or(SimOptions{});
}

TEST(EffectRunTest, TheReplayedRecordingDrivesTheTestPackageFrameByFrame) {
    const SimOptions options =
        effectOptions({"--frames", "12", "--dt", "0.0333333333333333", "--size", "72x128"});
    // No --profile is given, so this is the effect entry's default.
    EXPECT_EQ(options.profile, engine::Platform::Windows);
    std::ostringstream out;
    EffectRunner runner(options, {}, out, false);
    ASSERT_TRUE(runner.run());
    const std::vector<Json> lines = jsonLines(out.str());
    // One line for the package and twelve for the frames, so lines[i] belongs to frame i.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], Json::parse(R"({"package": "docs:package.json", "loaded": true, "trees": 2})"));

    // The recording's lines in turn: faces come, person 1 opens the mouth, they go.
    std::set<size_t> faceCounts;
    // Points into lines, which is const, so the pointer stays valid after the loop; when several
    // frames match, the last one is kept.
    const Json* mouthOpen = nullptr;
    for (size_t i = 1; i < lines.size(); ++i) {
        const Json& l = lines[i];
        EXPECT_EQ(l["frame"], static_cast<int64_t>(i));
        EXPECT_TRUE(l["loaded"].get<bool>());
        EXPECT_EQ(l["trees"].size(), 2u);
        for (const Json& status : l["trees"]) EXPECT_TRUE(status.is_string());
        // The package's two post effects run every frame, the lower order number first.
        EXPECT_EQ(l["posteffects"], Json::parse(R"([
            {"script": "comm:script/quorinutility/posteffect/invert", "order": 100},
            {"script": "comm:script/quorinutility/posteffect/facelift/pfacelifting", "order": 200}])"))
            << i;
        // The set drops repeats, so the check after the loop asks that frames with no, one and two
        // faces were seen, and none with more.
        faceCounts.insert(l["faces"].size());
        if (l["actions"] == Json::parse("[[4]]")) mouthOpen = &l;
    }
    EXPECT_EQ(faceCounts, (std::set<size_t>{0, 1, 2}));
    ASSERT_NE(mouthOpen, nullptr);
    const Json& face = (*mouthOpen)["faces"][0];
    ASSERT_EQ(face["rect"].size(), 4u);
    // Person 1's left edge, in either of the two frames that open the mouth.
    const double left = face["rect"][0].get<double>();
    // Columns 0 to 720 of the picture map to -1 to 1: 240 becomes 240 / 720 * 2 - 1 = -0.333 and
    // 260 becomes -0.278. Which of the two frames was kept does not matter, so either value
    // passes.
    EXPECT_TRUE(std::abs(left - (240.0 / 720 * 2 - 1)) < 1e-6 ||
                std::abs(left - (260.0 / 720 * 2 - 1)) < 1e-6)
        << left;
    EXPECT_EQ(face["rotation"], Json::parse("[0, 0, 8]"));
}

TEST(EffectRunTest, TheBinaryPrintsDetectionsAndStatusesEveryFrame) {
    // A small window: the replay and the package are those of the default run.
    auto [status, text] = runBinary("--entry effect --frames 120 --size 72x128");
    ASSERT_EQ(status, 0);
    const std::vector<Json> lines = jsonLines(text);
    // One package line and 120 frame lines.
    ASSERT_EQ(lines.size(), 121u);
    int withFaces = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        ASSERT_TRUE(lines[i].contains("faces") && lines[i].contains("actions")) << i;
        EXPECT_EQ(lines[i]["trees"].size(), 2u) << i;
        // The recording also has frames without a face, so it is enough that some frame shows one.
        if (!lines[i]["faces"].empty()) ++withFaces;
    }
    EXPECT_GT(withFaces, 0);
}

TEST(EffectRunTest, BadRecordingAndPackageFoldersAreRefused) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const fs::path empty = fs::temp_directory_path() / ("zarvoro-effect-run-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    // A folder that does not exist and one that exists but is empty have different messages, so
    // both are tried for each option; the last case leaves the value out.
    struct Case {
        std::string args, error;
    } cases[] = {
        {"--replay /nonexistent/rec", "--replay /nonexistent/rec: no such folder"},
        {"--replay " + empty.string(), "the folder holds no point.txt"},
        {"--package /nonexistent/pkg", "--package /nonexistent/pkg: no such folder"},
        {"--package " + empty.string(), "the folder holds no package.json"},
        {"--replay", "--replay needs a value"},
    };
    for (const Case& c : cases) {
        auto [status, errors] = runBinaryErrors("--entry effect --frames 1 " + c.args);
        // Status 2 stands for input that was refused; a package folder that is accepted but has a
        // tree that cannot be read gives 1 in the EffectFolderTest tests.
        EXPECT_EQ(status, 2) << c.args;
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
    EXPECT_EQ(runBinaryErrors("--entry sound").first, 2);
    fs::remove_all(empty);
}

TEST(EffectRunTest, AnAndroidRunHasNoRecordingAndAPackageThatFailsMakesTheRunFail) {
    std::ostringstream out;
    EffectRunner android(effectOptions({"--profile", "android", "--frames", "2", "--size", "72x128"}), {},
                         out, false);
    ASSERT_TRUE(android.run());
    const std::vector<Json> lines = jsonLines(out.str());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[2]["faces"].empty());
    // Both trees are still there although nothing is replayed: the package does not depend on the
    // recording.
    EXPECT_EQ(lines[2]["trees"].size(), 2u);

    const fs::path broken = fs::temp_directory_path() / ("zarvoro-effect-pkg-" + std::to_string(::getpid()));
    fs::create_directories(broken);
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the runner opens it.
    std::ofstream(broken / "package.json") << R"({"trees": ["nowhere.json"]})";
    std::ostringstream failed;
    EffectRunner runner(effectOptions({"--package", broken.string(), "--frames", "1"}), {}, failed, false);
    EXPECT_FALSE(runner.run());
    // The frame is printed even though the package failed to load; index 1 is the line of frame 1.
    EXPECT_EQ(jsonLines(failed.str())[1]["loaded"], false);
    fs::remove_all(broken);
}

// The game's options mean nothing to the effect frame, and the effect's folders nothing to the game.
TEST(EffectRunTest, OptionsOfTheOtherEntryAreRefused) {
    // The first two cases give the same options in both orders, so the refusal must not depend on
    // whether --entry has been read before the option. The last two go the other way, with the
    // game as the default entry and as the named one.
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--entry", "effect", "--level", "level.json"}, "--level is an option of the game entry"},
        {{"--level", "level.json", "--entry", "effect"}, "--level is an option of the game entry"},
        {{"--entry", "effect", "--board"}, "--board is an option of the game entry"},
        {{"--entry", "effect", "--autoplay"}, "--autoplay is an option of the game entry"},
        {{"--entry", "effect", "--dump-scene"}, "--dump-scene is an option of the game entry"},
        {{"--entry", "effect", "--dump-screen"}, "--dump-screen is an option of the game entry"},
        {{"--entry", "effect", "--screen", "headless"}, "--screen is an option of the game entry"},
        {{"--entry", "effect", "--debug"}, "--debug is an option of the game entry"},
        {{"--replay", "rec"}, "--replay is an option of the effect entry; the game entry cannot use it"},
        {{"--entry", "game", "--package", "pkg"}, "--package is an option of the effect entry"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseOptions(c.args, error)) << c.args[1];
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    // The options shared with the game and the effect's own two are accepted together. No files
    // are made for these names, as parsing is expected to take them unopened.
    EXPECT_TRUE(parseOptions({"--entry", "effect", "--script", "s", "--assets", "a", "--snapshot", "1:f.png",
                              "--replay", "r", "--package", "p"},
                             error))
        << error;

    // The level file does not exist either, yet the message is about the option: the entry check
    // comes before the file is looked for.
    auto [status, errors] = runBinaryErrors("--entry effect --frames 1 --level /nonexistent/level.json");
    EXPECT_EQ(status, 2);
    EXPECT_NE(
        errors.find("zarvoro-sim: --level is an option of the game entry; the effect entry cannot use it"),
        std::string::npos)
        << errors;
}

TEST(EffectRunTest, UnusableScriptAndAssetFilesEndTheRunWithTwo) {
    const fs::path dir = fs::temp_directory_path() / ("zarvoro-effect-files-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Writes a file and returns its path, so a case can name the file in the same expression that
    // creates it. The stream is closed before the binary starts.
    auto file = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    // The pause and OnData lines are well-formed events, refused because this entry takes touches
    // only, while bad.jsonl breaks off in the middle of its JSON. The error texts are fragments,
    // searched for anywhere in standard error.
    struct Case {
        std::string args, error;
    } cases[] = {
        {"--script /nonexistent/events.jsonl", "zarvoro-sim: script /nonexistent/events.jsonl: "},
        {"--script " + file("bad.jsonl", "{\"at\":1,\"touch\":"), "script line 1: not JSON"},
        {"--script " + file("pause.jsonl", "{\"at\":1,\"touch\":[0,10,10]}\n{\"at\":3,\"pause\":true}"),
         "the effect entry takes only touch events, not the pause event at frame 3"},
        {"--script " + file("data.jsonl", "{\"at\":2,\"OnData\":\"x\"}"), "not the OnData event at frame 2"},
        {"--assets /nonexistent/assets.json", "zarvoro-sim: --assets /nonexistent/assets.json: no such file"},
        {"--assets " + file("list.json", "[1, 2]"), "list.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        auto [status, errors] = runBinaryErrors("--entry effect --frames 1 --size 72x128 " + c.args);
        EXPECT_EQ(status, 2) << c.args;
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
    fs::remove_all(dir);
}

TEST(EffectRunTest, TheScriptsTouchesReachTheFrameAndTheCatalogueIsTheEngines) {
    std::string error;
    // The run below has 4 frames, so the press in frame 2 and the move and release in frame 3 are
    // delivered, while the press in frame 9 is not and must be reported instead.
    auto events = parseScript(R"({"at":2,"touch":[0,36,64]}
{"at":3,"touch":[1,40,64]}
{"at":3,"touch":[2,40,64]}
{"at":9,"touch":[0,36,64]})",
                              error);
    ASSERT_TRUE(events) << error;
    const fs::path assets =
        fs::temp_directory_path() / ("zarvoro-effect-assets-" + std::to_string(::getpid()) + ".json");
    std::ofstream(assets) << R"({"pictures": {"docs:listed.png": [3, 4]}})";
    std::ostringstream out;
    EffectRunner runner(effectOptions({"--frames", "4", "--size", "72x128", "--assets", assets.string()}),
                        *events, out, false);
    ASSERT_TRUE(runner.run());
    EXPECT_TRUE(runner.failure().empty());
    fs::remove(assets);
    // The denoise effect starts on: the one press turned it off, the move and the release left it so.
    EXPECT_EQ(runner.frame()->denoiseEffect()->turnUp, 0);
    EXPECT_TRUE(runner.world().log().contains("turn off the denoise node"));
    // Switching off, on and off again would also end with turnUp at 0, so the log must not hold a
    // switch back on.
    EXPECT_FALSE(runner.world().log().contains("turn on the denoise node"));
    EXPECT_TRUE(runner.world().log().contains("script event at frame 9 not reached: the run has 4 frames",
                                              engine::LogLevel::Warning));
    const engine::Vec2* listed = runner.world().resources().catalogue().picture("docs:listed.png");
    // The assets file is already deleted here, so the size comes from the catalogue in memory. The
    // ASSERT guards the dereference that follows.
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(*listed, engine::Vec2(3, 4));
}

TEST(EffectRunTest, ASnapshotAfterTheLastFrameIsWarnedOfAndOneThatFailsEndsTheRunWithTwo) {
    const fs::path shot =
        fs::temp_directory_path() / ("zarvoro-effect-shot-" + std::to_string(::getpid()) + ".png");
    // Both snapshots name one file. The one at frame 2 falls on the last frame and is written; the
    // one at frame 7 is not reached, which earns a warning and leaves the status at 0.
    auto [status, errors] =
        runBinaryErrors("--entry effect --frames 2 --size 72x128 --snapshot 2:" + shot.string() +
                        " --snapshot 7:" + shot.string());
    EXPECT_EQ(status, 0) << errors;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_NE(errors.find("--snapshot at frame 7 not drawn: the run ended at frame 2"), std::string::npos)
        << errors;
    // The snapshot that was drawn must not be named in a warning.
    EXPECT_EQ(errors.find("--snapshot at frame 2 not drawn"), std::string::npos) << errors;

    // Before the first frame the camera has drawn nothing to write.
    std::tie(status, errors) =
        runBinaryErrors("--entry effect --frames 1 --size 72x128 --snapshot 0:" + shot.string());
    // A snapshot that is due but cannot be written fails the run, unlike one whose frame did not
    // come.
    EXPECT_EQ(status, 2);
    EXPECT_NE(
        errors.find("zarvoro-sim: --snapshot " + shot.string() + ": the main camera has drawn no picture"),
        std::string::npos)
        << errors;
    fs::remove(shot);
}

// A package folder of the test's own, with copies of the test package's files.
class EffectFolderTest : public ::testing::Test {
  protected:
    // Works on copies, so the tests can delete and replace files without touching the shared test
    // data. fs::copy without the recursive option takes the files directly in noise and no
    // subfolders.
    EffectFolderTest() {
        fs::create_directories(dir_ / "package");
        for (const char* file : {"package.json", "ears.json", "breath.json"})
            fs::copy_file(fs::path(ZARVORO_TEST_DATA) / "effect" / file, dir_ / "package" / file);
        fs::copy(fs::path(ZARVORO_TEST_DATA) / "effect" / "noise", dir_ / "recording");
    }
    fs::path package() const { return dir_ / "package"; }
    fs::path recording() const { return dir_ / "recording"; }
    // The exit status and standard error of a run over these folders.
    std::pair<int, std::string> run() const {
        // The redirections apply from left to right: standard error goes to the captured pipe
        // first, then standard output is dropped, so the returned text is the errors alone. The
        // timeout ends a run that hangs on a file, so the test fails instead of waiting for ever.
        return runCommand("timeout 120 " + std::string(ZARVORO_SIM_BINARY) + " --entry effect --frames 8 " +
                          "--size 72x128 --package " + package().string() + " --replay " +
                          recording().string() + " 2>&1 >/dev/null");
    }

  private:
    // Must be declared before dir_, which is bound to its path when the members are initialised.
    ScratchFolder scratch_{"effect-folder"};
    const fs::path& dir_ = scratch_.path();
};

// Runs the unchanged copies, so a failure in the tests below can be put down to the files they
// replace.
TEST_F(EffectFolderTest, AGivenPackageThatLoadsLogsNoFailure) {
    auto [status, errors] = run();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(errors.find("package not found"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("face effect:"), std::string::npos) << errors;
}

// A link in the package folder is not followed out of it: the tree it stands for is not read.
TEST_F(EffectFolderTest, ALinkOutOfThePackageFolderIsNotRead) {
    // The link leads to the same file the package copy was made from, so the contents are good and
    // only the place it points to can cause the refusal. The copy is removed first because
    // create_symlink fails on an existing name.
    fs::remove(package() / "ears.json");
    fs::create_symlink(fs::path(ZARVORO_TEST_DATA) / "effect" / "ears.json", package() / "ears.json");
    auto [status, errors] = run();
    EXPECT_EQ(status, 1);
    EXPECT_NE(errors.find("path leaves its scheme's folder through a link: docs:ears.json"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("face effect: tree not found: docs:ears.json"), std::string::npos) << errors;
}

// Trees and recording frames that are devices or pipes are refused at once, never waited on.
TEST_F(EffectFolderTest, PipesAndDevicesInThePackageOrRecordingAreRefused) {
    // Nothing writes to these pipes, so opening one for plain blocking reading would wait without
    // end, and /dev/zero can be read for ever.
    fs::remove(package() / "breath.json");
    ASSERT_EQ(::mkfifo((package() / "breath.json").c_str(), 0600), 0);
    fs::remove(recording() / "output0002.png");
    ASSERT_EQ(::mkfifo((recording() / "output0002.png").c_str(), 0600), 0);
    fs::remove(recording() / "output0003.png");
    fs::create_symlink("/dev/zero", recording() / "output0003.png");
    auto [status, errors] = run();
    EXPECT_EQ(status, 1);
    EXPECT_NE(errors.find("file not read: docs:breath.json: not a regular file"), std::string::npos)
        << errors;

    // With the tree restored, only the recording is still bad. Frames that cannot be read are
    // logged and the run succeeds, whereas the unreadable tree failed it above. The pipe has to go
    // first, as copy_file does not overwrite by default.
    fs::remove(package() / "breath.json");
    fs::copy_file(fs::path(ZARVORO_TEST_DATA) / "effect" / "breath.json", package() / "breath.json");
    std::tie(status, errors) = run();
    EXPECT_EQ(status, 0) << errors;
    EXPECT_NE(errors.find("output0002.png: not a regular file"), std::string::npos) << errors;
    // The message is cut out up to the end of its line and searched for the file name, so a
    // mention of output0003.png on another line does not count. The ASSERT after it keeps npos out
    // of substr, which would throw.
    const size_t link = errors.find("path leaves its scheme's folder through a link: comm:documents/noise/");
    ASSERT_NE(link, std::string::npos) << errors;
    EXPECT_NE(errors.substr(link, errors.find('\n', link) - link).find("/output0003.png"), std::string::npos)
        << errors;
}

}  // namespace
}  // namespace zarvoro_sim
