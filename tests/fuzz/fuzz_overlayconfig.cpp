// Configuration texts of the clip-art and glyph overlays and the glyph settings' expressions, from
// arbitrary input: both effects run on one small camera with pictures that hold pixels, so their
// programs draw. Each input line "name=text" sets that parameter ("|" in a glyph text is a line break)
// and runs a frame; "expr=text" evaluates the text as a setting expression; "resize=w,h" changes the
// view size (kept small).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/posteffect/SettingExpression.h"
#include "zarvoroot/common/script/quorinutility/posteffect/posteffects.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PostEffect.h"

namespace {

using zarvoroot::PostEffect;

const char* const kParameters[] = {"clipartConfig", "glyphMapping", "glyphSetting", "glyphText"};

engine::Texture* picture(engine::World& world, int w, int h) {
    engine::Texture* t = world.resources().createTexture();
    t->assign("fuzz:picture", w, h, true, {});
    t->image().resize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->image().set(x, y, {uint8_t(40 * x), uint8_t(60 * y), 90, uint8_t(x % 2 ? 255 : 100)});
    return t;
}

int number(std::string_view s) {
    int v = 0;
    for (char c : s.substr(0, 4))
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::World world;
    world.log().setCapacity(1000);
    world.setWindowSize({16, 8});
    zarvoroot::CameraNode camera(engine::Vec2(8, 4));
    camera.Activate();
    PostEffect clipart, glyph;
    for (PostEffect* fx : {&clipart, &glyph}) {
        fx->CreateResource(std::string(zarvoroot::posteffects::kPostEffectFolder) +
                           (fx == &clipart ? "clipart" : "glyph"));
        camera.AttachPostEffect(fx);
    }
    clipart.RegisterParameter("clipartTexture");
    clipart.Set("clipartTexture",
                engine::SlotValue(static_cast<const engine::Texture*>(picture(world, 3, 2))));
    glyph.RegisterParameter("glyphTexture");
    glyph.Set("glyphTexture", engine::SlotValue(static_cast<const engine::Texture*>(picture(world, 4, 4))));
    for (const char* p : kParameters) (p[0] == 'c' ? clipart : glyph).RegisterParameter(p);

    std::string_view input(reinterpret_cast<const char*>(data), size);
    int lines = 0;
    while (!input.empty() && lines++ < 32) {
        const size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, eq);
        std::string value(line.substr(eq + 1));
        if (name == "expr") {
            zarvoroot::posteffect::SettingExpression::Evaluate(value, {1, 0.5, 1.0 / 16});
            continue;
        }
        if (name == "resize") {
            const size_t comma = value.find(',');
            const std::string_view v(value);
            world.renderer().resizeView({float(number(v.substr(0, comma)) % 64),
                                         float(comma == v.npos ? 8 : number(v.substr(comma + 1)) % 64)});
        } else if (name == "glyphText") {
            for (char& c : value)
                if (c == '|') c = '\n';
            glyph.Set("glyphText", value);
        } else {
            for (const char* p : kParameters)
                if (name == p) (p[0] == 'c' ? clipart : glyph).Set(p, value);
        }
        world.step(1.0 / 30);
    }
    world.step(1.0 / 30);
    return 0;
}
