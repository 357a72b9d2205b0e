/*
 * Runs one shared child for several tracked people by swapping what the tick and blackboard hold
 * before each run. The constructor fixes the list of persons, init creates their targets, and
 * reset and tick only fetch them. A tick first turns all detected faces into postures in one
 * estimator update, then walks the persons, giving each its posture and running the child.
 */
#include "zarvoroot/common/script/quorinutility/behavior/decorators/TargetScope.h"

#include "platform/host/effect/EffectTarget.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace zarvoroot::behavior {

namespace {

const engine::Vec3 kDefaultPosition{0.0f, 0.0f, -1.0f};
const engine::Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

host::FaceSample sampleOf(const faceinfo& face) {
    host::FaceSample s;
    // A face without a rectangle leaves the sample's rect at its default.
    if (auto r = face.GetRect()) s.rect = engine::Vec4(r->left, r->top, r->right, r->bottom);
    s.pitchRollYaw = face.GetRotation();
    return s;
}

// Puts the tick's node memory back when the scope ends.
class NodeStage {
  public:
    explicit NodeStage(tvk::Tick& tick) : tick_(tick), saved_(tick.nodestage) {}
    ~NodeStage() { tick_.nodestage = saved_; }

  private:
    tvk::Tick& tick_;
    tvk::Blackboard* saved_;
};

}  // namespace

TargetScope::TargetScope(const Json& props) : EffectNode("TargetScope", props) {
    for (int i = 1; i <= host::EffectTarget::kMaxPersons; ++i) {
        // The match is on the exact string, so a JSON boolean true does not select the person.
        const Json* v = json::find(properties, "pepole_" + std::to_string(i));
        if (v && v->is_string() && v->get<std::string>() == "true") persons.push_back({i, {}});
    }
}

template <class Pass>
void TargetScope::forEachPerson(tvk::Tick& tick, bool create, Pass pass) {
    // A missing driver target is only reported here: the child still gets its pass for each
    // person, with a null person target.
    if (!tick.target) missing_(name, "driver target");
    NodeStage stage(tick);
    // Taken by reference because nodestage points into this entry's memory, which must outlive the
    // pass and keep what the child stores.
    for (Person& p : persons) {
        host::PersonTarget* person = nullptr;
        if (tick.target)
            person = create ? tick.target->CreateTarget(p.index) : tick.target->GetTarget(p.index);
        ScopedKey k(*tick.blackboard, key::targetscope, person);
        tick.nodestage = &p.memory;
        if (child) pass(*child, tick);
    }
}

void TargetScope::init(tvk::Tick& tick) {
    forEachPerson(tick, true, initNode);
}

void TargetScope::reset(tvk::Tick& tick) {
    // With create false, a reset fetches existing targets and makes none.
    forEachPerson(tick, false, resetNode);
}

tvk::Status TargetScope::tick(tvk::Tick& tick) {
    if (!child) return tvk::Status::ERROR;
    basevideodetect* detector = g_videodetect;
    if (!detector) {
        missing_(name, "detector");
        return tvk::Status::ERROR;
    }
    if (!tick.target) {
        missing_(name, "driver target");
        return tvk::Status::ERROR;
    }
    auto* camera = scoped<engine::CameraComponent>(tick, key::maincamera);
    const Faces* faces = detector->GetFaces();
    const Persons* actions = detector->GetActions();
    if (!faces) return tvk::Status::ERROR;

    std::vector<host::FaceSample> samples;
    samples.reserve(faces->size());
    // Each face gives one sample in the same order, since the loop below uses one index for both
    // faces and postures.
    for (const faceinfo& f : *faces) samples.push_back(sampleOf(f));
    host::PostureEstimator& estimator = tick.target->postureEstimator();
    estimator.Update(samples, camera);
    const std::vector<host::Posture>& postures = estimator.GetPostures();

    tvk::Status result = tvk::Status::ERROR;
    NodeStage stage(tick);
    for (Person& p : persons) {
        // Persons count from 1 and the lists from 0: with one face found, pepole_2 gives i = 1,
        // which is past the end, so its face is null.
        const auto i = static_cast<size_t>(p.index - 1);
        const faceinfo* face = i < faces->size() ? &(*faces)[i] : nullptr;
        const std::vector<actioninfo>* list = actions && i < actions->size() ? &(*actions)[i] : nullptr;
        host::PersonTarget* person = tick.target->GetTarget(p.index);
        if (person) {
            if (face && i < postures.size()) {
                person->SetPosture(postures[i].position, postures[i].rotation);
            } else {
                // A person with no face or no posture this tick goes back to the default place,
                // not the last one seen.
                person->SetPosture(kDefaultPosition, kIdentity);
            }
            person->UpdateIndex(p.index, static_cast<int>(faces->size()));
        }
        // The child is the same object for each person, so its per-node state has to live in that
        // person's own memory.
        tick.nodestage = &p.memory;
        ScopedKey f(*tick.blackboard, key::facescope, face);
        ScopedKey a(*tick.blackboard, key::actionscope, list);
        ScopedKey t(*tick.blackboard, key::targetscope, person);
        const tvk::Status s = child->_execute(tick);
        // NONE never counts. The result starts at ERROR, which therefore stands when no person is
        // selected or each run gives NONE.
        if (s != tvk::Status::NONE && static_cast<int>(s) < static_cast<int>(result)) result = s;
    }
    return result;
}

}  // namespace zarvoroot::behavior
