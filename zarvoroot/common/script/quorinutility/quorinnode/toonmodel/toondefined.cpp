/*
 * Holds the shared shader include texts and the default mesh map of the toon materials. Each is a
 * function-local static built on first call, so toontype can read the texts while it fills its own
 * tables, and the returned references stay valid after the call. The hair and skin texts start
 * from the common one, so a change there reaches both.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/toondefined.h"

namespace zarvoroot::toondefined {

namespace {

std::string includeLine(const std::string& shader) {
    return "#include \"comm:documents/material/shaders/" + shader + ".shader\"\n";
}

}  // namespace

const std::string& commonIncludeStr() {
    static const std::string text = [] {
        std::string t;
        // The lines are written in this order; a name such as "sampling" yields one include line
        // ending in sampling.shader.
        for (const char* s : {"surfacelighting", "directionlight", "ambientlight", "coordinate", "pointlight",
                              "spotlight", "transform", "sampling", "outputs", "linerdepth", "packagedepth"})
            t += includeLine(s);
        return t;
    }();
    return text;
}

const std::string& hair_includeStr() {
    static const std::string text = commonIncludeStr() + includeLine("charahair") + "\n#OUTPUT TRUE\n";
    return text;
}

const std::string& skin_includeStr() {
    static const std::string text = commonIncludeStr() + includeLine("charaskin");
    return text;
}

const std::map<std::string, std::string>& matuse() {
    // Keys must match the description's name exactly, "./data/" included. Values must be names
    // that toontype::find knows, or the character's load fails at that mesh.
    static const std::map<std::string, std::string> table = {
        {"./data/button.mesh", "body"},
        {"./data/cheek.mesh", "mat_cheek"},
        {"./data/hair_accce.mesh", "body"},
        {"./data/hair_front.mesh", "hair"},
        {"./data/hair_frontside.mesh", "hair"},
        {"./data/hairband.mesh", "body"},
        {"./data/leg.mesh", "body"},
        {"./data/shirts.mesh", "body"},
        {"./data/shirts_sode.mesh", "body"},
        {"./data/shirts_sode_back.mesh", "body"},
        {"./data/skin.mesh", "skin1"},
        {"./data/tail.mesh", "hair"},
        {"./data/tail_bottom.mesh", "hair"},
        {"./data/uwagi.mesh", "body"},
        {"./data/uwagi_bk.mesh", "body"},
        {"./data/blw_def.mesh", "eyeline"},
        {"./data/el_def.mesh", "eyeline"},
        {"./data/eye_base_old.mesh", "eyebase"},
        {"./data/eye_def.mesh", "face"},
        {"./data/eye_l_old.mesh", "eye_l1"},
        {"./data/eye_r_old.mesh", "eye_r1"},
        {"./data/head_back.mesh", "face"},
        {"./data/mth_def.mesh", "face"},
    };
    return table;
}

}  // namespace zarvoroot::toondefined
