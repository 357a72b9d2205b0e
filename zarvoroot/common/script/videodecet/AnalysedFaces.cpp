#include "zarvoroot/common/script/videodecet/AnalysedFaces.h"

#include "platform/host/ml/FaceAnalysis.h"

namespace zarvoroot::analysedfaces {

void read(const host::FaceAnalysis& service, engine::Vec2 size, Faces& faces, Persons* persons) {
    for (int i = 0; i < service.FaceCount(); ++i) {
        const host::AnalysedFace& found = service.Face(i);
        faceinfo& face = faces.emplace_back(size);
        for (const engine::Vec2& p : found.landmarks) face.PushKeypoint(p.x, p.y);
        face.PushRotation(found.angles.x, found.angles.y, found.angles.z);
        if (!persons) continue;
        std::vector<actioninfo>& person = persons->emplace_back();
        const engine::Vec4& r = found.rect;
        for (uint32_t id : found.actions) {
            actioninfo& action = person.emplace_back(size);
            action.PushActionID(id);
            action.PushCenter((double{r.x} + r.z) / 2, (double{r.y} + r.w) / 2);
            action.PushRect(r.x, r.y, r.z, r.w);
        }
    }
}

}  // namespace zarvoroot::analysedfaces
