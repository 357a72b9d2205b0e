// The material definition text that a particle emitter's material is built from, one per pass.
#include "zarvoroot/common/script/quorinutility/quorinnode/ParticleNode.h"

namespace zarvoroot {

namespace {

// Each name is written out letter for letter as one include line, in this order; "emittersize"
// gives #include "comm:documents/material/shaders/emittersize.shader".
const char* const kIncludes[] = {
    "billboardtransform", "emittersoftinout", "emitteroutputs",  "emitterspeed",      "emitterstretch",
    "emittersize",        "emitterage",       "emittercolor",    "transform",         "emitteruv",
    "sampling",           "outputs",          "emitter_stretch", "emittervertex_cpu", "emitterfragmet_cpu"};

}  // namespace

// Joins the include lines, the lighting lines and one definition block into a single text.
// `alphamode` goes in as it stands, so it must bring its own braces, as kDefaultAlphaMode does.
std::string ParticleNode::MaterialText(const std::vector<std::string>& vertexParts,
                                       const std::vector<std::string>& fragmentParts,
                                       const std::string& alphamode) {
    std::string t;
    for (const char* include : kIncludes)
        t += std::string("#include \"comm:documents/material/shaders/") + include + ".shader\"\n";
    t += "\n\n";
    // These lines refer to SimpleParticle, the name defined just below, so a new name has to go
    // into both places.
    for (const char* lighting : {"AMBIENT", "DIRECTION", "POINT", "SPOT"})
        t += std::string("#LIGHTING_") + lighting + "_FORWARD_SINGLE\tSimpleParticle\n";
    t += "\n#MATERIAL_DEFINE SimpleParticle\n";
    t += "RENDER_QUEUE = TRANSPARENT\n";
    t += "COLOR_MASK = COLOR_RGBA\n";
    t += "ALPAH_MODE = " + alphamode + "\n";
    t += "DRAW_MODE = { CULL_FACE_OFF, DEPTH_MASK_OFF, DEPTH_TEST_ON, DEPTH_FUNCTION_LESS }\n";
    t += "STENCIL_MODE = {STENCIL_OFF}\n";
    t += "VERTEX_SHADER = {\n";
    // The last part gets a comma too: "a" and "b" give two lines, "a", and "b", while an empty
    // list leaves only the braces.
    for (const auto& part : vertexParts) t += "\"" + part + "\",\n";
    t += "}\nFRAGMENT_SHADER = {\n";
    for (const auto& part : fragmentParts) t += "\"" + part + "\",\n";
    t += "}\n#END_DEFINE";
    return t;
}

}  // namespace zarvoroot
