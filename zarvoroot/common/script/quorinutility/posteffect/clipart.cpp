/*
 * Draws a picture into a target of its own and blends that target over the scene. The picture and
 * the configuration are plain fields that others may change at any time; _UpdateParameters
 * compares them with the values last applied and does work only on a difference. Process makes
 * that check before each draw, and Initialize and Resizeview force it by clearing the remembered
 * values. Initialize must run before Process, since it makes the render objects and the target.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/clipart.h"

#include <cmath>

#include "platform/engine/World.h"
#include "platform/engine/render/EmptyTexture.h"
#include "zarvoroot/common/script/quorinutility/posteffect/ScriptPass.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/zarvojson.h"

namespace zarvoroot::posteffect {

namespace {

// The text under key, or nothing when it is absent or no text.
std::optional<std::string> textAt(const Json& j, const char* key) {
    const Json* v = json::find(j, key);
    if (v && v->is_string()) return v->get<std::string>();
    return std::nullopt;
}

// Far below the largest float, about 3.4e38, so the casts in sizeAt stay finite.
constexpr double kLargest = 1e30;

// The picture size: [4, 4] when absent; nothing when it is not two positive finite numbers.
std::optional<engine::Vec2> sizeAt(const Json& j) {
    const Json* v = json::find(j, "size");
    if (!v || v->is_null()) return engine::Vec2(4, 4);
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) return std::nullopt;
    const double w = (*v)[0].get<double>(), h = (*v)[1].get<double>();
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(w > 0 && h > 0 && w <= kLargest && h <= kLargest)) return std::nullopt;
    return engine::Vec2(static_cast<float>(w), static_cast<float>(h));
}

// Scales x and y about the origin and leaves z and w alone.
engine::Mat4 scale(engine::Vec2 s) {
    engine::Mat4 m(1.0f);
    m[0][0] = s.x;
    m[1][1] = s.y;
    return m;
}

}  // namespace

clipart::clipart() {
    BindField("clipartTexture", clipartTexture);
    BindField("clipartConfig", clipartConfig);
}

// The wider shape of the two decides which side touches. A 200 x 100 picture in a 100 x 100 view
// has p = 2 and q = 1, so it takes the full width and becomes 100 x 50.
engine::Vec2 clipart::FitIn(engine::Vec2 picture, engine::Vec2 view) {
    const float p = picture.x / picture.y, q = view.x / view.y;
    return p >= q ? engine::Vec2(view.x, view.x / p) : engine::Vec2(view.y * p, view.y);
}

// The opposite choice to FitIn: the same 200 x 100 picture in a 100 x 100 view takes the full
// height and becomes 200 x 100, running over the sides.
engine::Vec2 clipart::FillIn(engine::Vec2 picture, engine::Vec2 view) {
    const float p = picture.x / picture.y, q = view.x / view.y;
    return p <= q ? engine::Vec2(view.x, view.x / p) : engine::Vec2(view.y * p, view.y);
}

int clipart::Initialize(engine::RenderHost& h, engine::Vec2 size) {
    host = &h;
    targetSize = size;
    order = 100;
    CLIPART_TRANSFORM = RegisterSlot("CLIPART_TRANSFORM", engine::SlotKind::Uniform);
    TEXTURE_CLIPART = RegisterSlot("TEXTURE_CLIPART", engine::SlotKind::Uniform);
    CLIPART_BLEND = RegisterSlot("CLIPART_BLEND", engine::SlotKind::Uniform);
    transformRenderer = host->createRenderObject(kTransformMaterial);
    blendMaterials = {{BLEND_ALPHA, kAlphaMaterial}, {BLEND_SCREEN, kScreenMaterial}};
    blendRenderer = host->createRenderObject(kAlphaMaterial);
    BuildTarget(size);
    // From here on the fields hold defaults, so a picture or configuration assigned before
    // Initialize is replaced.
    clipartTexture = engine::createEmptyTexture(engine::World::current().resources(), 4, 4);
    Json config = json::object();
    config["size"] = {4, 4};
    config["transform"] = "match";
    config["blend"] = BLEND_ALPHA;
    clipartConfig = zarvojson::StoreJsonString(config).value_or("");
    // An empty optional differs from every value, even a null texture, so the call below applies
    // both fields.
    lastClipartTexture.reset();
    lastClipartConfig.reset();
    _UpdateParameters();
    return order;
}

void clipart::BuildTarget(engine::Vec2 size) {
    transformTarget = std::make_unique<engine::FrameTarget>(host->renderer(), "clipart transform",
                                                            engine::SwapMark::Unique, size);
}

void clipart::Resizeview(engine::Vec2 size) {
    if (!host) return;
    BuildTarget(size);
    // The matrix depends on the view size, so the unchanged configuration has to be applied again.
    // The new size must be stored before _UpdateParameters, because ApplyConfig divides by it.
    lastClipartConfig.reset();
    targetSize = size;
    _UpdateParameters();
}

void clipart::_UpdateParameters() {
    if (lastClipartTexture != clipartTexture) {
        // Pointers are compared, so new pixels in the same texture do not count as a change.
        transformRenderer->setValue(engine::RenderObject::kDiffuseTexture, clipartTexture);
        lastClipartTexture = clipartTexture;
    }
    if (lastClipartConfig != clipartConfig) {
        // Remembered before it is applied, so an unusable text is reported once and not on every
        // frame.
        lastClipartConfig = clipartConfig;
        ApplyConfig();
    }
}

void clipart::ApplyConfig() {
    // Both checks come before any change, so a refused text cannot leave a new blend beside an old
    // transform.
    const std::optional<Json> config = zarvojson::LoadJsonString(clipartConfig);
    if (!config || !config->is_object()) {
        ERROR("clipart: clipartConfig is no JSON object; the configuration in force stays");
        return;
    }
    const std::optional<engine::Vec2> picture = sizeAt(*config);
    if (!picture) {
        ERROR("clipart: clipartConfig size is not two positive numbers; the configuration in force stays");
        return;
    }
    // An absent blend, one that is no text and an unknown name all end up as alpha.
    auto blend = blendMaterials.find(textAt(*config, "blend").value_or(BLEND_ALPHA));
    blendRenderer = host->createRenderObject(blend != blendMaterials.end() ? blend->second : kAlphaMaterial);
    const std::string transform = textAt(*config, "transform").value_or("match");
    // The identity serves "match" and any unknown rule. Otherwise the scale is the drawn size over
    // the view size: with "pixel", a 480 x 480 picture in a 960 x 1920 view gives (0.5, 0.25).
    engine::Mat4 matrix(1.0f);
    if (transform == "pixel")
        matrix = scale(*picture / targetSize);
    else if (transform == "fit")
        matrix = scale(FitIn(*picture, targetSize) / targetSize);
    else if (transform == "fill")
        matrix = scale(FillIn(*picture, targetSize) / targetSize);
    transformRenderer->setValue("CLIPART_TRANSFORM", matrix);
}

void clipart::Process(engine::Pipeline& pipeline, engine::FrameTarget&, engine::FrameTarget& Scene,
                      engine::FrameTarget& Output) {
    _UpdateParameters();
    transformTarget->makeCurrent();
    transformTarget->clearColor();
    transformRenderer->draw(pipeline);
    // Sent on every frame because a configuration change replaces the blend object and a resize
    // replaces the target.
    blendRenderer->setValue("TEXTURE_CLIPART", transformTarget->colorTexture());
    DrawPass(pipeline, Output, *blendRenderer, Scene);
}

}  // namespace zarvoroot::posteffect
