// The table of the twenty image filters: order numbers, slots and the values they start with.
#include <numbers>

#include "zarvoroot/common/script/filter/ImageFilter.h"

// Each entry names only what it has; the members it leaves out keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace zarvoroot::filter {

namespace {

using engine::Vec1;
using engine::Vec2;
using engine::Vec4;

// The step from one pixel to the next when the whole picture spans 1: a size of 1000 by 500 gives
// (0.001, 0.002). Neither side may be zero.
SlotValues pixelOffsets(Vec2 size) {
    return {{"PIXEL_OFFSETS", Vec2(1.0f / size.x, 1.0f / size.y)}};
}

// Designated initializers must follow the order in which FilterSpec declares its members. Order
// numbers may repeat (fourimg and mirror both have 200), so an entry is identified by its name.
std::vector<FilterSpec> makeFilters() {
    // A twelfth of pi, about 0.2618, is 15 degrees in radians.
    const float kPi12 = static_cast<float>(std::numbers::pi / 12);
    std::vector<FilterSpec> f;
    // MIX_TEXTURE is listed as a uniform but has no fixed value: Initialize fills it from the
    // picture. Slot names are plain strings, so a slot must be spelled alike wherever it occurs,
    // as with AlPHA here.
    f.push_back({.name = "addblendfilter",
                 .order = 115,
                 .uniforms = {"MIX_TEXTURE", "AlPHA"},
                 .fixed = {{"AlPHA", Vec1(0.4f)}},
                 .picture = {"MIX_TEXTURE", "comm:documents/material/background.jpg"}});
    f.push_back({.name = "brightnessfilter",
                 .order = 109,
                 .uniforms = {"BRIGHTNESS"},
                 .fixed = {{"BRIGHTNESS", Vec1(0.0f)}}});
    f.push_back({.name = "bulgedistortion",
                 .order = 117,
                 .uniforms = {"RADIUS", "SCALE", "ASPECT_RATIO"},
                 .fixed = {{"RADIUS", Vec1(0.5f)}, {"SCALE", Vec1(0.5f)}},
                 .sized =
                     [](Vec2 s) {
                         // Width over height, so 1920 by 1080 gives about 1.78. It depends on the
                         // window's shape, hence the resend on resize.
                         return SlotValues{{"ASPECT_RATIO", Vec1(s.x / s.y)}};
                     },
                 .resendOnResize = true});
    f.push_back(
        {.name = "colorinvertfilter", .order = 108, .uniforms = {"COUNT"}, .fixed = {{"COUNT", Vec1(1.0f)}}});
    f.push_back({.name = "contrastfilter",
                 .order = 111,
                 .uniforms = {"CONTRAST"},
                 .fixed = {{"CONTRAST", Vec1(0.5f)}}});
    f.push_back({.name = "fainted",
                 .order = 118,
                 .uniforms = {"COUNT", "MAX_BIAS", "SPEED"},
                 .fixed = {{"COUNT", Vec1(0.0f)}, {"MAX_BIAS", Vec1(0.05f)}, {"SPEED", Vec1(0.5f)}}});
    // Height over width of the first size only: computed once, not on resize.
    auto heightOverWidth = [](Vec2 s) { return SlotValues{{"RATIOASPECT", Vec1(s.y / s.x)}}; };
    // The material is spelled out because its folder has a capital F, which materialPath would not
    // produce. The ratio is height over width, the inverse of bulgedistortion's: 1080 by 1920
    // gives about 1.78.
    f.push_back({.name = "fourimg",
                 .order = 200,
                 .uniforms = {"RATIOASPECT"},
                 .sized = heightOverWidth,
                 .material = "comm:documents/Filter/material/fourimg.material"});
    f.push_back({.name = "mirror",
                 .order = 200,
                 .uniforms = {"UNIFORM_SCALE"},
                 .fixed = {{"UNIFORM_SCALE", Vec1(0.5f)}}});
    f.push_back(
        {.name = "radialblur", .order = 123, .uniforms = {"SPACE"}, .fixed = {{"SPACE", Vec1(0.015f)}}});
    f.push_back({.name = "rgb2gray", .order = 102, .uniforms = {"COUNT"}, .fixed = {{"COUNT", Vec1(kPi12)}}});
    f.push_back({.name = "saturationfilter",
                 .order = 112,
                 .uniforms = {"SATURATION"},
                 .fixed = {{"SATURATION", Vec1(0.7f)}}});
    // The strength is the same at every size and goes in fixed, while the pixel step needs the
    // size and comes from the function. SQUARE_COORDINATE is an internal, registered through
    // RegisterInternals and given no value here.
    f.push_back({.name = "sharpen",
                 .order = 119,
                 .uniforms = {"SHARPNESS", "PIXEL_OFFSETS"},
                 .internals = {"SQUARE_COORDINATE"},
                 .fixed = {{"SHARPNESS", Vec1(0.7f)}},
                 .sized = pixelOffsets});
    // It shares the ratio function with fourimg but names no material, so Initialize uses
    // materialPath("siximg").
    f.push_back({.name = "siximg", .order = 201, .uniforms = {"RATIOASPECT"}, .sized = heightOverWidth});
    f.push_back({.name = "sobel",
                 .order = 117,
                 .uniforms = {"PIXEL_OFFSETS", "EDGE_STRENGTH"},
                 .internals = {"SQUARE_COORDINATE"},
                 .sized =
                     [](Vec2 s) {
                         // Starts from the shared pixel step and adds the strength to the same
                         // list. EDGE_STRENGTH is therefore part of what a resize sends, and 0.3
                         // goes out again each time.
                         SlotValues v = pixelOffsets(s);
                         v.emplace_back("EDGE_STRENGTH", Vec1(0.3f));
                         return v;
                     },
                 .resendOnResize = true});
    f.push_back({.name = "soulhit",
                 .order = 119,
                 .uniforms = {"COUNT", "AMPLIFY_SCALE"},
                 .fixed = {{"COUNT", Vec1(0.0f)}, {"AMPLIFY_SCALE", Vec1(10.0f)}}});
    // With no slots and no values, Initialize only makes the render object from the material and
    // takes the order number.
    f.push_back({.name = "stretchdistortion", .order = 120});
    f.push_back({.name = "thresholding",
                 .order = 100,
                 .uniforms = {"UNIFORM_THRESHOLD"},
                 .fixed = {{"UNIFORM_THRESHOLD", Vec1(0.5f)}}});
    // Each output colour has its own four-component slot. Components may be negative or above 1,
    // as in BLUE_TONING, so they are not colours to be clamped to 0..1.
    f.push_back({.name = "toning",
                 .order = 122,
                 .uniforms = {"RED_TONING", "GREEN_TONING", "BLUE_TONING"},
                 .fixed = {{"RED_TONING", Vec4(0.0f, 0.5198f, 0.4801f, 0.0f)},
                           {"GREEN_TONING", Vec4(0.0f, 0.0f, 0.9337f, 0.1175f)},
                           {"BLUE_TONING", Vec4(0.0f, -0.1728f, 1.1728f, 0.0f)}}});
    f.push_back({.name = "twomirror", .order = 116});
    f.push_back(
        {.name = "waterripple", .order = 107, .uniforms = {"COUNT"}, .fixed = {{"COUNT", Vec1(0.0f)}}});
    return f;
}

}  // namespace

const std::vector<FilterSpec>& filters() {
    // Built on the first call and constant from then on. ImageFilter keeps a reference to its spec
    // and findFilter returns a pointer into this table, so the entries must not move or be
    // destroyed while filters are in use.
    static const std::vector<FilterSpec> table = makeFilters();
    return table;
}

// Compares whole names, case included, from the front of the table. An unknown name gives nullptr,
// which the caller has to test for.
const FilterSpec* findFilter(const std::string& name) {
    for (const auto& f : filters())
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace zarvoroot::filter
