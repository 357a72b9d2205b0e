/*
 * Turns the command line into `SimOptions` and a level file into the message that starts a game.
 * `parseOptions` walks the arguments once from left to right, then checks the options it saw
 * against the chosen entry. `levelStartMessage` tests the nesting of the text before parsing it
 * and wraps a bare level description. Both return nothing and set `error` at the first problem.
 */
#include "apps/zarvoro-sim/SimOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoro_sim {

namespace {

// The deepest nesting of a level description that the start message around it keeps readable.
constexpr size_t kWrappedLevelDepth = zarvoroot::json::maxDepth - 2;

// Accepts the text when `strtoll` consumes it to the end, so "12" passes and "12x" does not.
// `errno` is cleared first because the function sets it on failure but does not reset it on
// success. `out` changes on success alone.
bool wholeNumber(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

bool realNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // `strtod` also reads "inf" and "nan", which the finite test refuses.
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Options that only one entry can use: the game's host, board and screen, the effect's recording and
// package. The other entry refuses them rather than ignore them.
constexpr const char* kGameOptions[] = {"--level",       "--board",  "--autoplay", "--dump-scene",
                                        "--dump-screen", "--screen", "--debug"};
constexpr const char* kEffectOptions[] = {"--replay", "--package"};

// The array size is deduced, so the option lists can grow without a count to maintain.
template <size_t N>
bool listed(const char* const (&options)[N], const std::string& option) {
    for (const char* o : options)
        if (option == o) return true;
    return false;
}

}  // namespace

const char* usage() {
    return "usage: zarvoro-sim [--frames N] [--dt SECONDS] [--size WxH] [--profile android|windows] "
           "[--debug] "
           "[--script FILE] [--level FILE] [--assets FILE] [--dump-screen] [--dump-scene] [--board] "
           "[--autoplay] [--screen game|headless] [--snapshot FRAME:FILE.png]... "
           "[--entry game|effect] [--replay DIR] [--package DIR]";
}

// When an option is repeated, the last value wins, except for `--snapshot`, which adds a picture
// each time. `--help` does not end the parsing, so a bad argument after it still fails.
std::optional<SimOptions> parseOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    bool profileGiven = false;
    // Holds option names without their values, since `value` moves the index past what it takes. A
    // file called "--board" given to `--script` is therefore not mistaken for the option.
    std::vector<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        given.push_back(a);
        // Takes the next argument whatever it looks like, even if it starts with dashes. `a` stays
        // bound to the option itself after the index moves, so messages name the right one.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        // A path given is never empty: an empty one would quietly mean none, or the default.
        auto path = [&](std::string& v, const char* kind) {
            if (!value(v)) return false;
            if (!v.empty()) return true;
            error = a + " needs a " + kind + ", not an empty text";
            return false;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--debug") {
            o.debug = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // "-3" is a valid whole number and is stored before the range test refuses it; the
            // half-filled options are then dropped with the return.
            if (!wholeNumber(v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of at least 0, not " + v;
                return std::nullopt;
            }
        } else if (a == "--dt") {
            if (!value(v)) return std::nullopt;
            if (!realNumber(v, o.dt) || o.dt <= 0 || o.dt > kMaxDt) {
                error = "--dt needs a number of seconds above 0 and at most 60, not " + v;
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            auto x = v.find('x');
            int64_t w = 0, h = 0;
            // Splits at the first "x": "640x480" gives 640 and 480, while "640x480x2" fails
            // because "480x2" is no number. The upper bound is tested on 64-bit values, so the
            // casts to `int` below cannot lose anything.
            if (x == std::string::npos || !wholeNumber(v.substr(0, x), w) ||
                !wholeNumber(v.substr(x + 1), h) || w <= 0 || h <= 0 || w > 100000 || h > 100000) {
                error = "--size needs WIDTHxHEIGHT in pixels, not " + v;
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--profile") {
            if (!value(v)) return std::nullopt;
            // Records that the profile was chosen, even if it equals the default, so that the
            // effect entry's own default does not replace it.
            profileGiven = true;
            if (v == "android")
                o.profile = engine::Platform::Android;
            else if (v == "windows")
                o.profile = engine::Platform::Windows;
            else {
                error = "--profile is android or windows, not " + v;
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!path(o.script, "file")) return std::nullopt;
        } else if (a == "--level") {
            if (!path(o.level, "file")) return std::nullopt;
        } else if (a == "--assets") {
            if (!path(o.assets, "file")) return std::nullopt;
        } else if (a == "--dump-screen") {
            o.dumpScreen = true;
        } else if (a == "--dump-scene") {
            o.dumpScene = true;
        } else if (a == "--snapshot") {
            if (!value(v)) return std::nullopt;
            SnapshotRequest shot;
            if (!parseSnapshot(v, shot, error)) return std::nullopt;
            o.snapshots.push_back(std::move(shot));
        } else if (a == "--board") {
            o.board = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            if (v == "headless")
                o.screen = SimOptions::Screen::Headless;
            else if (v == "game")
                o.screen = SimOptions::Screen::Game;
            else {
                error = "--screen is headless or game, not " + v;
                return std::nullopt;
            }
        } else if (a == "--entry") {
            if (!value(v)) return std::nullopt;
            if (v == "game")
                o.entry = SimOptions::Entry::Game;
            else if (v == "effect")
                o.entry = SimOptions::Entry::Effect;
            else {
                error = "--entry is game or effect, not " + v;
                return std::nullopt;
            }
        } else if (a == "--replay") {
            if (!path(o.replay, "folder")) return std::nullopt;
        } else if (a == "--package") {
            if (!path(o.package, "folder")) return std::nullopt;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    const bool effect = o.entry == SimOptions::Entry::Effect;
    // This waits until the loop is done because `--entry` may come after the options it rules out:
    // "--board --entry effect" is refused just like the reverse order.
    for (const std::string& a : given)
        if (effect ? listed(kGameOptions, a) : listed(kEffectOptions, a)) {
            error = a + " is an option of the " + (effect ? "game" : "effect") + " entry; the " +
                    (effect ? "effect" : "game") + " entry cannot use it";
            return std::nullopt;
        }
    // Effects are developed on Windows, against a recording.
    if (o.entry == SimOptions::Entry::Effect && !profileGiven) o.profile = engine::Platform::Windows;
    return o;
}

// Accepts either a complete message, recognised by its operation type key, or a bare level
// description, which it wraps.
std::optional<std::string> levelStartMessage(const std::string& text, std::string& error) {
    using zarvoroot::Json;
    namespace json = zarvoroot::json;
    auto tooDeep = [&](size_t limit) {
        error = "the level file nests deeper than " + std::to_string(limit) + " levels";
        return std::nullopt;
    };
    // Tested on the raw text, so the parser is not handed anything nested deeper than the limit.
    if (json::nestsDeeperThan(text, json::maxDepth)) return tooDeep(json::maxDepth);
    std::optional<Json> decoded = json::parse(text, "level file");
    // Valid JSON that is an array or a plain value is refused too, because the key lookup and the
    // wrapping below expect an object.
    if (!decoded || !decoded->is_object()) {
        error = "the level file holds no JSON object";
        return std::nullopt;
    }
    const Json& j = *decoded;
    namespace key = zarvoroot::GameConstants::jsonkey;
    // A complete message gains no levels, so it may use the full depth; it is written out again
    // from the parsed form, not copied from the text.
    if (j.contains(key::JSON_KEY_OPERATION_TYPE)) return json::dump(j);
    // The start message holds the description two levels down, and the game reads no deeper message.
    if (json::nestsDeeperThan(text, kWrappedLevelDepth)) return tooDeep(kWrappedLevelDepth);
    Json message = json::object();
    message[key::JSON_KEY_OPERATION_TYPE] = zarvoroot::GameConstants::optype::OPTYPE_START_GAME;
    // The description becomes the sole element of an array inside the message. That object and
    // that array are the two levels `kWrappedLevelDepth` sets aside, so a description nested
    // `maxDepth - 1` deep passes the first test and fails the second.
    message[key::JSON_KEY_OPERATION_INFO] = Json::array({j});
    return json::dump(message);
}

}  // namespace zarvoro_sim
