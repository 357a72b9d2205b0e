/*
 * Draws a list of shown widgets with cairo as flat, labelled rectangles and saves them as a PNG.
 * `writeSnapshot` checks the size, paints a white ground and hands the widgets to `drawWidget` in
 * list order, so later ones cover earlier ones. Colour and label both start from `widgetName`, and
 * the colour is computed from that name alone, so it stays the same between pictures and runs
 * without a stored table. The file also parses picture requests and warns of those the run did not
 * reach.
 */
#include "apps/zarvoro-sim/SceneSnapshot.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/engine/World.h"
#include "platform/engine/scene/BoneAnimation.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoro_sim {

namespace {

// Grey for a widget that has neither a picture nor an animation name.
constexpr uint32_t kNoName = 0xB0B0B0;
constexpr double kLabelSize = 11;
constexpr double kMinLabelSize = 6;
constexpr double kTextSize = 16;
// Larger pictures would take gigabytes; no window of a phone comes near.
constexpr int kMaxSide = 8192;
// A widget over more than this share of the window is a backdrop.
constexpr double kBackdropShare = 0.25;

struct Rgb {
    double r, g, b;
};

Rgb rgb(uint32_t c) {
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}

// Black on light colours, white on dark ones.
Rgb inkOn(Rgb c) {
    // The Rec. 601 luma weights count green most: pure green gives 0.587 and gets black ink, pure
    // red gives 0.299 and gets white.
    double luma = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    return luma > 0.55 ? Rgb{0, 0, 0} : Rgb{1, 1, 1};
}

// Draws the text centred on a point, shrunk to fit a width when one is given.
void drawCentredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                     double fitWidth = 0) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (fitWidth > 0 && ext.width > fitWidth) {
        // Text width grows roughly in line with font size, so one scaling is enough. A label 110
        // wide at size 11 that must fit 55 would need 5.5 and is held at 6, so it can still be too
        // wide; `drawWidget` clips what sticks out. The extents are measured again because
        // centring depends on the new size.
        cairo_set_font_size(cr, std::max(kMinLabelSize, size * fitWidth / ext.width));
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    // `cairo_move_to` sets the baseline origin, while the bearings say where the ink starts
    // relative to it. Subtracting them centres the visible ink.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_show_text(cr, text.c_str());
}

void drawWidget(cairo_t* cr, const engine::ShownWidget& w, int width, int height) {
    // Screen pixels from the window centre with y up, to the picture's top-left origin with y down.
    const double cx = width / 2.0 + w.position.x;
    // In a window 800 high, a widget at y = 300 lands 100 pixels below the top edge.
    const double cy = height / 2.0 - w.position.y;
    // Text is handled before the size test, so it is drawn whatever its size says, without a box,
    // fitting or clipping.
    if (w.kind == "text") {
        cairo_set_source_rgb(cr, 0, 0, 0);
        drawCentredText(cr, w.text, cx, cy, kTextSize);
        return;
    }
    const double rw = w.size.x, rh = w.size.y;
    if (rw <= 0 || rh <= 0) return;
    const Rgb fill = rgb(snapshotFill(w, width, height));
    cairo_rectangle(cr, cx - rw / 2, cy - rh / 2, rw, rh);
    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
    // Preserving the path lets the stroke below outline the same rectangle.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, fill.r * 0.6, fill.g * 0.6, fill.b * 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const std::string label = snapshotLabel(w);
    // A box lower than 13 pixels has no room for a label at size 11.
    if (label.empty() || rh < kLabelSize + 2) return;
    const Rgb ink = inkOn(fill);
    // A cairo clip can only be narrowed, so without the save and restore this one would cut off
    // the widgets that follow.
    cairo_save(cr);
    cairo_rectangle(cr, cx - rw / 2, cy - rh / 2, rw, rh);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
    // The 4 pixels leave a margin of 2 on either side. For a box of 4 pixels or less the fit width
    // is not positive, which turns shrinking off and leaves the clip to cut the label.
    drawCentredText(cr, label, cx, cy, kLabelSize, rw - 4);
    cairo_restore(cr);
}

// The picture's path, or the animation under way, else the one whose last pose stays shown.
std::string widgetName(const engine::ShownWidget& w) {
    if (w.kind != "animation") return w.picture;
    // Without an entity there is no component to ask for the last animation, so the name may be
    // empty here.
    if (!w.animation.empty() || !w.entity) return w.animation;
    auto* anim = w.entity->get<engine::BoneAnimationComponent>();
    return anim ? anim->lastEnded() : std::string();
}

// cairo and fontconfig keep font caches for the whole process; they are given back at its exit.
void releaseFontCachesAtExit() {
    // The static initialiser runs once per process, so the handler is registered once however many
    // pictures are drawn. cairo lets go of its font data before fontconfig is shut down.
    static const bool registered = std::atexit([] {
                                       cairo_debug_reset_static_data();
                                       FcFini();
                                   }) == 0;
    (void)registered;
}

}  // namespace

// Splits at the first colon, so the file name may hold others: "5:a:b.png" means frame 5 and file
// "a:b.png". `out` is left alone on failure.
bool parseSnapshot(const std::string& text, SnapshotRequest& out, std::string& error) {
    auto colon = text.find(':');
    std::string frame = colon == std::string::npos ? std::string() : text.substr(0, colon);
    char* end = nullptr;
    errno = 0;
    long long v = frame.empty() ? -1 : std::strtoll(frame.c_str(), &end, 10);
    // `end` stays null when the frame text is empty, so that test must come before `*end`. `errno`
    // catches numbers out of range, `*end` catches trailing characters as in "5x:a.png", and the
    // last test refuses "5:" without a file.
    if (frame.empty() || errno != 0 || *end != '\0' || v < 0 || colon + 1 >= text.size()) {
        error = "--snapshot needs FRAME:FILE.png with a frame of at least 0, not " + text;
        return false;
    }
    out.frame = v;
    out.file = text.substr(colon + 1);
    return true;
}

void warnUndrawnSnapshots(const std::vector<SnapshotRequest>& snapshots, int64_t lastFrame) {
    for (const SnapshotRequest& shot : snapshots)
        if (shot.frame > lastFrame)
            zarvoroot::WARNING("--snapshot at frame " + std::to_string(shot.frame) +
                               " not drawn: the run ended at frame " + std::to_string(lastFrame));
}

uint32_t snapshotColour(const std::string& name) {
    // Names such as "static_nor_1" … "static_nor_6" and "drop_nor_recover_1" … carry a colour number: the
    // number alone picks the hue, a step of the golden angle apart, so that the candies of one colour look
    // alike whatever they do and those of different colours stay far apart; the stem only shades it.
    const size_t slash = name.find_last_of("/:");
    size_t end = name.rfind('.');
    // A dot before the last separator belongs to a folder, not to an extension, so in "a.b/c3" the
    // digits are sought at the very end.
    if (end == std::string::npos || (slash != std::string::npos && end < slash)) end = name.size();
    size_t digits = end;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    // The extension stays in the stem: "static_nor_3.png" is hashed as "static_nor_.png", the same
    // text for the other numbers of that series.
    const std::string stem = name.substr(0, digits) + name.substr(end);
    // FNV-1a over the bytes, relying on unsigned wrap-around, then a mixing step that carries high
    // bits down into the low ones used below.
    uint32_t h = 2166136261u;
    for (unsigned char c : stem) h = (h ^ c) * 16777619u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Six or more digits count as number 0, which keeps `atoi` within range.
    const int number =
        digits < end && end - digits < 6 ? std::atoi(name.substr(digits, end - digits).c_str()) : 0;
    const bool numbered = digits < end;
    // Number 1 gives a turn of 0.431966 and a hue of about 2.59, in the green sector; number 3
    // wraps from 1.195898 to 0.195898. A name without digits takes its hue from the hash.
    const double turn = numbered ? std::fmod(0.05 + number * 0.381966, 1.0) : (h % 3600) / 3600.0;
    const double hue = turn * 6;
    // Saturation stays within 0.65 to 0.94 and value within 0.80 to 0.94, so no name comes out
    // grey or dark.
    const double s = 0.65 + ((h >> 9) % 30) / 100.0, v = 0.80 + ((h >> 17) % 15) / 100.0;
    // HSV to RGB: `c` is the strongest channel, `x` the second, and `m` is added to all three to
    // reach the value.
    const double c = v * s, x = c * (1 - std::abs(std::fmod(hue, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    auto byte = [m](double ch) {
        return static_cast<uint32_t>(std::clamp((ch + m) * 255.0 + 0.5, 0.0, 255.0));
    };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

uint32_t snapshotFill(const engine::ShownWidget& widget, int width, int height) {
    const std::string name = widgetName(widget);
    const uint32_t colour = name.empty() ? kNoName : snapshotColour(name);
    // On a 400x800 window the limit is 80000 square pixels; a widget of exactly 400x200 still
    // keeps its full colour.
    if (widget.size.x * widget.size.y <= kBackdropShare * width * height) return colour;
    // Backdrops are paled so that what lies on them stands out.
    auto pale = [](uint32_t ch) { return ch + (255 - ch) * 3 / 5; };
    return pale(colour >> 16 & 0xFF) << 16 | pale(colour >> 8 & 0xFF) << 8 | pale(colour & 0xFF);
}

std::string snapshotLabel(const engine::ShownWidget& widget) {
    std::string name = widgetName(widget);
    if (widget.kind == "animation") return name;
    auto slash = name.find_last_of("/:");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    auto dot = name.rfind('.');
    // Just the last extension goes, so "ui/board.bg.png" becomes "board.bg"; a name whose sole dot
    // comes first is kept whole.
    if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
    return name;
}

bool writeSnapshot(const std::vector<engine::ShownWidget>& widgets, int width, int height,
                   const std::string& file, std::string& error) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "cannot draw a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels: at most " + std::to_string(kMaxSide) + " a side";
        return false;
    }
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot make a picture of " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    // Declared after the surface, so the context is destroyed before the surface it draws on.
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    releaseFontCachesAtExit();
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_select_font_face(cr.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (const engine::ShownWidget& w : widgets) drawWidget(cr.get(), w, width, height);
    cairo_surface_flush(surface.get());
    cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + file + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

bool writeSnapshot(engine::World& world, int width, int height, const std::string& file, std::string& error) {
    return writeSnapshot(engine::shownWidgets(world), width, height, file, error);
}

}  // namespace zarvoro_sim
