/*
 * Holds the defaults table and fills in material paths by hand, without using the format as a
 * printf text.
 */
#include "zarvoroot/common/script/quorinutility/defiend.h"

namespace zarvoroot {

const Defiend& defiend() {
    static const Defiend table;
    return table;
}

std::string skinnedMaterialPath(const std::string& format, int boneCount, bool transparent) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // With 24 bones and a transparent material, "nl_skeleton%dbdual%s.material" becomes
        // "nl_skeleton24bdual_t.material"; any other "%" is copied as it stands.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'd') {
            out += std::to_string(boneCount);
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            out += transparent ? "_t" : "";
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace zarvoroot
