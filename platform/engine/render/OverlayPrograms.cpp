/*
 * Runs the overlay materials on the CPU by writing the target's pixels directly.
 * installOverlayPrograms binds a function to each material path, and the renderer calls it with
 * the drawn object and the current target. The programs read their inputs from the object's slots
 * through imageIn and matrixIn, so an unset slot or a value of another kind reads as absent, and
 * each program has its own fallback for that. The clip-art programs walk the target's pixels and
 * look up source texels, while the glyph program walks the mesh's triangles.
 */
#include "platform/engine/render/OverlayPrograms.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/Renderer.h"

namespace engine {

namespace {

using namespace overlay_material;

// A null texture pointer and an empty image also give null, so callers can sample the result
// without further checks.
const Image* imageIn(const RenderObject& o, const char* slot) {
    const SlotValue* v = o.value(slot);
    const Texture* const* t = v ? std::get_if<const Texture*>(v) : nullptr;
    return t && *t && !(*t)->image().empty() ? &(*t)->image() : nullptr;
}

const Mat4* matrixIn(const RenderObject& o, const char* slot) {
    const SlotValue* v = o.value(slot);
    return v ? std::get_if<Mat4>(v) : nullptr;
}

// The texel under texture coordinates (v = 0 at the top), clamped to the edge.
Rgba sample(const Image& image, double u, double v) {
    auto texel = [](double t, int n) {
        // Written as a negated comparison so that NaN also lands on texel 0 instead of reaching
        // the cast.
        if (!(t > 0)) return 0;
        // With n = 4, t = 0.6 gives texel 2, and t = 1 would give 4 but is held at 3.
        return static_cast<int>(std::min<double>(n - 1, std::floor(t * n)));
    };
    return image.at(texel(u, image.width()), texel(v, image.height()));
}

// `top` composited over `bottom` by the alpha of `top`.
Rgba over(Rgba top, Rgba bottom) {
    const int a = top.a;
    // Adding 127 before dividing rounds to nearest: t = 200 over b = 100 at a = 128 is (25600 +
    // 12700 + 127) / 255 = 150.
    auto mix = [a](int t, int b) { return static_cast<uint8_t>((t * a + b * (255 - a) + 127) / 255); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
            static_cast<uint8_t>(a + (bottom.a * (255 - a) + 127) / 255)};
}

// Alpha is screened like the colours. The result stays within 0 to 255: 128 with 128 gives 256 -
// 64 = 192, and 255 with anything gives 255.
Rgba screen(Rgba a, Rgba b) {
    auto s = [](int x, int y) { return static_cast<uint8_t>(x + y - (x * y + 127) / 255); };
    return {s(a.r, b.r), s(a.g, b.g), s(a.b, b.b), s(a.a, b.a)};
}

// Texture coordinates of a target pixel's centre.
double centreU(int x, const Image& target) {
    return (x + 0.5) / target.width();
}
double centreV(int y, const Image& target) {
    return (y + 0.5) / target.height();
}

void identity(const RenderObject& o, FrameTarget& target) {
    if (const Image* in = imageIn(o, RenderObject::kDiffuseTexture))
        target.pixels().copyFrom(*in);
    else
        target.pixels().fill({});
}

void clipartTransform(const RenderObject& o, FrameTarget& target) {
    const Image* in = imageIn(o, RenderObject::kDiffuseTexture);
    const Mat4* m = matrixIn(o, kClipartTransformSlot);
    const Mat4 matrix = m ? *m : Mat4(1.0f);
    // Without a picture or an invertible matrix the target keeps its former pixels.
    if (!in || glm::determinant(matrix) == 0) return;
    // Each target pixel is mapped back into the quad, so the drawn area has no holes when the
    // matrix enlarges the picture.
    const glm::dmat4 back = glm::inverse(glm::dmat4(matrix));
    Image& out = target.pixels();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            // The pixel centre goes to clip space, where y points up. If the matrix halves the
            // picture, a centre at clip x 0.25 maps back to 0.5 and samples u = 0.75.
            const glm::dvec4 q = back * glm::dvec4(centreU(x, out) * 2 - 1, 1 - centreV(y, out) * 2, 0, 1);
            // Pixels outside the moved quad are left as they were, not cleared.
            if (q.x < -1 || q.x > 1 || q.y < -1 || q.y > 1) continue;
            out.set(x, y, sample(*in, (q.x + 1) / 2, (1 - q.y) / 2));
        }
}

template <class Blend>
void clipartBlend(const RenderObject& o, FrameTarget& target, Blend blend) {
    const Image* scene = imageIn(o, RenderObject::kDiffuseTexture);
    const Image* clip = imageIn(o, kClipartTextureSlot);
    Image& out = target.pixels();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const double u = centreU(x, out), v = centreV(y, out);
            // A missing scene counts as a default Rgba, and a missing clip-art texture passes the
            // scene through unchanged.
            const Rgba s = scene ? sample(*scene, u, v) : Rgba{};
            out.set(x, y, clip ? blend(sample(*clip, u, v), s) : s);
        }
}

// A triangle corner in target pixels, y pointing down, with its texture coordinates.
struct Corner {
    double x, y, u, v;
};

// The edge function of p against a to b, computed in one order for both directions of an edge, so two
// triangles sharing it see exactly opposite values.
double edge(const Corner& a, const Corner& b, double px, double py) {
    const bool flip = a.x > b.x || (a.x == b.x && a.y > b.y);
    const Corner& s = flip ? b : a;
    const Corner& e = flip ? a : b;
    const double w = (e.x - s.x) * (py - s.y) - (e.y - s.y) * (px - s.x);
    return flip ? -w : w;
}

// A pixel centre on an edge belongs to the one of its two triangles that runs the edge this way.
bool ownsEdge(const Corner& a, const Corner& b) {
    return b.y > a.y || (b.y == a.y && b.x > a.x);
}

void triangle(Corner a, Corner b, Corner c, const Image& atlas, Image& out) {
    // Either winding is accepted: swapping two corners makes the area positive, which the inside
    // test relies on.
    if (edge(a, b, c.x, c.y) < 0) std::swap(b, c);
    const double area = edge(a, b, c.x, c.y);
    // Drops triangles without area, and NaN, before the division by area below.
    if (!(area > 0)) return;
    // Clamping comes before the cast because converting a double outside the range of int is
    // undefined.
    auto lo = [](double v, int n) { return static_cast<int>(std::clamp(std::floor(v), 0.0, double(n))); };
    auto hi = [](double v, int n) { return static_cast<int>(std::clamp(std::ceil(v), 0.0, double(n))); };
    const int x0 = lo(std::min({a.x, b.x, c.x}), out.width()),
              x1 = hi(std::max({a.x, b.x, c.x}), out.width());
    const int y0 = lo(std::min({a.y, b.y, c.y}), out.height()),
              y1 = hi(std::max({a.y, b.y, c.y}), out.height());
    auto inside = [](double w, const Corner& s, const Corner& e) {
        // A centre exactly on a shared edge must be drawn once only, or a half-transparent texel
        // would be blended twice there.
        return w > 0 || (w == 0 && ownsEdge(s, e));
    };
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double wa = edge(b, c, px, py), wb = edge(c, a, px, py), wc = edge(a, b, px, py);
            if (!inside(wa, b, c) || !inside(wb, c, a) || !inside(wc, a, b)) continue;
            // Each weight belongs to the corner opposite its edge. The three add up to the area,
            // so dividing by it gives fractions that sum to 1.
            const double u = (wa * a.u + wb * b.u + wc * c.u) / area;
            const double v = (wa * a.v + wb * b.v + wc * c.v) / area;
            out.set(x, y, over(sample(atlas, u, v), out.at(x, y)));
        }
}

void glyph(const RenderObject& o, FrameTarget& target) {
    const Image* atlas = imageIn(o, RenderObject::kDiffuseTexture);
    if (!atlas || !o.mesh()) return;
    const Mat4* m = matrixIn(o, kGlyphTransformSlot);
    const Mat4 matrix = m ? *m : Mat4(1.0f);
    const std::vector<float>& vs = o.mesh()->vertices;
    const std::vector<uint16_t>& is = o.mesh()->indices;
    // Whole vertices only: 13 floats make 2 vertices.
    const size_t count = vs.size() / kGlyphVertexFloats;
    Image& out = target.pixels();
    auto corner = [&](uint16_t i) {
        const float* v = &vs[static_cast<size_t>(i) * kGlyphVertexFloats];
        const Vec4 clip = matrix * Vec4(v[0], v[1], v[2], v[3]);
        const double w = clip.w != 0 ? clip.w : 1;
        // Clip space to pixels with y turned over: on a target 100 wide, x = 0.5 after the
        // division by w lands at 75.
        return Corner{(clip.x / w + 1) / 2 * out.width(), (1 - clip.y / w) / 2 * out.height(), v[4], v[5]};
    };
    // One or two indices left over at the end are ignored.
    for (size_t t = 0; t + 2 < is.size(); t += 3) {
        // Must precede corner(), which reads the vertex stream unchecked; one bad index drops the
        // whole triangle.
        if (is[t] >= count || is[t + 1] >= count || is[t + 2] >= count) continue;
        const Corner a = corner(is[t]), b = corner(is[t + 1]), c = corner(is[t + 2]);
        // One test covers all six coordinates, since an infinity or NaN in the sum cannot cancel
        // out to a finite value.
        if (!std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y)) continue;
        triangle(a, b, c, *atlas, out);
    }
}

}  // namespace

void installOverlayPrograms(Renderer& r) {
    r.setProgram(kIdentity, identity);
    r.setProgram(kClipartTransform, clipartTransform);
    r.setProgram(kClipartBlendAlpha, [](const RenderObject& o, FrameTarget& t) { clipartBlend(o, t, over); });
    r.setProgram(kClipartBlendScreen,
                 [](const RenderObject& o, FrameTarget& t) { clipartBlend(o, t, screen); });
    r.setProgram(kGlyph, glyph);
}

}  // namespace engine
