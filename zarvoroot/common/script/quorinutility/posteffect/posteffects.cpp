/*
 * Gives the renderer factories for the post effects and image filters, keyed by script path. No
 * script is built here: a factory creates a new object each time it is called. Post effects are
 * added one by one by type, filters in a loop over their specs.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/posteffects.h"

#include <memory>

#include "platform/engine/render/Renderer.h"
#include "zarvoroot/common/script/filter/ImageFilter.h"
#include "zarvoroot/common/script/quorinutility/posteffect/alphachange.h"
#include "zarvoroot/common/script/quorinutility/posteffect/bloom.h"
#include "zarvoroot/common/script/quorinutility/posteffect/clipart.h"
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/pfacelifting.h"
#include "zarvoroot/common/script/quorinutility/posteffect/fastblur.h"
#include "zarvoroot/common/script/quorinutility/posteffect/glyph.h"
#include "zarvoroot/common/script/quorinutility/posteffect/hsladj.h"
#include "zarvoroot/common/script/quorinutility/posteffect/invert.h"
#include "zarvoroot/common/script/quorinutility/posteffect/laplacesharp.h"
#include "zarvoroot/common/script/quorinutility/posteffect/lut.h"
#include "zarvoroot/common/script/quorinutility/posteffect/mlaa.h"
#include "zarvoroot/common/script/quorinutility/posteffect/pdenoise.h"
#include "zarvoroot/common/script/quorinutility/posteffect/radialblur.h"
#include "zarvoroot/common/script/quorinutility/posteffect/rgbseperate.h"
#include "zarvoroot/common/script/quorinutility/posteffect/tunes.h"

namespace zarvoroot::posteffects {

namespace {

// The name is the path below the post-effect folder, so "lut" becomes
// "comm:script/quorinutility/posteffect/lut"; a script is found only under that exact string.
template <class T>
void add(engine::Renderer& r, const char* name) {
    r.registerScript(std::string(kPostEffectFolder) + name, [] { return std::make_unique<T>(); });
}

}  // namespace

void RegisterAll(engine::Renderer& r) {
    // One known path stands for the whole set, and the check is per renderer, so a second renderer
    // still gets its own registrations. If hsladj left the list below, repeated calls would
    // register everything again.
    if (r.hasScript(std::string(kPostEffectFolder) + "hsladj")) return;
    add<posteffect::alphachange>(r, "alphachange");
    add<posteffect::pfacelifting>(r, "facelift/pfacelifting");
    add<posteffect::hsladj>(r, "hsladj");
    add<posteffect::invert>(r, "invert");
    add<posteffect::laplacesharp>(r, "laplacesharp");
    add<posteffect::lut>(r, "lut");
    add<posteffect::pdenoise>(r, "pdenoise");
    add<posteffect::radialblur>(r, "radialblur");
    add<posteffect::rgbseperate>(r, "rgbseperate");
    add<posteffect::tunes>(r, "tunes");
    add<posteffect::bloom>(r, "bloom");
    add<posteffect::fastblur>(r, "fastblur");
    add<posteffect::mlaa>(r, "mlaa");
    add<posteffect::clipart>(r, "clipart");
    add<posteffect::glyph>(r, "glyph");
    // Each factory keeps a reference to its spec, so the list behind filters() must outlive the
    // registrations.
    for (const filter::FilterSpec& spec : filter::filters())
        r.registerScript(kFilterFolder + spec.name,
                         [&spec] { return std::make_unique<filter::ImageFilter>(spec); });
}

}  // namespace zarvoroot::posteffects
