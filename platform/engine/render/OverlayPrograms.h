#pragma once
// CPU programs of the engine's overlay materials, so that what the clip-art and glyph effects pin can be
// checked pixel by pixel: the identity copy, the clip-art transform (its diffuse texture on a quad whose
// clip-space corners the matrix moves), the clip-art alpha and screen blends, and the glyph material
// (the render object's triangles, positions through its matrix, textured from the atlas and composited
// over the target by the atlas's alpha). Textures are sampled at the nearest texel.
namespace engine {

class Renderer;

namespace overlay_material {
inline constexpr const char* kIdentity = "comm:documents/material/identity.material";
inline constexpr const char* kClipartTransform = "comm:documents/material/clipart_transform.material";
inline constexpr const char* kClipartBlendAlpha = "comm:documents/material/clipart_blend_alpha.material";
inline constexpr const char* kClipartBlendScreen = "comm:documents/material/clipart_blend_screen.material";
inline constexpr const char* kGlyph = "comm:documents/material/glyph.material";
// The slots they read besides the diffuse texture.
inline constexpr const char* kClipartTransformSlot = "CLIPART_TRANSFORM";
inline constexpr const char* kClipartTextureSlot = "TEXTURE_CLIPART";
inline constexpr const char* kGlyphTransformSlot = "GLYPH_TRANSFORM";
// Floats per glyph-material vertex: position (x, y, z, w), then texture coordinate 0 (u, v).
inline constexpr int kGlyphVertexFloats = 6;
}  // namespace overlay_material

void installOverlayPrograms(Renderer& renderer);

}  // namespace engine
