/*
 * Carries the work common to one-pass effects: a subclass registers its slots, makes its render
 * object and leaves the drawing to Process. The object pointer starts null and both Send and
 * Process go through it, so MakeRenderObject must come first.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"

#include "platform/engine/World.h"

namespace zarvoroot {

void SinglePassScript::RegisterUniforms(const std::vector<const char*>& names) {
    auto& materials = engine::World::current().resources().materials();
    // A repeated name replaces its earlier handle.
    for (const char* n : names) slots[n] = materials.registerSlot(n, engine::SlotKind::Uniform);
}

void SinglePassScript::RegisterInternals(const std::vector<const char*>& names) {
    auto& materials = engine::World::current().resources().materials();
    for (const char* n : names) slots[n] = materials.registerSlot(n, engine::SlotKind::Internal);
}

void SinglePassScript::MakeRenderObject(engine::RenderHost& host, const std::string& material) {
    renderObject = host.createRenderObject(material);
}

void SinglePassScript::Process(engine::Pipeline& pipeline, engine::FrameTarget&, engine::FrameTarget& Scene,
                               engine::FrameTarget& Output) {
    Output.makeCurrent();
    if (clearAll)
        Output.clearAll();
    else
        Output.clearColor();
    Send(engine::RenderObject::kDiffuseTexture, Scene.colorTexture());
    // Runs after the input texture is bound and just before the draw, so values a subclass sends
    // here count in this frame.
    SendDue();
    renderObject->draw(pipeline);
}

std::string resolvedPath(const std::string& path) {
    auto disk = engine::World::current().files().resolve(path);
    return disk ? disk->string() : path;
}

}  // namespace zarvoroot
