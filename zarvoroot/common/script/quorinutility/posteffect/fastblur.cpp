/*
 * Blurs the scene by repeating a one-directional Gaussian pass with shrinking pixel steps. Each
 * frame Process turns the strength into a list of steps through Schedule, and ApplyStep writes a
 * step to both blur objects before the pass that uses it. With both directions on, every iteration
 * goes through Rt1 and lands in the output; with one, the passes alternate between the two
 * intermediate targets. The cached step must always agree with what the materials hold.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/fastblur.h"

#include <algorithm>
#include <cmath>

#include "zarvoroot/common/script/quorinutility/posteffect/ScriptPass.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::posteffect {

fastblur::fastblur() {
    BindField("Horizontal", Horizontal);
    BindField("Vertical", Vertical);
}

int fastblur::Initialize(engine::RenderHost& host, engine::Vec2 size) {
    fbosize = size;
    // These two agree with the values WriteSteps sends below; otherwise ApplyStep could skip a
    // write that is needed. Strength 1 yields a single step of 1, so the default blur needs no
    // further write.
    beginstep = 1;
    SetField("Blurriness", 1.0);
    Stepsize = {1, 1};
    Horizontal = Vertical = true;
    GAUSSIAN_STEP = RegisterSlot("GAUSSIAN_STEP", engine::SlotKind::Uniform);
    GAUSSUAN_COORDNATE = RegisterSlot("GAUSSUAN_COORDNATE", engine::SlotKind::Internal);
    RoGuassX = host.createRenderObject(kGaussianBlur);
    RoGuassY = host.createRenderObject(kGaussianBlur);
    WriteSteps();
    Blit = host.createRenderObject(kBlit);
    Rt1 = host.createTarget(engine::SwapMark::A, size);
    Rt2 = host.createTarget(engine::SwapMark::B, size);
    return Queue;
}

void fastblur::WriteSteps() {
    // Converts pixels to texture coordinates: a step of 4 on a 1280 wide target is 0.003125. Each
    // object gets a zero on the other axis, which is what makes its pass one-directional.
    RoGuassX->setValue("GAUSSIAN_STEP", engine::Vec2(Stepsize.x / fbosize.x, 0));
    RoGuassY->setValue("GAUSSIAN_STEP", engine::Vec2(0, Stepsize.y / fbosize.y));
}

void fastblur::Resizeview(engine::Vec2 size) {
    fbosize = size;
    // Writes directly instead of through ApplyStep, which would return early because the pixel
    // step is unchanged although its share of the size is not. Before Initialize there are no
    // objects to write to.
    if (RoGuassX) WriteSteps();
}

double fastblur::Strength() const {
    const engine::ScriptValue* v = LooseField("Blurriness");
    if (const double* d = v ? std::get_if<double>(v) : nullptr) return *d;
    if (const engine::SlotValue* s = v ? std::get_if<engine::SlotValue>(v) : nullptr)
        if (const engine::Vec1* x = std::get_if<engine::Vec1>(s)) return x->x;
    return 0;
}

std::vector<float> fastblur::Schedule() {
    const double strength = Strength();
    const bool finite = std::isfinite(strength);
    // One iteration per 4 units: strength 10 gives b = 2.5, three iterations and the steps 10, 6
    // and 2. Zero or a negative strength still gives one iteration, with step 0.
    const double b = finite ? strength * BLURRINESS_SCALER : 0;
    // Compared as a double, before the conversion to int, which is undefined for values out of
    // range. Strength 300 gives b = 75, so 64 iterations run with steps from 300 down to 48.
    const bool capped = std::ceil(b) > kMaxIterations;
    // NaN differs from itself, so it needs its own test; without it a steady NaN would be logged
    // every frame.
    const bool reported =
        reported_ && (*reported_ == strength || (std::isnan(*reported_) && std::isnan(strength)));
    if (!finite && !reported) WARNING("Blurriness " + numberText(strength) + " taken as 0");
    if (capped && !reported)
        WARNING("Blurriness " + numberText(strength) + " capped at " + std::to_string(kMaxIterations) +
                " iterations");
    reported_ = !finite || capped ? std::optional<double>(strength) : std::nullopt;
    const int n = capped ? kMaxIterations : static_cast<int>(std::max(std::ceil(b), 1.0));
    std::vector<float> steps;
    for (int i = 1; i <= n; ++i) steps.push_back(static_cast<float>(std::clamp((b - i + 1) * 4, 0.0, 1e30)));
    return steps;
}

void fastblur::ApplyStep(float pixels) {
    if (pixels == beginstep) return;
    beginstep = pixels;
    Stepsize = {pixels, pixels};
    WriteSteps();
}

void fastblur::OneDirection(engine::Pipeline& pipeline, engine::RenderObject& blur,
                            const std::vector<float>& steps, engine::FrameTarget& Scene,
                            engine::FrameTarget& Output) {
    engine::FrameTarget* input = &Scene;
    for (size_t k = 1; k <= steps.size(); ++k) {
        ApplyStep(steps[k - 1]);
        // Three steps run Scene to Rt1, Rt1 to Rt2, Rt2 to Output; a single step goes straight to
        // Output. No pass reads the target it writes.
        engine::FrameTarget* target = k == steps.size() ? &Output : k % 2 == 1 ? Rt1 : Rt2;
        DrawPass(pipeline, *target, blur, *input);
        input = target;
    }
}

void fastblur::Process(engine::Pipeline& pipeline, engine::FrameTarget&, engine::FrameTarget& Scene,
                       engine::FrameTarget& Output) {
    if (!Horizontal && !Vertical) {
        DrawPass(pipeline, Output, *Blit, Scene);
        WARNING("Horizontal and Vertical both false");
        return;
    }
    const std::vector<float> steps = Schedule();
    if (Horizontal && Vertical) {
        for (size_t i = 0; i < steps.size(); ++i) {
            ApplyStep(steps[i]);
            // Only the first iteration reads the scene; later ones refine the previous result in
            // Output, with Rt1 holding the half-finished image between the two directions.
            DrawPass(pipeline, *Rt1, *RoGuassX, i == 0 ? Scene : Output);
            DrawPass(pipeline, Output, *RoGuassY, *Rt1);
        }
    } else {
        OneDirection(pipeline, Horizontal ? *RoGuassX : *RoGuassY, steps, Scene, Output);
    }
}

}  // namespace zarvoroot::posteffect
