/*
 * Draws the scene through the face-warp material on a tessellated grid. Initialize registers the
 * slots, builds the grid object and sends neutral values, so the material has defined inputs
 * before a driver writes any landmarks. Process then feeds it the scene's colour texture each
 * frame and draws into the output, borrowing that texture's wrap mode for the duration of the
 * draw.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/pfacelifting.h"

#include "zarvoroot/common/script/quorinutility/nodeutility.h"

namespace zarvoroot::posteffect {

int pfacelifting::Initialize(engine::RenderHost& host, engine::Vec2 size) {
    WrapS = engine::TextureWrap::Clamp;
    WrapT = engine::TextureWrap::Clamp;
    RegisterUniforms(
        {"UNIFORM_LEFT_EYES",     "UNIFORM_RIGHT_EYES", "UNIFORM_RATIOASPECT",  "UNIFORM_LEFT_PTS",
         "UNIFORM_RIGHT_PTS",     "UNIFORM_CHINCOEF",   "UNIFORM_NOSE",         "UNIFORM_MOUSE",
         "UNIFORM_FACESNUM",      "UNIFORM_CHIN",       "UNIFORM_LEFT_MOUTH",   "UNIFORM_RIGHT_MOUTH",
         "UNIFORM_FACECOEF",      "UNIFORM_EYE_LARGE",  "UNIFORM_FACE_NARROW",  "UNIFORM_CHIN_LENG",
         "UNIFORM_NOSE_NARROW",   "UNIFORM_NOSE_LENG",  "UNIFORM_CANTHUS_OPEN", "UNIFORM_CANTHUS_ANGLE",
         "UNIFORM_EYE_DIS",       "UNIFORM_MOUTH",      "UNIFORM_LINE_HAIR",    "UNIFORM_NOSE_HUMP",
         "UNIFORM_PHILTRUM_LENG", "UNIFORM_FACES_BOX"});
    // The warp needs inner vertices to displace; a quad with only four corners could not bend
    // around a face.
    const NodeUtility::Grid grid = NodeUtility::Tesslate(kGridColumns, kGridRows, false, true);
    // Both names refer to the same object. It is created before the first value is sent, and
    // Process draws it through BigEye.
    BigEye = renderObject = host.createRenderObject(
        kMaterial, engine::RenderMesh{grid.vertexstream->floats(), grid.indicesstream->values, false});
    Resizeview(size);
    // The starting value has to match the kind each slot takes later: empty arrays for the point
    // lists, two-component zeros for the paired strengths and a plain zero for the single ones.
    for (const char* points : {"UNIFORM_LEFT_EYES", "UNIFORM_RIGHT_EYES", "UNIFORM_LEFT_PTS",
                               "UNIFORM_RIGHT_PTS", "UNIFORM_NOSE", "UNIFORM_MOUSE", "UNIFORM_CHIN"})
        Send(points, engine::Vec2Array{});
    for (const char* pair : {"UNIFORM_FACECOEF", "UNIFORM_EYE_LARGE", "UNIFORM_FACE_NARROW",
                             "UNIFORM_CANTHUS_OPEN", "UNIFORM_CANTHUS_ANGLE"})
        Send(pair, engine::Vec2(0.0f));
    for (const char* single :
         {"UNIFORM_CHIN_LENG", "UNIFORM_NOSE_NARROW", "UNIFORM_NOSE_LENG", "UNIFORM_EYE_DIS", "UNIFORM_MOUTH",
          "UNIFORM_LINE_HAIR", "UNIFORM_NOSE_HUMP", "UNIFORM_PHILTRUM_LENG"})
        Send(single, 0.0f);
    Send("UNIFORM_FACES_BOX", engine::Vec4Array{});
    return Queue;
}

void pfacelifting::Resizeview(engine::Vec2 size) {
    // Recomputed on every resize, for example 1080 / 1920 = 0.5625, so that distances in the warp
    // keep the proportions of the view.
    aspect_ratio = size.y / size.x;
    Send("UNIFORM_RATIOASPECT", aspect_ratio);
}

void pfacelifting::Process(engine::Pipeline& pipeline, engine::FrameTarget&, engine::FrameTarget& Scene,
                           engine::FrameTarget& Output) {
    engine::Texture* source = Scene.colorTexture();
    // The wrap mode belongs to the scene's texture, which other passes may sample too, so it is
    // saved here and put back once the draw is done. While clamped, a displaced coordinate outside
    // 0 to 1 repeats the edge pixel instead of bringing in the opposite side.
    const auto saved = source->wrap();
    source->setWrap(WrapS, WrapT);
    Output.makeCurrent();
    Output.clearColor();
    Send(engine::RenderObject::kDiffuseTexture, source);
    BigEye->draw(pipeline);
    source->setWrap(saved.first, saved.second);
}

}  // namespace zarvoroot::posteffect
