/*
 * Tests the parsers that turn recorded point files into faces, actions and body values, from
 * single numbers up to whole files. ParseLine works on numbers, ParseText on the text of a line,
 * and PaserFile reads a file and sends one callback per line through a service registry. Those
 * callbacks are queued and arrive only when the world's services settle, so the file tests settle
 * before they look at results. The helpers at the top build lines in the layouts the parsers
 * expect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/engine/World.h"
#include "platform/engine/services/Service.h"
#include "zarvoroot/common/script/videodecet/PointFileReader.h"
#include "zarvoroot/common/script/videodecet/paserservice_action.h"
#include "zarvoroot/common/script/videodecet/paserservice_body.h"
#include "zarvoroot/common/script/videodecet/paserservice_point.h"

namespace zarvoroot {
namespace {

const engine::Vec2 kVideo{720, 1280};

// One action-format face group: landmarks at (i, i), angles, rectangle, face action and hand.
std::vector<double> actionFace(double faceAction, bool hand, double left = 100) {
    // A group holds 227 values: 212 for the 106 landmarks, 8 for angles, rectangle and face
    // action, and 7 for the hand. The rectangle is left, top, right, bottom, so the default runs
    // from (100, 200) to (300, 400). The hand part ends with its centre and id; a missing hand is
    // six times -1 and id 0.
    std::vector<double> v;
    for (int i = 0; i < 106; ++i) v.insert(v.end(), {double(i), double(i)});
    v.insert(v.end(), {1, 2, 3, left, 200, left + 200, 400, faceAction});
    if (hand)
        v.insert(v.end(), {10, 20, 30, 40, 20, 30, 4096});
    else
        v.insert(v.end(), {-1, -1, -1, -1, -1, -1, 0});
    return v;
}

// Joins the leading values and the groups. An action line has one leading value, so two faces make
// 1 + 2 * 227 = 455 numbers.
std::vector<double> line(std::vector<double> head, std::initializer_list<std::vector<double>> groups) {
    for (const auto& g : groups) head.insert(head.end(), g.begin(), g.end());
    return head;
}

TEST(paserserviceTest, KeyPointCounts) {
    // Each point takes two numbers, so these counts fix the group sizes: 106 points are 212
    // numbers and 14 points are 28.
    EXPECT_EQ(paserservice_action::GetKeyPointCount(), 106);
    EXPECT_EQ(paserservice_point::GetKeyPointCount(), 106);
    EXPECT_EQ(paserservice_body::GetKeyPointCount(), 14);
}

TEST(paserserviceTest, AnActionLineWithoutActionOrHandGivesOneFace) {
    const ParsedLine parsed = paserservice_action::ParseLine(line({7}, {actionFace(0, false)}), kVideo);
    ASSERT_EQ(parsed.faces.size(), 1u);
    // A face action of 0 and a hand id of 0 both mean none, so neither may appear as an action
    // with id 0.
    EXPECT_TRUE(parsed.actions.empty());
    const faceinfo& face = parsed.faces[0];
    EXPECT_EQ(face.PixelKeypoint.size(), 106u);
    EXPECT_EQ(face.Keypoint.size(), 106u);
    // The last landmark is the one that would be wrong if the group were cut one value too early
    // or too late.
    EXPECT_EQ(face.PixelKeypoint[105], engine::Vec2(105, 105));
    EXPECT_EQ(face.GetRotation(), engine::Vec3(1, 2, 3));
    EXPECT_NEAR(face.GetRect()->left, 100.0 / 720 * 2 - 1, 1e-6);
}

TEST(paserserviceTest, AFaceActionIsCentredOnTheFaceRectangle) {
    const ParsedLine parsed = paserservice_action::ParseLine(line({0}, {actionFace(2, false)}), kVideo);
    ASSERT_EQ(parsed.actions.size(), 1u);
    const actioninfo& a = parsed.actions[0];
    EXPECT_EQ(a.GetActionID(), 2);
    // The centre is the middle of the pixel rectangle: (100 + 300) / 2 = 200 and (200 + 400) / 2 =
    // 300.
    const engine::Vec2 centre = pixelToNdc(200, 300, 720, 1280);
    EXPECT_EQ(a.GetCenter(), centre);
    // The lower edge at pixel 400 becomes 1 - 400 / 1280 * 2 = 0.375, because y points up after
    // the conversion.
    EXPECT_NEAR(a.GetRect()->bottom, 1 - 400.0 / 1280 * 2, 1e-6);
}

TEST(paserserviceTest, TwoFacesGiveEachFacesActionThenItsHand) {
    const ParsedLine parsed =
        paserservice_action::ParseLine(line({0}, {actionFace(2, true), actionFace(4, true, 300)}), kVideo);
    ASSERT_EQ(parsed.faces.size(), 2u);
    std::vector<double> ids;
    for (const auto& a : parsed.actions) ids.push_back(a.GetActionID());
    // The actions form one flat list without a face index, so their order is the only link to the
    // faces: face action, then hand, face by face.
    EXPECT_EQ(ids, (std::vector<double>{2, 4096, 4, 4096}));
    // The hand brings its own centre (20, 30) and does not take that of the face rectangle.
    EXPECT_EQ(parsed.actions[1].GetCenter(), pixelToNdc(20, 30, 720, 1280));
    EXPECT_NEAR(parsed.actions[2].GetRect()->left, 300.0 / 720 * 2 - 1, 1e-6);
}

TEST(paserserviceTest, IncompleteGroupsAndShortLinesGiveNothing) {
    std::vector<double> partial = line({0}, {actionFace(2, true)});
    // The 200 extra values are fewer than the 227 of a group, so they are dropped and the complete
    // face before them is kept.
    partial.resize(partial.size() + 200, 5);
    EXPECT_EQ(paserservice_action::ParseLine(partial, kVideo).faces.size(), 1u);
    // An empty line and one with only the leading value must both be accepted without reading past
    // the end.
    for (const std::vector<double>& shortLine : {std::vector<double>{}, std::vector<double>{3}}) {
        EXPECT_TRUE(paserservice_action::ParseLine(shortLine, kVideo).faces.empty());
        EXPECT_TRUE(paserservice_point::ParseLine(shortLine, kVideo).faces.empty());
        EXPECT_TRUE(paserservice_body::ParseLine(shortLine).values.empty());
    }
}

TEST(paserserviceTest, ADetailedLineGivesLandmarksExtraLandmarksAndOcclusion) {
    std::vector<double> v{1, 12, 30};
    // After three leading values, a detailed face takes 596: 212 for 106 landmarks, 268 for 134
    // extra landmarks, and 116 more, of which 106 become blocking.
    for (int i = 0; i < 596; ++i) v.push_back(i < 212 ? 100 : i < 480 ? -1 : 1);
    const ParsedLine parsed = paserservice_point::ParseLine(v, kVideo);
    ASSERT_EQ(parsed.faces.size(), 1u);
    const faceinfo& face = parsed.faces[0];
    EXPECT_EQ(face.Keypoint.size(), 106u);
    EXPECT_EQ(face.Extended.size(), 134u);
    EXPECT_EQ(face.blocking.size(), 106u);
    // Extra landmarks given as -1 are converted like other pixels and not left out: -1 / 720 * 2 -
    // 1 = -1 - 2 / 720.
    EXPECT_NEAR(face.Extended[0].x, -1 - 2.0 / 720, 1e-6);
    EXPECT_TRUE(parsed.actions.empty());
}

TEST(paserserviceTest, ABodyLineDropsItsLastValue) {
    std::vector<double> v(29);
    for (int i = 0; i < 29; ++i) v[i] = i;
    const ParsedLine parsed = paserservice_body::ParseLine(v);
    // Of 29 values the first 28 stay as they are, two for each of the 14 points.
    EXPECT_EQ(parsed.values, std::vector<double>(v.begin(), v.end() - 1));
}

TEST(paserserviceTest, LinesSplitOnAnyWhitespaceAndRefuseBadTokens) {
    // An empty text is a valid line with no numbers, while one bad token refuses the whole line. A
    // comma does not serve as decimal point or separator, and a sign needs digits directly after
    // it.
    struct Case {
        const char* text;
        std::optional<std::vector<double>> values;
    } cases[] = {
        {"1 2.5 -1", std::vector<double>{1, 2.5, -1}},
        {"  1\t2  3\r", std::vector<double>{1, 2, 3}},
        {"+4 1e2", std::vector<double>{4, 100}},
        {"", std::vector<double>{}},
        {"1 x 3", std::nullopt},
        {"1 2,5", std::nullopt},
        {"1 - 2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(pointfile::numbers(c.text), c.values) << c.text;
}

std::string text(const std::vector<double>& values, const std::string& gap = " ") {
    std::ostringstream out;
    // 17 significant digits are enough for a double to survive being written and read back, so the
    // exact comparisons later do not fail through rounding.
    out.precision(17);
    for (size_t i = 0; i < values.size(); ++i) out << (i ? gap : "") << values[i];
    return out.str();
}

void expectSameFaces(const std::vector<faceinfo>& got, const std::vector<faceinfo>& want,
                     const std::string& at) {
    // ASSERT leaves only this function, and stopping here keeps the loop from indexing past the
    // end of the shorter list. The caller carries on with its next check.
    ASSERT_EQ(got.size(), want.size()) << at;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].size, want[i].size) << at;
        EXPECT_EQ(got[i].Keypoint, want[i].Keypoint) << at;
        EXPECT_EQ(got[i].PixelKeypoint, want[i].PixelKeypoint) << at;
        EXPECT_EQ(got[i].Extended, want[i].Extended) << at;
        EXPECT_EQ(got[i].blocking, want[i].blocking) << at;
        EXPECT_EQ(got[i].picthrollyaw, want[i].picthrollyaw) << at;
        // Both must agree on having a rectangle before either is dereferenced below.
        ASSERT_EQ(got[i].rect.has_value(), want[i].rect.has_value()) << at;
        if (got[i].rect) {
            EXPECT_EQ(got[i].rect->left, want[i].rect->left) << at;
            EXPECT_EQ(got[i].rect->bottom, want[i].rect->bottom) << at;
        }
    }
}

// A line cut into faces as it is read gives what its numbers give, split first; a token that is not a
// number anywhere in it, after complete faces too, leaves nothing of the line.
TEST(paserserviceTest, ALineAsItIsReadGivesWhatItsNumbersGive) {
    std::vector<double> detailed{1, 12, 30};
    // Two complete faces and 7 values over, so the incomplete rest has to be dropped when reading
    // directly from text as well.
    for (int i = 0; i < 2 * 596 + 7; ++i) detailed.push_back(i < 212 ? 100 + i : i < 480 ? -1 : 0.5);
    std::vector<double> partial = line({0}, {actionFace(2, true), actionFace(0, false, 300)});
    partial.resize(partial.size() + 200, 5);
    const std::string twoFaces = text(line({9}, {actionFace(2, true), actionFace(4, true, 300)}));
    // The bad tokens stand before the faces and after them, because a parser that cuts faces while
    // reading has already built some when it meets a late one.
    const std::vector<std::string> lines = {
        "",
        "3",
        "\t \r",
        text(line({7}, {actionFace(0, false)})),
        twoFaces,
        text(partial, " \t "),
        "+" + text(line({1}, {actionFace(1, true)})) + "\r",
        text(detailed),
        text(std::vector<double>(29, 7)),
        twoFaces + " 1 x",
        "x " + twoFaces,
        twoFaces + " 1,5",
    };
    for (const std::string& t : lines) {
        const std::string at = t.substr(0, 40);
        const std::optional<std::vector<double>> values = pointfile::numbers(t);
        const std::optional<ParsedLine> action = paserservice_action::ParseText(t, kVideo);
        const std::optional<ParsedLine> point = paserservice_point::ParseText(t, kVideo);
        const std::optional<ParsedLine> body = paserservice_body::ParseText(t);
        // The three parsers must refuse exactly the lines that the plain number split refuses,
        // whatever their own layout is.
        ASSERT_EQ(action.has_value(), values.has_value()) << at;
        ASSERT_EQ(point.has_value(), values.has_value()) << at;
        ASSERT_EQ(body.has_value(), values.has_value()) << at;
        // A refused line has no numbers to compare with, and all three results are known to be
        // empty at this point.
        if (!values) continue;
        const ParsedLine wantAction = paserservice_action::ParseLine(*values, kVideo);
        expectSameFaces(action->faces, wantAction.faces, at);
        ASSERT_EQ(action->actions.size(), wantAction.actions.size()) << at;
        for (size_t i = 0; i < action->actions.size(); ++i) {
            EXPECT_EQ(action->actions[i].GetActionID(), wantAction.actions[i].GetActionID()) << at;
            EXPECT_EQ(action->actions[i].GetCenter(), wantAction.actions[i].GetCenter()) << at;
        }
        expectSameFaces(point->faces, paserservice_point::ParseLine(*values, kVideo).faces, at);
        EXPECT_EQ(body->values, paserservice_body::ParseLine(*values).values) << at;
    }
    // The table reaches every kind of line: faces, actions, detailed faces and body values.
    EXPECT_EQ(paserservice_action::ParseText(twoFaces, kVideo)->actions.size(), 4u);
    EXPECT_EQ(paserservice_point::ParseText(text(detailed), kVideo)->faces.size(), 2u);
}

// Receives the lines through a service-callback registry, as the replay detectors do.
class Collector {
  public:
    // Registers one callback for faces with actions and another for body values, so one type can
    // serve both kinds of parser. Both callbacks capture this, so the object has to stay where it
    // is and live until the deliveries are done.
    explicit Collector(ServiceCallbackRegistry& registry) {
        auto [a, i] = registry.RegisterCallback(
            serviceCallback([this](std::vector<faceinfo> faces, std::vector<actioninfo> actions) {
                lines.push_back({std::move(faces), std::move(actions), {}});
            }));
        agent = a;
        index = i;
        auto [b, j] = registry.RegisterCallback(serviceCallback([this](std::vector<double> values) {
            lines.push_back({{}, {}, std::move(values)});
        }));
        bodyAgent = b;
        bodyIndex = j;
    }
    CallbackAgent agent, bodyAgent;
    int64_t index = 0, bodyIndex = 0;
    std::vector<ParsedLine> lines;
};

TEST(paserserviceTest, TheRecordedFilesCallBackOncePerLineInOrderThroughTheRegistry) {
    engine::World world;
    ServiceCallbackRegistry registry(world.newAgent());
    const std::string data = std::string(ZARVORO_TEST_DATA) + "/videodecet/";
    // The two collectors share a registry; the index each one got at registration sends the lines
    // to the right one.
    Collector action(registry), body(registry);
    std::vector<size_t> pointFaces;
    auto [pointAgent, pointIndex] = registry.RegisterCallback(
        serviceCallback([&](std::vector<faceinfo> faces) { pointFaces.push_back(faces.size()); }));
    EXPECT_TRUE(paserservice_action::PaserFile(action.agent, action.index, kVideo, data + "action.txt"));
    EXPECT_TRUE(paserservice_point::PaserFile(pointAgent, pointIndex, kVideo, data + "point.txt"));
    EXPECT_TRUE(
        paserservice_body::PaserFile(body.bodyAgent, body.bodyIndex, {1080, 1920}, data + "body.txt"));
    // PaserFile has already returned true, yet nothing has arrived: its callbacks wait for settle.
    EXPECT_TRUE(action.lines.empty());
    world.services().settle();
    ASSERT_EQ(action.lines.size(), 3u);
    EXPECT_EQ(action.lines[0].faces.size(), 1u);
    EXPECT_EQ(action.lines[1].faces.size(), 2u);
    EXPECT_EQ(action.lines[1].actions.size(), 3u);
    // A line without faces still calls back, so the number of callbacks equals the number of lines
    // and a replay keeps its timing.
    EXPECT_TRUE(action.lines[2].faces.empty());
    EXPECT_EQ(pointFaces, (std::vector<size_t>{1, 2}));
    ASSERT_EQ(body.lines.size(), 3u);
    EXPECT_EQ(body.lines[2].values.size(), 28u);
    // A value of 560 lies far outside -1 to 1, so body values are passed on as written and not
    // converted to the video size.
    EXPECT_EQ(body.lines[2].values[0], 560);
}

TEST(paserserviceTest, ABadTokenEmptiesItsLineAndAMissingFileCallsNothing) {
    engine::World world;
    const std::string path = (world.folder() / "points.txt").string();
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before it is parsed. The carriage returns must count as whitespace and not spoil the last
    // number.
    std::ofstream(path) << "0 1 2\r\n9 oops\r\n4 5 6\r\n";
    ServiceCallbackRegistry registry(world.newAgent());
    Collector body(registry);
    EXPECT_TRUE(paserservice_body::PaserFile(body.bodyAgent, body.bodyIndex, kVideo, path));
    world.services().settle();
    ASSERT_EQ(body.lines.size(), 3u);
    // The body parser drops the last value of each line, so 0 1 2 arrives as 0 1.
    EXPECT_EQ(body.lines[0].values, (std::vector<double>{0, 1}));
    // The valid 9 before the bad token is discarded too, but the line still calls back and the
    // following line keeps its place.
    EXPECT_TRUE(body.lines[1].values.empty());
    EXPECT_EQ(body.lines[2].values, (std::vector<double>{4, 5}));
    EXPECT_TRUE(world.log().contains("line 2 holds a value that is not a number", engine::LogLevel::Warning));

    Collector none(registry);
    // A missing file gives false and an error, whereas a bad line gives only a warning and leaves
    // the result true.
    EXPECT_FALSE(paserservice_action::PaserFile(none.agent, none.index, kVideo, path + ".missing"));
    world.services().settle();
    EXPECT_TRUE(none.lines.empty());
    EXPECT_TRUE(world.log().contains("cannot be opened", engine::LogLevel::Error));
}

TEST(paserserviceTest, AFolderOrAPathThatCannotBeReadIsAnErrorBeforeAnyCallback) {
    engine::World world;
    ServiceCallbackRegistry registry(world.newAgent());
    std::filesystem::create_directories(world.folder() / "points");
    const std::string folder = (world.folder() / "points").string();
    using Parse = std::function<bool(Collector&, const std::string&)>;
    const std::vector<std::pair<const char*, Parse>> parsers = {
        {"action",
         [](Collector& c, const std::string& p) {
             return paserservice_action::PaserFile(c.agent, c.index, kVideo, p);
         }},
        {"point",
         [](Collector& c, const std::string& p) {
             return paserservice_point::PaserFile(c.agent, c.index, kVideo, p);
         }},
        {"body",
         [](Collector& c, const std::string& p) {
             return paserservice_body::PaserFile(c.bodyAgent, c.bodyIndex, kVideo, p);
         }},
    };
    // On some platforms a folder can be opened as a stream and fails only when read, so opening
    // alone does not tell it from a file. All three paths must end in the same error.
    for (const std::string& path : {folder, folder + "/", folder + "/missing.txt"}) {
        for (const auto& [name, parse] : parsers) {
            // The three parsers log the same message for a path, so without clearing, the entry of
            // one could satisfy the check of the next.
            world.log().clear();
            Collector none(registry);
            EXPECT_FALSE(parse(none, path)) << name << " " << path;
            // Settling gives a wrongly queued callback the chance to arrive before the list is
            // checked, and while the collector it would write to still exists.
            world.services().settle();
            EXPECT_TRUE(none.lines.empty()) << name << " " << path;
            EXPECT_TRUE(
                world.log().contains("point file:" + path + " cannot be opened", engine::LogLevel::Error))
                << name << " " << path;
        }
    }
}

// A file of more lines than are read: the lines up to the cap each call back, the rest are not read.
TEST(paserserviceTest, AFileIsReadUpToItsLineCap) {
    engine::World world;
    const std::string path = (world.folder() / "points.txt").string();
    const size_t cap = pointfile::kMaxLines;
    std::ofstream(path) << std::string(cap, '\n') << "1 2 3\n\n";
    ServiceCallbackRegistry registry(world.newAgent());
    size_t calls = 0;
    auto [agent, index] = registry.RegisterCallback(serviceCallback([&](std::vector<double>) { ++calls; }));
    EXPECT_TRUE(paserservice_body::PaserFile(agent, index, kVideo, path));
    world.services().settle();
    // Equality rules out both a lost line at the cap and one read beyond it.
    EXPECT_EQ(calls, cap);
    EXPECT_TRUE(world.log().contains(
        "point file:" + path + " holds more than " + std::to_string(cap) + " lines; the rest is not read",
        engine::LogLevel::Warning));
}

// The parser in its worker waits for the frame to take the lines it handed over, so few lines are
// ever queued for the frame, however long the file; they all arrive, in order, within one settle.
TEST(paserserviceTest, LinesWaitForTheFrameFewAtATime) {
    engine::World world;
    const std::string path = (world.folder() / "points.txt").string();
    // More than three times the limit makes the parser wait repeatedly, and the 5 extra lines
    // leave a last batch that is not full.
    const size_t inFlight = pointfile::kLinesInFlight, lines = 3 * inFlight + 5;
    {
        // The inner block closes the stream, so all lines are written before the worker opens the
        // file.
        std::ofstream out(path);
        // The 0 is there to be dropped as the last value, which leaves the line number as the only
        // value.
        for (size_t i = 0; i < lines; ++i) out << i << " 0\n";
    }
    ServiceCallbackRegistry registry(world.newAgent());
    std::vector<double> firsts;
    size_t mostQueued = 0;
    auto [agent, index] = registry.RegisterCallback(serviceCallback([&](std::vector<double> values) {
        firsts.push_back(values.at(0));
        // The queue is measured during each delivery, while the worker may be adding lines, and
        // only the highest count is kept.
        mostQueued = std::max(mostQueued, world.services().pendingDeliveries());
    }));
    engine::Service<PointFileParser> parser(world.services(), "videodecet.paserservice_body");
    // The parser runs in a worker because it waits for deliveries that settle makes here. The job
    // keeps its own copies of agent, index and path, so it does not depend on these locals.
    parser.post([agent = agent, index = index, path](PointFileParser&) {
        paserservice_body::PaserFile(agent, index, kVideo, path);
    });
    world.services().settle();
    ASSERT_EQ(firsts.size(), lines);
    // Each line number has to match its position, which shows that waiting neither loses nor
    // reorders lines.
    for (size_t i = 0; i < lines; ++i) ASSERT_EQ(firsts[i], double(i));
    EXPECT_LT(mostQueued, inFlight);
}

}  // namespace
}  // namespace zarvoroot
