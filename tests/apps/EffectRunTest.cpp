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

#include "SimBinary.h"
#include "apps/zarvoro-sim/EffectRunner.h"
#include "apps/zarvoro-sim/SimOptions.h"

namespace zarvoro_sim {
namespace {

namespace fs = std::filesystem;
using zarvoroot::Json;

std::vector<Json> jsonLines(const std::string& text) {
    std::vector<Json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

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
    EXPECT_EQ(options.profile, engine::Platform::Windows);
    std::ostringstream out;
    EffectRunner runner(options, out, false);
    ASSERT_TRUE(runner.run());
    const std::vector<Json> lines = jsonLines(out.str());
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], Json::parse(R"({"package": "docs:package.json", "loaded": true, "trees": 2})"));

    // The recording's lines in turn: faces come, person 1 opens the mouth, they go.
    std::set<size_t> faceCounts;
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
        faceCounts.insert(l["faces"].size());
        if (l["actions"] == Json::parse("[[4]]")) mouthOpen = &l;
    }
    EXPECT_EQ(faceCounts, (std::set<size_t>{0, 1, 2}));
    ASSERT_NE(mouthOpen, nullptr);
    const Json& face = (*mouthOpen)["faces"][0];
    ASSERT_EQ(face["rect"].size(), 4u);
    // Person 1's left edge, in either of the two frames that open the mouth.
    const double left = face["rect"][0].get<double>();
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
    ASSERT_EQ(lines.size(), 121u);
    int withFaces = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        ASSERT_TRUE(lines[i].contains("faces") && lines[i].contains("actions")) << i;
        EXPECT_EQ(lines[i]["trees"].size(), 2u) << i;
        if (!lines[i]["faces"].empty()) ++withFaces;
    }
    EXPECT_GT(withFaces, 0);
}

TEST(EffectRunTest, BadRecordingAndPackageFoldersAreRefused) {
    const fs::path empty = fs::temp_directory_path() / ("zarvoro-effect-run-" + std::to_string(::getpid()));
    fs::create_directories(empty);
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
        EXPECT_EQ(status, 2) << c.args;
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
    EXPECT_EQ(runBinaryErrors("--entry sound").first, 2);
    fs::remove_all(empty);
}

TEST(EffectRunTest, AnAndroidRunHasNoRecordingAndAPackageThatFailsMakesTheRunFail) {
    std::ostringstream out;
    EffectRunner android(effectOptions({"--profile", "android", "--frames", "2", "--size", "72x128"}), out,
                         false);
    ASSERT_TRUE(android.run());
    const std::vector<Json> lines = jsonLines(out.str());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[2]["faces"].empty());
    EXPECT_EQ(lines[2]["trees"].size(), 2u);

    const fs::path broken = fs::temp_directory_path() / ("zarvoro-effect-pkg-" + std::to_string(::getpid()));
    fs::create_directories(broken);
    std::ofstream(broken / "package.json") << R"({"trees": ["nowhere.json"]})";
    std::ostringstream failed;
    EffectRunner runner(effectOptions({"--package", broken.string(), "--frames", "1"}), failed, false);
    EXPECT_FALSE(runner.run());
    EXPECT_EQ(jsonLines(failed.str())[1]["loaded"], false);
    fs::remove_all(broken);
}

// A package folder of the test's own, with copies of the test package's files.
class EffectFolderTest : public ::testing::Test {
  protected:
    EffectFolderTest()
        : dir_(fs::temp_directory_path() / ("zarvoro-effect-folder-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_ / "package");
        for (const char* file : {"package.json", "ears.json", "breath.json"})
            fs::copy_file(fs::path(ZARVORO_TEST_DATA) / "effect" / file, dir_ / "package" / file);
        fs::copy(fs::path(ZARVORO_TEST_DATA) / "effect" / "noise", dir_ / "recording");
    }
    ~EffectFolderTest() override { fs::remove_all(dir_); }
    fs::path package() const { return dir_ / "package"; }
    fs::path recording() const { return dir_ / "recording"; }
    // The exit status and standard error of a run over these folders.
    std::pair<int, std::string> run() const {
        return runCommand("timeout 120 " + std::string(ZARVORO_SIM_BINARY) + " --entry effect --frames 8 " +
                          "--size 72x128 --package " + package().string() + " --replay " +
                          recording().string() + " 2>&1 >/dev/null");
    }

  private:
    fs::path dir_;
};

TEST_F(EffectFolderTest, AGivenPackageThatLoadsLogsNoFailure) {
    auto [status, errors] = run();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(errors.find("package not found"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("face effect:"), std::string::npos) << errors;
}

// A link in the package folder is not followed out of it: the tree it stands for is not read.
TEST_F(EffectFolderTest, ALinkOutOfThePackageFolderIsNotRead) {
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

    fs::remove(package() / "breath.json");
    fs::copy_file(fs::path(ZARVORO_TEST_DATA) / "effect" / "breath.json", package() / "breath.json");
    std::tie(status, errors) = run();
    EXPECT_EQ(status, 0) << errors;
    EXPECT_NE(errors.find("output0002.png: not a regular file"), std::string::npos) << errors;
    const size_t link = errors.find("path leaves its scheme's folder through a link: comm:documents/noise/");
    ASSERT_NE(link, std::string::npos) << errors;
    EXPECT_NE(errors.substr(link, errors.find('\n', link) - link).find("/output0003.png"), std::string::npos)
        << errors;
}

}  // namespace
}  // namespace zarvoro_sim
