/*
 * Loads the table image, hands it to the shader and repeats both when the path differs from the
 * last one loaded.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/lut.h"

#include "platform/engine/assets/ImageFiles.h"

namespace zarvoroot::posteffect {

int lut::Initialize(engine::RenderHost& host, engine::Vec2) {
    host_ = &host;
    // Equal paths here keep the first SendDue from loading the default again; a path set earlier
    // is replaced.
    lutPath = lastLutPath = kDefaultTable;
    LoadTable();
    RegisterUniforms({"LOOKUPTABLE"});
    MakeRenderObject(host, resolvedPath(kMaterial));
    Send("LOOKUPTABLE", table);
    return Queue;
}

void lut::LoadTable() {
    engine::TextureOptions o = engine::wrappedOptions(engine::TextureWrap::Clamp);
    o.minFilter = o.magFilter = engine::TextureFilter::Nearest;
    table = host_->loadTexture(lutPath, o);
}

void lut::SendDue() {
    if (lutPath == lastLutPath) return;
    LoadTable();
    Send("LOOKUPTABLE", table);
    lastLutPath = lutPath;
}

}  // namespace zarvoroot::posteffect
