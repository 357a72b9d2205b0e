/*
 * Plays a numbered image sequence on a quad. The constructor builds the entity with the empty
 * image bound, Play gives the sequence to a fresh AsyncTexture, and Update advances that reader by
 * the time step and binds what it returns. Fades run apart from this: FadeFps and FadeAlpha only
 * record a target, and the faded values in the public fields move when UpdateFps and UpdateAlpha
 * are called.
 */
#include "zarvoroot/common/script/quorinutility/SequenceAnimation.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/engine/render/EngineQuad.h"
#include "platform/engine/render/MaterialSystem.h"
#include "zarvoroot/common/script/quorinutility/emptyimage.h"

namespace zarvoroot {

SequenceAnimation::SequenceAnimation(const std::string& materialpath) {
    engine::World& world = engine::World::current();
    node = world.createEntity("sequence animation");
    trans = world.createComponent<engine::TransformComponent>();
    render = world.createComponent<engine::RenderComponent>();
    trans->setLocalRotation(rotation);
    node->attachComponent(trans);
    node->attachComponent(render);
    render->eraseProperty(engine::render_property::kCull);
    render->setMaterialPath(materialpath);
    render->setMesh(engine::RenderMode::Triangles,
                    std::make_shared<engine::VertexStream>(engine::quadVertices(false, false)),
                    std::make_shared<engine::IndexStream>(engine::quadIndices()), engine::BufferUsage::Static,
                    engine::BufferUsage::Static);
    render->createResource();
    // Both slots get the empty image here, so that each has a texture bound before the first frame
    // has loaded.
    empty_ = emptyimage::GetImage();
    render->setTexture(engine::predefined_slot::kDiffuseTexture, empty_);
    render->setTexture(kOpacitySlot, empty_);
}

bool SequenceAnimation::Play(const std::string& path, const std::string& rgbName,
                             const std::optional<std::string>& alphaName, double rate, bool loop,
                             int64_t begin, bool keep) {
    imagepath = path;
    rgbTextureName = rgbName;
    alphaTextureName = alphaName;
    fps = playfps = fadedfps = rate;
    isloop = loop;
    beginid = begin;
    playalpha = fadedalpha = 1;
    playing = true;
    std::optional<std::string> alphaPath;
    if (alphaName) alphaPath = path + "/" + *alphaName;
    // Replacing the reader drops the one from an earlier Play. The keep flag is set before loading
    // starts, because the reader sends it along with each image request.
    imagereader = std::make_unique<AsyncTexture>();
    imagereader->SetKeepSource(keep);
    imagereader->SequentialLoad(rate, loop, begin, path + "/" + rgbName, alphaPath);
    imagereader->Preloading();
    return true;
}

std::pair<bool, int64_t> SequenceAnimation::Update(double dt) {
    AsyncTexture::Frame f = imagereader ? imagereader->Update(dt) : AsyncTexture::Frame{};
    // A playing reader may have no colour image yet while its first one loads, so both conditions
    // are tested.
    if (f.rgb && f.playing) {
        render->setTexture(engine::predefined_slot::kDiffuseTexture, f.rgb);
        rgbtexture = f.rgb;
        if (f.alpha) {
            render->setTexture(kOpacitySlot, f.alpha);
            alphatexture = f.alpha;
        }
    } else {
        render->setTexture(engine::predefined_slot::kDiffuseTexture, empty_);
        render->setTexture(kOpacitySlot, empty_);
        rgbtexture = alphatexture = empty_;
        playing = false;
    }
    return {playing, f.order};
}

void SequenceAnimation::SetSequence(int s) {
    render->setSequence(s);
}

void SequenceAnimation::SetShow(bool isshow) {
    if (isshow)
        render->setProperty(engine::render_property::kShow);
    else
        render->eraseProperty(engine::render_property::kShow);
}

void SequenceAnimation::RotateAnimation(float radian) {
    // Turns add up about the quad's own z axis: two calls with a quarter of pi leave it turned by
    // 90 degrees.
    rotation = rotation * glm::angleAxis(radian, engine::Vec3(0, 0, 1));
    trans->setLocalRotation(rotation);
}

void SequenceAnimation::Step(std::optional<Fade>& fade, double from, double& value, double dt) {
    if (!fade) return;
    // The clock stops at the fade's time, so later steps leave the value on the target. Working
    // from the fixed start keeps the change linear: from 1 to 0 over 2 seconds, the value after
    // 0.5 seconds is 0.75. A time of 0 takes the target directly and avoids the division.
    fade->clock = std::min(fade->clock + dt, fade->time);
    value = fade->time > 0 ? from - (from - fade->target) * fade->clock / fade->time : fade->target;
}

void SequenceAnimation::FadeFps(double time, double targetfps) {
    fpsFade_ = Fade{time, targetfps, 0};
}
void SequenceAnimation::UpdateFps(double dt) {
    Step(fpsFade_, playfps, fadedfps, dt);
}
void SequenceAnimation::FadeAlpha(double time, double targetalpha) {
    alphaFade_ = Fade{time, targetalpha, 0};
}
void SequenceAnimation::UpdateAlpha(double dt) {
    Step(alphaFade_, playalpha, fadedalpha, dt);
}

}  // namespace zarvoroot
