/*
 * Plays a script of touches against one effect frame and reports the run as JSON lines on the
 * given stream. The constructor sets up the world first: log, platform, window size, asset
 * catalogue and the two folder mounts that loading relies on. `run()` then creates the frame,
 * loads the package and, per frame, injects the touches due, steps the world, prints the frame's
 * line and writes the pictures asked for. `failure_` links the stages: a message set during
 * construction makes `run()` return at once, and a failed picture fills it later if it is still
 * empty.
 */
#include "apps/zarvoro-sim/EffectRunner.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "apps/zarvoro-sim/SimRunner.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectTreeProgram.h"
#include "zarvoroot/common/script/trevik/tvk.h"

namespace zarvoro_sim {

namespace fs = std::filesystem;
using zarvoroot::Json;

namespace {

// Returns a reference to one of its arguments. Callers pass a `const char*` default, which becomes
// a temporary string, so the result must be used within the same full expression; a stored
// reference would dangle.
const std::string& orDefault(const std::string& folder, const std::string& fallback) {
    return folder.empty() ? fallback : folder;
}

// The `error_code` overloads return false instead of throwing, so a folder that cannot be examined
// is reported like a missing one.
bool folderWith(const std::string& option, const std::string& folder, const char* file, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = option + " " + folder + ": no such folder";
        return false;
    }
    if (!fs::is_regular_file(fs::path(folder) / file, ec)) {
        error = option + " " + folder + ": the folder holds no " + file;
        return false;
    }
    return true;
}

// A missing rectangle becomes JSON null, so the "rect" key stays present for a face without one.
Json rectJson(const std::optional<zarvoroot::DetectRect>& r) {
    if (!r) return nullptr;
    return Json::array({r->left, r->top, r->right, r->bottom});
}

}  // namespace

// The recording folder is checked first and `&&` stops there, so `error` describes the first
// folder that fails.
bool EffectRunner::checkFolders(const SimOptions& options, std::string& error) {
    return folderWith("--replay", orDefault(options.replay, kDefaultReplay),
                      zarvoroot::denoise_test::kSamplePointFile, error) &&
           folderWith("--package", orDefault(options.package, kDefaultPackage), kPackageFile, error);
}

bool EffectRunner::checkEvents(const std::vector<SimEvent>& events, std::string& error) {
    for (const SimEvent& e : events)
        if (e.kind != SimEvent::Kind::Touch) {
            error = "the effect entry takes only touch events, not the " + std::string(eventName(e.kind)) +
                    " event at frame " + std::to_string(e.at);
            return false;
        }
    return true;
}

// A catalogue that fails to load does not throw; it is kept in `failure_` for `run()` to act on.
// `frame_` stays null until `run()` creates it.
EffectRunner::EffectRunner(SimOptions options, std::vector<SimEvent> events, std::ostream& out, bool echoLog)
    : options_(std::move(options)), events_(std::move(events)), out_(out) {
    world_.log().setEcho(echoLog);
    world_.setPlatform(options_.profile);
    world_.setWindowSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
    std::string error;
    if (!options_.assets.empty() &&
        !world_.resources().catalogue().loadFile(options_.assets, &world_.log(), &error))
        failure_ = "--assets " + options_.assets + ": " + error;
    // `run()` walks the events with a single index, so they must ascend by frame. The stable sort
    // keeps script order within a frame: events at 3, 1, 3 become 1, then the two at 3 in the
    // order they were written.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const SimEvent& a, const SimEvent& b) { return a.at < b.at; });
    if (options_.profile == engine::Platform::Android) world_.setHost(&host_);
    // The effect's own assets are the package's folder; the recording is the sample the frame replays.
    world_.files().mount("docs", fs::absolute(orDefault(options_.package, kDefaultPackage)));
    // `fs::absolute` resolves a relative folder against the working directory at construction, so
    // a later change of directory does not move the mounts.
    world_.files().mount(zarvoroot::denoise_test::kSampleFolder,
                         fs::absolute(orDefault(options_.replay, kDefaultReplay)));
}

// The frame is released while the world and the host still exist.
EffectRunner::~EffectRunner() {
    frame_.reset();
}

void EffectRunner::printLine(const Json& line) {
    out_ << zarvoroot::json::dump(line) << "\n";
}

// Finds the effects that ran by comparing each process count with the one stored at the same
// position in the renderer's list. With stored counts 3 and 5 and current counts 4 and 5, just the
// first is reported. The call updates the stored counts, so a second call without a step in
// between returns an empty list.
Json EffectRunner::postEffectsRun() {
    const auto& effects = world_.renderer().postEffects();
    std::vector<const engine::PostEffectEntity*> ran;
    // New positions start at 0, so an effect added since the last call is reported as soon as it
    // has processed once.
    processed_.resize(effects.size(), 0);
    for (size_t i = 0; i < effects.size(); ++i) {
        if (effects[i]->processCount() > processed_[i]) ran.push_back(effects[i].get());
        processed_[i] = effects[i]->processCount();
    }
    // Effects of equal order keep their sequence in the renderer's list.
    std::stable_sort(ran.begin(), ran.end(), [](auto* a, auto* b) { return a->order() < b->order(); });
    Json list = Json::array();
    for (auto* e : ran) list.push_back({{"script", e->scriptPath()}, {"order", e->order()}});
    return list;
}

// Needs the frame that `run()` creates, and should be called once per step, because building the
// line uses up the post-effect counts. Without a detector, or without results from it, "faces" and
// "actions" are empty arrays.
Json EffectRunner::frameLine(int64_t frame) {
    Json faces = Json::array();
    Json actions = Json::array();
    if (auto* detector = frame_->videoDetector()) {
        if (auto* detected = detector->GetFaces())
            for (const auto& f : *detected) {
                const auto rotation = f.GetRotation();
                faces.push_back({{"rect", rectJson(f.GetRect())},
                                 {"rotation", rotation ? Json::array({rotation->x, rotation->y, rotation->z})
                                                       : Json(nullptr)}});
            }
        if (auto* persons = detector->GetActions())
            for (const auto& person : *persons) {
                // One inner array per person, so a person without actions still takes a place in
                // the list.
                Json ids = Json::array();
                for (const auto& a : person) ids.push_back(a.GetActionID());
                actions.push_back(ids);
            }
    }
    Json trees = Json::array();
    for (const auto& tree : frame_->module().trees()) {
        // A tree of another type is listed as "unknown" rather than skipped, which keeps positions
        // in the array equal to those in the module.
        auto* program = dynamic_cast<const zarvoroot::behavior::EffectTreeProgram*>(tree.get());
        trees.push_back(program ? zarvoroot::tvk::statusName(program->lastStatus) : "unknown");
    }
    return {{"frame", frame}, {"loaded", frame_->loaded()},     {"faces", faces}, {"actions", actions},
            {"trees", trees}, {"posteffects", postEffectsRun()}};
}

// A failed picture does not stop the others of the same frame from being tried.
bool EffectRunner::takeSnapshots(int64_t frame) {
    bool ok = true;
    for (const auto& shot : options_.snapshots) {
        if (shot.frame != frame) continue;
        std::string error;
        if (!writeCameraPicture(world_, *frame_, shot.file, error)) {
            printLine({{"snapshot", shot.file}, {"error", error}});
            // Keeps the first failure; later ones appear just in their printed lines.
            if (failure_.empty()) failure_ = "--snapshot " + shot.file + ": " + error;
            ok = false;
        } else {
            printLine({{"snapshot", shot.file}, {"frame", frame}});
        }
    }
    return ok;
}

bool EffectRunner::run() {
    if (!failure_.empty()) return false;
    frame_ = std::make_unique<zarvoroot::denoise_test>();
    frame_->Initialize();
    frame_->OnResizeView(0, 0, options_.width, options_.height);
    // The host's part: its framebuffer, its camera texture, then the package.
    frame_->AttachRenderTarget(1, 2);
    if (options_.profile != engine::Platform::Windows)
        frame_->SetVideoTexture(engine::Vec2(options_.width, options_.height), 3);
    const std::string package = std::string("docs:") + kPackageFile;
    const bool loaded = frame_->MorvelLoadResource(package);
    printLine({{"package", package}, {"loaded", loaded}, {"trees", frame_->module().treeCount()}});
    // Pictures for frame 0 are taken before the first step, and the call stands before `&&` so
    // that they are tried even when the package did not load. The frames are played in that case
    // too, though the result is false.
    bool ok = takeSnapshots(0) && loaded;
    size_t next = 0;
    for (int64_t i = 1; i <= options_.frames; ++i) {
        // Events at frame 0 go in with frame 1, since the loop starts there. With events at 0, 2
        // and 2, frame 1 takes the first and frame 2 the other two. Afterwards `next` is the
        // number delivered, which the closing warning uses.
        for (; next < events_.size() && events_[next].at <= i; ++next) {
            const SimEvent& e = events_[next];
            world_.injectTouch(
                SimRunner::windowTouch(e.touchType, e.x, e.y, options_.width, options_.height));
        }
        // The step follows the touches and precedes the line and the pictures, so both show the
        // state this step left.
        world_.step(options_.dt);
        printLine(frameLine(i));
        // The call comes first so that an earlier failure does not short-circuit later pictures.
        ok = takeSnapshots(i) && ok;
    }
    warnUndrawnSnapshots(options_.snapshots, options_.frames);
    warnUnreachedEvents(events_, next, options_.frames);
    return ok;
}

bool writeCameraPicture(engine::World& world, const zarvoroot::denoise_test& frame, const std::string& file,
                        std::string& error) {
    engine::CameraTarget* target =
        frame.mainCamera() ? world.renderer().targets().find(frame.mainCamera()->GetNode()->renderTarget())
                           : nullptr;
    if (!target || target->color().pixels().empty()) {
        error = "the main camera has drawn no picture yet";
        return false;
    }
    const engine::Image& image = target->color().pixels();
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height()),
        cairo_surface_destroy);
    // cairo reports a failed creation through the status of the surface it returns, not through a
    // null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = "the picture is too large";
        return false;
    }
    // cairo requires a flush before its pixels are touched directly and a dirty mark afterwards;
    // otherwise it may work from stale contents.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.height(); ++y) {
        // The stride is in bytes and may exceed four times the width, so rows are located by it
        // and not by the width.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width(); ++x) {
            const engine::Rgba p = image.at(x, y);
            // Premultiplied, as cairo keeps it.
            auto pre = [&](uint8_t c) { return static_cast<uint32_t>(c * p.a / 255); };
            // ARGB32 is a native-endian 32-bit word with alpha in the top byte. A channel of 200
            // at alpha 128 is stored as 200 * 128 / 255 = 100.
            row[x] = (uint32_t{p.a} << 24) | (pre(p.r) << 16) | (pre(p.g) << 8) | pre(p.b);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace zarvoro_sim
