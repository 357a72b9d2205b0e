// Writes the benchmarks' figures as Markdown: the targets with the worst measured figure of each and
// whether it is met, then every benchmark. Reads the JSON files that the benchmark programs write with
// --benchmark_out_format=json.
// Usage: bench_report OUTPUT.md INPUT.json...  (the table also goes to standard output)
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// One benchmark's figures, with both times in microseconds whatever unit the file used. An empty
// error means that the run succeeded, and the other functions test it before they use a time.
struct Run {
    std::string program;
    std::string name;
    double realUs = 0;
    double cpuUs = 0;
    int64_t iterations = 0;
    std::string label;
    std::string error;
    bool manual = false;
    bool median = false;
    std::vector<std::pair<std::string, double>> counters;

    // A missing counter gives no value instead of 0, so that a run without it stays out of a
    // target and does not pass as a perfect figure.
    std::optional<double> counter(const std::string& key) const {
        for (const auto& [k, v] : counters)
            if (k == key) return v;
        return std::nullopt;
    }
};

// With 0 as the last position to try, rfind compares at the start of the string only and does not
// search the rest.
bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}
// The size test has to come first: with a suffix longer than the string, the unsigned subtraction
// would wrap around.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The name without the parts the library appends for the run's settings.
std::string bareName(const std::string& name) {
    std::string out;
    std::istringstream parts(name);
    // Splits at the slashes and joins the parts that stay.
    // BM_PointFile_DenseLine/999999/iterations:1 becomes BM_PointFile_DenseLine/999999, and a
    // trailing /manual_time goes the same way. The targets and the pairing of runs compare names
    // in this form.
    for (std::string part; std::getline(parts, part, '/');) {
        if (part == "manual_time" || startsWith(part, "iterations:") || startsWith(part, "min_time:"))
            continue;
        out += (out.empty() ? "" : "/") + part;
    }
    return out;
}

// A unit not listed here, such as us, leaves the value as it is. 2.5 ms gives 2500.
double toMicroseconds(double value, const std::string& unit) {
    if (unit == "ns") return value / 1000;
    if (unit == "ms") return value * 1000;
    if (unit == "s") return value * 1e6;
    return value;
}

// Values below 10 in size get the given count of significant digits; 0 and values from 10 up are
// written as whole numbers, whatever the digits. With three digits 3.14159 becomes 3.14, and
// 1234.56 becomes 1235 even when six are asked for.
std::string number(double v, int digits = 3) {
    char buf[64];
    if (v != 0 && std::abs(v) < 10)
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    else
        std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

// Milliseconds begin at 10,000 µs, not at 1,000, which keeps more digits for short times: 9,500
// stays 9500 µs, 12,300 becomes 12 ms and 2,500,000 becomes 2.5 s.
std::string duration(double us) {
    if (us >= 1e6) return number(us / 1e6) + " s";
    if (us >= 1e4) return number(us / 1e3) + " ms";
    return number(us) + " µs";
}

// The fields every run has; the rest are counters.
const std::set<std::string> kStandardFields = {"name",
                                               "family_index",
                                               "per_family_instance_index",
                                               "run_name",
                                               "run_type",
                                               "repetitions",
                                               "repetition_index",
                                               "threads",
                                               "iterations",
                                               "real_time",
                                               "cpu_time",
                                               "time_unit",
                                               "label",
                                               "error_occurred",
                                               "error_message",
                                               "aggregate_name",
                                               "aggregate_unit"};

// The library writes a figure it cannot compute (the spread of repeated runs of a counter that is
// zero throughout) as a bare NaN or Infinity, which JSON lacks; those become null.
std::string withoutNonNumbers(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Tells whether the scan is inside a JSON string. Text there is copied untouched, so a label
    // that contains the word NaN keeps it.
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            out += ch;
            // A backslash and the character after it are copied as a pair; otherwise an escaped
            // quote would seem to end the string.
            if (ch == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (ch == '"')
                inString = false;
            continue;
        }
        if (ch == '"') inString = true;
        bool replaced = false;
        // The form with the minus sign needs its own entry: replacing just the word after the sign
        // would leave -null, which is not JSON either.
        for (const char* word : {"-Infinity", "Infinity", "NaN"}) {
            if (text.compare(i, std::char_traits<char>::length(word), word) == 0) {
                out += "null";
                // The loop's own increment takes the last step, so this one stops at the word's
                // final character.
                i += std::char_traits<char>::length(word) - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += ch;
    }
    return out;
}

// Reads one file's runs and, if context is still null, takes the context from it. A file that
// cannot be opened gives an empty text, fails to parse and ends like a malformed one: a message
// and no runs, and the caller goes on to the next file.
std::vector<Run> readRuns(const std::string& path, json& context) {
    std::vector<Run> runs;
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value
    // that the next line tests.
    json doc = json::parse(withoutNonNumbers(text.str()), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        std::cerr << "bench_report: " << path << " is not a benchmark JSON file\n";
        return runs;
    }
    // The first file that has a context supplies the machine's details for the whole report; later
    // ones do not replace it.
    if (context.is_null() && doc.contains("context")) context = doc["context"];
    std::string program = doc.value("context", json::object()).value("executable", path);
    // Without a slash the search gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    program = program.substr(program.find_last_of('/') + 1);
    for (const json& b : doc.value("benchmarks", json::array())) {
        // Repeated runs give their median; single runs their one figure.
        const std::string type = b.value("run_type", "iteration");
        const bool median = type == "aggregate" && b.value("aggregate_name", "") == "median";
        // Drops the other aggregates, such as the mean and the standard deviation.
        if (type != "iteration" && !median) continue;
        Run r;
        r.program = program;
        // The run name is preferred because the library adds the aggregate's name to the plain
        // one, as in _median. With that ending, a median would match neither the targets' name
        // endings nor its partner on the other screen.
        r.name = b.value("run_name", b.value("name", ""));
        r.median = median;
        // Manual time: the CPU figure also holds the untimed set-up of each iteration.
        r.manual = endsWith(r.name, "/manual_time");
        // This has to follow the manual-time test, since it removes the very part that the test
        // looks for.
        r.name = bareName(r.name);
        const std::string unit = b.value("time_unit", "ns");
        r.realUs = toMicroseconds(b.value("real_time", 0.0), unit);
        r.cpuUs = toMicroseconds(b.value("cpu_time", 0.0), unit);
        r.iterations = b.value("iterations", int64_t{0});
        r.label = b.value("label", "");
        // The fallback text keeps the error from being empty, as an empty one would make a failed
        // run look like a good one.
        if (b.value("error_occurred", false)) r.error = b.value("error_message", "error");
        // The library writes counters as fields beside the standard ones, so each numeric field
        // with an unknown name is taken as a counter. A NaN that was turned into null is not a
        // number and is left out here.
        for (const auto& [key, value] : b.items())
            if (!kStandardFields.count(key) && value.is_number())
                r.counters.emplace_back(key, value.get<double>());
        runs.push_back(r);
    }
    return runs;
}

// One row of the targets table. The comparison uses limit alone, in the same unit as the figure;
// limitText is just what the table prints, and show formats the worst figure.
struct Target {
    std::string what;
    std::string limitText;
    double limit;
    // The figure a run gives for this target, when the run belongs to it.
    std::function<std::optional<double>(const Run&)> figure;
    std::function<std::string(double)> show;
};

// A failed run gives no figure, so its time, which may be missing and read as 0, cannot enter a
// target.
std::optional<double> timeIf(const Run& r, bool belongs) {
    if (!belongs || !r.error.empty()) return std::nullopt;
    return r.realUs;
}

// The run's time over that of the run of the same problem by the reference, when the run is one of ours.
std::optional<double> ratioTo(const Run& r, const std::vector<Run>& runs, const std::string& ours,
                              const std::string& reference) {
    // The reference's name is made by exchanging the prefix: BM_Dogleg/x is compared with
    // BM_CeresDogleg/x. The first good run of that name counts, and the test for a time above 0
    // guards the division. 30 µs against 40 µs gives 0.75; without a partner there is no figure.
    if (!startsWith(r.name, ours) || !r.error.empty()) return std::nullopt;
    const std::string other = reference + r.name.substr(ours.size());
    for (const Run& o : runs)
        if (o.name == other && o.error.empty() && o.realUs > 0) return r.realUs / o.realUs;
    return std::nullopt;
}

// Runs on the game's real screen end in "/game" or "_Game"; the other frame targets are the headless
// screen's.
bool onGameScreen(const Run& r) {
    return endsWith(r.name, "/game") || endsWith(r.name, "_Game");
}

// The list has to be built after all files are read, because the solver target looks up the
// partner of a run in runs. Its function keeps a reference to that vector, so the targets must not
// outlive it.
std::vector<Target> targets(const std::vector<Run>& runs) {
    return {
        {"Busiest frame of a move (whole system, one core)", "167 µs", 167,
         [](const Run& r) {
             // The frame runs are shared out among four targets by their endings: BM_Frame/a
             // counts here, BM_Frame/a/typical for the next target, BM_Frame/a/game for the
             // busiest frame on the real screen and BM_Frame/a/typical/game for the typical one
             // there.
             return timeIf(
                 r, startsWith(r.name, "BM_Frame/") && !endsWith(r.name, "/typical") && !onGameScreen(r));
         },
         duration},
        {"Typical frame during a move", "16.7 µs", 16.7,
         [](const Run& r) {
             // No test for the real screen is needed: a name that ends in /typical cannot end in
             // /game or _Game as well.
             return timeIf(r, startsWith(r.name, "BM_Frame/") && endsWith(r.name, "/typical"));
         },
         duration},
        {"Busiest frame of a move on the real screen (1% of a 16.7 ms frame)", "167 µs", 167,
         [](const Run& r) {
             return timeIf(
                 r, startsWith(r.name, "BM_Frame/") && !endsWith(r.name, "/typical/game") && onGameScreen(r));
         },
         duration},
        {"Typical frame of a move on the real screen (0.25% of a 16.7 ms frame)", "41.8 µs", 41.75,
         [](const Run& r) {
             // The limit is exactly 0.25% of 16,700 µs, or 41.75, and the text beside it is
             // rounded. A run of 41.78 µs therefore misses.
             return timeIf(r, startsWith(r.name, "BM_Frame/") && endsWith(r.name, "/typical/game"));
         },
         duration},
        {"Resolving a move, swipe to still board, frames' work only", "100 µs", 100,
         [](const Run& r) { return timeIf(r, startsWith(r.name, "BM_Move/") && !onGameScreen(r)); },
         duration},
        {"Move search on a 9x9 board", "20 µs", 20,
         [](const Run& r) { return timeIf(r, startsWith(r.name, "BM_MoveSearch")); }, duration},
        {"Resident memory after the 1000th game minus after the 10th", "4 pages", 4,
         [](const Run& r) {
             // The figure is a counter, not a time, so any program's run that reports it takes
             // part. Memory that shrank gives a negative value, which is within the limit.
             return r.error.empty() && !onGameScreen(r) ? r.counter("rss_growth_pages") : std::nullopt;
         },
         [](double pages) { return number(pages) + " pages"; }},
        {"Resident memory after the 2000th game minus after the 1000th", "4 pages", 4,
         [](const Run& r) {
             return r.error.empty() && !onGameScreen(r) ? r.counter("rss_growth_1000_to_2000_pages")
                                                        : std::nullopt;
         },
         [](double pages) { return number(pages) + " pages"; }},
        {"Resident memory on the real screen after the 2000th game minus after the 1000th", "4 pages", 4,
         [](const Run& r) {
             // The same counter as in the target above; the screen alone decides which of the two
             // a run belongs to.
             return r.error.empty() && onGameScreen(r) ? r.counter("rss_growth_1000_to_2000_pages")
                                                       : std::nullopt;
         },
         [](double pages) { return number(pages) + " pages"; }},
        {"Dog-leg solve, time over Ceres' dog-leg on the same problem", "1×", 1,
         [&runs](const Run& r) { return ratioTo(r, runs, "BM_Dogleg/", "BM_CeresDogleg/"); },
         [](double ratio) { return number(ratio) + "×"; }},
    };
}

// Six digits instead of three, so that small counters such as ratios keep more of their precision
// in the full table.
std::string countersText(const Run& r) {
    std::string out;
    for (const auto& [k, v] : r.counters) out += (out.empty() ? "" : ", ") + k + " " + number(v, 6);
    return out;
}

// A bare pipe would end the table cell, so a|b is written as a\|b. It is applied to labels, errors
// and counters, which can hold free text.
std::string cellText(std::string s) {
    std::string out;
    for (char c : s) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

}  // namespace

// Returns 2 for wrong usage, 1 when no input gave a run or the output cannot be written, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: bench_report OUTPUT.md INPUT.json...\n";
        return 2;
    }
    json context;
    std::vector<Run> runs;
    // The inputs start at the third argument; argv[1] is the output file.
    for (int i = 2; i < argc; ++i) {
        auto more = readRuns(argv[i], context);
        runs.insert(runs.end(), more.begin(), more.end());
    }
    if (runs.empty()) {
        std::cerr << "bench_report: no benchmark figures\n";
        return 1;
    }

    std::ostringstream md;
    md << "# Benchmarks\n\n";
    md << "Written by `scripts/bench.sh`";
    // Without a context in any input, the sentence goes on without the date and the machine.
    if (context.is_object()) {
        md << " on " << context.value("date", "?") << ": " << context.value("host_name", "?") << ", "
           << context.value("num_cpus", 0) << " CPUs at " << context.value("mhz_per_cpu", 0) << " MHz";
    }
    md << "; the default preset's build (RelWithDebInfo). Each program runs pinned to one core. Frame and "
          "move figures are the whole system: the stand-in "
          "engine's step, the main object, the game's logic and the headless screen, or, for names ending "
          "in `/game` or `_Game`, the game's real screen (`GameRenderController` and its widgets over the "
          "stand-in engine, animation lengths from the runner's asset catalogue), with the record of "
          "calls switched off as a host app's screen keeps none (only the run that names each "
          "frame's calls records them; its times are not used). On the real screen a move's length can "
          "differ by a few frames from game to game, so its frames are matched by number: the main object's "
          "frame time is the difference of two readings of the engine's clock, whose rounding grows as the "
          "clock runs on, and the widgets' animations that last a whole number of frames end in the frame "
          "where their summed times first reach their lengths, one frame earlier or later as that rounding "
          "falls. Frame, move, "
          "set-up, search and reshuffle "
          "times count only the timed "
          "work (manual "
          "timing); frames between a move's steps are not counted as waiting time. Solver figures are whole "
          "solves from the same start, ours and Ceres' (traditional dog-leg, dense QR) on the same residuals "
          "and Jacobians, with the iterations each took.\n\n";

    md << "## Targets\n\n| Target | Limit | Worst measured | Where | Met |\n| --- | --- | --- | --- | --- "
          "|\n";
    // Stays true until a measured target misses its limit. A target without a figure is shown as
    // not measured and does not change it.
    bool allMet = true;
    for (const Target& t : targets(runs)) {
        std::optional<double> worst;
        std::string where;
        for (const Run& r : runs) {
            auto v = t.figure(r);
            // The worst figure is the largest, since every target is an upper limit. Of equal
            // figures the first one read gives its name to the row.
            if (v && (!worst || *v > *worst)) {
                worst = v;
                where = r.name;
            }
        }
        if (!worst) {
            md << "| " << t.what << " | " << t.limitText << " | not measured | | — |\n";
            continue;
        }
        // The limit itself still counts as met: 167 passes a limit of 167.
        const bool met = *worst <= t.limit;
        allMet = allMet && met;
        md << "| " << t.what << " | " << t.limitText << " | " << t.show(*worst) << " | `" << where << "` | "
           << (met ? "yes" : "**no**") << " |\n";
    }

    // The headless and the real screen side by side, for each benchmark run on both.
    md << "\n## Headless and real screen\n\n| Benchmark | Headless | Real screen | Real screen's frame |\n"
          "| --- | --- | --- | --- |\n";
    for (const Run& r : runs) {
        // Each pair is looked up from its headless side, so runs on the real screen are passed
        // over here. A benchmark without a partner gets no row.
        if (!r.error.empty() || onGameScreen(r)) continue;
        for (const std::string& suffix : {std::string("/game"), std::string("_Game")}) {
            for (const Run& g : runs) {
                // BM_Frame/a pairs with BM_Frame/a/game, and BM_SetUp with BM_SetUp_Game. A
                // partner that failed still gets its row, with the reason in place of a time.
                if (g.name != r.name + suffix) continue;
                md << "| `" << r.name << "` | " << duration(r.realUs) << " | "
                   << (g.error.empty() ? duration(g.realUs) : "skipped: " + cellText(g.error)) << " | "
                   << cellText(g.label) << " |\n";
            }
        }
    }

    md << "\n## All figures\n\n| Program | Benchmark | Time | CPU | Iterations | Figures | Notes |\n"
          "| --- | --- | --- | --- | --- | --- | --- |\n";
    for (const Run& r : runs) {
        md << "| " << r.program << " | `" << r.name << "` | ";
        // A failed run keeps its row but gets dashes for its figures, so that it is seen to be
        // skipped.
        if (!r.error.empty()) {
            md << "— | — | — | | skipped: " << cellText(r.error) << " |\n";
            continue;
        }
        md << duration(r.realUs) << (r.median ? " (median)" : "") << " | "
           << (r.manual ? std::string("—") : duration(r.cpuUs)) << " | " << r.iterations << " | "
           << cellText(countersText(r)) << " | " << cellText(r.label) << " |\n";
    }

    // The file is opened when the whole text is ready, so the earlier error exits leave an
    // existing report untouched.
    std::ofstream out(argv[1]);
    out << md.str();
    // A failed open shows here as well, because the stream stays in its failed state through the
    // write.
    if (!out) {
        std::cerr << "bench_report: cannot write " << argv[1] << "\n";
        return 1;
    }
    std::cout << md.str();
    // Missed targets change this message but not the exit code, so a calling script has to read
    // the text to notice them.
    std::cout << (allMet ? "bench_report: every target met\n" : "bench_report: some targets missed\n");
    return 0;
}
