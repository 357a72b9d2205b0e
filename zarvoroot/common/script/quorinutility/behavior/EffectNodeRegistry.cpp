/*
 * Builds the table that ties the node names written in effect trees to the classes that implement
 * them. The table is filled once, on the first call of effectNodes, and then shared read-only.
 * EffectTreeProgram::load hands its address to the tree loader, which is how a tree description
 * comes to use these classes. A new node needs its header included above and a line in the table.
 */
#include "zarvoroot/common/script/quorinutility/behavior/EffectNodeRegistry.h"

#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelPlay.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelReset.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelSetHide.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelSetShow.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelStop.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelUpdate.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleHide.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleParamMusic.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleParamReset.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticlePositionManipulate.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleReset.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleShow.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleUpdate.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/physics/DisablePhysics.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/physics/EnablePhysics.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/sound/SoundPlay.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/sound/SoundStop.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/sound/SoundUpdate.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/system/SystemLoger.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/target/TargetSetStage.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/time/TimeRecover.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/time/TimeSlowdown.h"
#include "zarvoroot/common/script/quorinutility/behavior/conditions/TargetAction.h"
#include "zarvoroot/common/script/quorinutility/behavior/conditions/TargetFace.h"
#include "zarvoroot/common/script/quorinutility/behavior/conditions/TargetStageCheck.h"
#include "zarvoroot/common/script/quorinutility/behavior/conditions/VolumeAction.h"
#include "zarvoroot/common/script/quorinutility/behavior/conditions/VolumeActionCached.h"
#include "zarvoroot/common/script/quorinutility/behavior/decorators/ModelScope.h"
#include "zarvoroot/common/script/quorinutility/behavior/decorators/ParticleScope.h"
#include "zarvoroot/common/script/quorinutility/behavior/decorators/SoundScope.h"
#include "zarvoroot/common/script/quorinutility/behavior/decorators/TargetScope.h"
#include "zarvoroot/common/script/quorinutility/behavior/decorators/isRunning.h"

namespace zarvoroot::behavior {

namespace {

// The text is the name a tree description uses, and the template argument is the class behind it.
// The two are the same in each line below, but only the text ties existing trees to a class:
// renaming a class is harmless to them as long as its text stays, while changing a text breaks the
// trees that use it.
tvk::NodeRegistry makeEffectNodes() {
    tvk::NodeRegistry r;
    // The model actions in this group take their object from the modelscope key, so they belong
    // below a node that fills it.
    r.add<ModelSetShow>("ModelSetShow");
    r.add<ModelSetHide>("ModelSetHide");
    r.add<ModelPlay>("ModelPlay");
    r.add<ModelReset>("ModelReset");
    r.add<ModelStop>("ModelStop");
    r.add<ModelUpdate>("ModelUpdate");
    r.add<ParticleShow>("ParticleShow");
    r.add<ParticleHide>("ParticleHide");
    r.add<ParticleReset>("ParticleReset");
    r.add<ParticleUpdate>("ParticleUpdate");
    r.add<ParticleParamReset>("ParticleParamReset");
    r.add<ParticleParamMusic>("ParticleParamMusic");
    r.add<ParticlePositionManipulate>("ParticlePositionManipulate");
    r.add<EnablePhysics>("EnablePhysics");
    r.add<DisablePhysics>("DisablePhysics");
    r.add<SoundPlay>("SoundPlay");
    r.add<SoundStop>("SoundStop");
    r.add<SoundUpdate>("SoundUpdate");
    // The spelling is part of the name that trees refer to, so it has to stay as it is.
    r.add<SystemLoger>("SystemLoger");
    r.add<TargetSetStage>("TargetSetStage");
    r.add<TimeSlowdown>("TimeSlowdown");
    r.add<TimeRecover>("TimeRecover");
    r.add<TargetAction>("TargetAction");
    r.add<TargetFace>("TargetFace");
    r.add<TargetStageCheck>("TargetStageCheck");
    r.add<VolumeAction>("VolumeAction");
    r.add<VolumeActionCached>("VolumeActionCached");
    // The scopes are registered like the other nodes; what they put on the blackboard is what the
    // actions and conditions below them look up.
    r.add<TargetScope>("TargetScope");
    r.add<ModelScope>("ModelScope");
    r.add<ParticleScope>("ParticleScope");
    r.add<SoundScope>("SoundScope");
    // This name starts with a small letter, unlike the others, and has to be written the same way
    // in a tree.
    r.add<isRunning>("isRunning");
    return r;
}

}  // namespace

const tvk::NodeRegistry& effectNodes() {
    // A local static is built on first use, and C++ makes that safe when several threads arrive
    // together. Later calls return the same object, so a pointer to it stays valid until the
    // program shuts down.
    static const tvk::NodeRegistry r = makeEffectNodes();
    return r;
}

}  // namespace zarvoroot::behavior
