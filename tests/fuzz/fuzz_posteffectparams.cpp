// Post-effect parameters from arbitrary texts: every post effect and image filter is loaded on one camera,
// every field and slot name registered, then each input line "name=JSON" sets that parameter on every
// effect (a number, flag, text, vector of one to four numbers, or a table that must be refused) and a
// frame runs; "resize=[w,h]" changes the view size.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/filter/ImageFilter.h"
#include "zarvoroot/common/script/quorinutility/posteffect/posteffects.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PostEffect.h"

namespace {

using zarvoroot::Json;
using zarvoroot::PostEffect;

const char* const kEffects[] = {"alphachange", "hsladj",     "invert",      "laplacesharp", "lut",
                                "pdenoise",    "radialblur", "rgbseperate", "tunes"};

// A number, flag or text as itself; an array of one to four numbers as an engine vector; anything else
// as the table it is.
PostEffect::Value valueOf(const Json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array() && !j.empty() && j.size() <= 4) {
        float v[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return j;
            v[i] = j[i].get<float>();
        }
        switch (j.size()) {
            case 1:
                return engine::SlotValue(engine::Vec1(v[0]));
            case 2:
                return engine::SlotValue(engine::Vec2(v[0], v[1]));
            case 3:
                return engine::SlotValue(engine::Vec3(v[0], v[1], v[2]));
            default:
                return engine::SlotValue(engine::Vec4(v[0], v[1], v[2], v[3]));
        }
    }
    return j;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::World world;
    world.log().setCapacity(1000);
    world.setWindowSize({16, 8});
    zarvoroot::CameraNode camera(engine::Vec2(4, 2));
    camera.Activate();
    std::vector<std::unique_ptr<PostEffect>> effects;
    auto add = [&](const std::string& path) {
        effects.push_back(std::make_unique<PostEffect>());
        effects.back()->CreateResource(path);
        camera.AttachPostEffect(effects.back().get());
    };
    for (const char* e : kEffects) add(std::string(zarvoroot::posteffects::kPostEffectFolder) + e);
    for (const auto& f : zarvoroot::filter::filters()) add(zarvoroot::posteffects::kFilterFolder + f.name);

    std::string_view input(reinterpret_cast<const char*>(data), size);
    int lines = 0;
    while (!input.empty() && lines++ < 64) {
        const size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string name(line.substr(0, eq));
        auto value = zarvoroot::json::parse(line.substr(eq + 1), "fuzz value");
        if (!value) continue;
        if (name == "resize") {
            if (value->is_array() && value->size() == 2 && (*value)[0].is_number() && (*value)[1].is_number())
                world.renderer().resizeView({(*value)[0].get<float>(), (*value)[1].get<float>()});
            continue;
        }
        for (auto& fx : effects) {
            if (!fx->HasParameter(name)) fx->RegisterParameter(name);
            try {
                fx->Set(name, valueOf(*value));
            } catch (const std::invalid_argument&) {
            }
        }
        world.step(1.0 / 30);
    }
    world.step(1.0 / 30);
    return 0;
}
