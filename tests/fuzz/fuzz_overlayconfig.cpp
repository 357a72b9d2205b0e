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
#include "tests/fuzz/harness/FuzzScript.h"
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

// A side of the view from the front of the text: 0 to 63.
float side(std::string_view& text) {
    const int64_t v = zarvoro_fuzz::takeInt(text).value_or(8);
    return static_cast<float>(((v % 64) + 64) % 64);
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

    const auto lines = zarvoro_fuzz::splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
    for (size_t i = 0; i < lines.size() && i < 32; ++i) {
        const size_t eq = lines[i].find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view name = lines[i].substr(0, eq);
        std::string value(lines[i].substr(eq + 1));
        if (name == "expr") {
            zarvoroot::posteffect::SettingExpression::Evaluate(value, {1, 0.5, 1.0 / 16});
            continue;
        }
        if (name == "resize") {
            std::string_view rest = lines[i].substr(eq + 1);
            const float w = side(rest);
            if (!rest.empty() && rest.front() == ',') rest.remove_prefix(1);
            world.renderer().resizeView({w, side(rest)});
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
