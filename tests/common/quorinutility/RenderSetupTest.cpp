/*
 * Checks the constants in defiend, the skinned material paths built from its templates, and the
 * material slots published by pbrlighting. The first two need no engine, as defiend returns one
 * shared table; Initialize registers with the material system, so a world must exist first.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/defiend.h"
#include "zarvoroot/common/script/quorinutility/pbrlighting.h"

namespace zarvoroot {
namespace {

TEST(DefiendTest, TheRenderQueueEndsFollowFromTheTable) {
    const Defiend& d = defiend();
    // The two equations fix camera_zero at 4 and queue_camera_count at 34, so layers run from -3
    // to 31.
    EXPECT_EQ(1 - d.camera_zero, -3);
    EXPECT_EQ(d.queue_camera_count + 1 - d.camera_zero, 31);
    EXPECT_EQ(d.blit_material_path, "comm:documents/material/imageblit.material");
    EXPECT_EQ(&defiend(), &d);
}

// The bone count is written before the "b", and the flag adds "_t" at the end of the name: 4 with
// true gives 4bmatrix_t, 16 with false gives 16bdual.
TEST(DefiendTest, SkinnedMaterialPathsFillBoneCountThenSuffix) {
    const Defiend& d = defiend();
    EXPECT_EQ(skinnedMaterialPath(d.model_matrix_material_path, 4, true),
              "comm:documents/material/nl_skeleton4bmatrix_t.material");
    EXPECT_EQ(skinnedMaterialPath(d.model_pbr_dual_material_path, 16, false),
              "comm:documents/material/pbr_skeleton16bdual.material");
}

TEST(PbrlightingTest, InitializePublishesEverySlotAndMayRunTwice) {
    engine::World world;
    auto& m = world.resources().materials();
    EXPECT_FALSE(m.published("TEXTURE_AMR"));
    pbrlighting::Initialize();
    pbrlighting::Initialize();
    for (const char* name : pbrlighting::kSlots) {
        // A fatal check, because the following lines dereference the slot.
        ASSERT_NE(m.slot(name), nullptr) << name;
        EXPECT_EQ(m.published(name), m.slot(name)->id) << name;
        EXPECT_EQ(m.slot(name)->kind, engine::SlotKind::Uniform);
        // A second Initialize registers each name again, while its published id still matches the
        // slot that lookup returns.
        EXPECT_EQ(m.registrations(name), 2);
    }
}

}  // namespace
}  // namespace zarvoroot
