/*
 * Checks the startup step that preloads materials and registers shader slots. Loading works on the
 * resources of the current world, so each test creates a world first and then reads the recorded
 * preloads and slots back from it. The slots fall into two groups: the outline ones are registered
 * but not published, the anti-aliasing ones are both.
 */
#include "zarvoroot/common/script/quorinutility/preloadservice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"

namespace zarvoroot {
namespace {

TEST(preloadserviceTest, LoadingPreloadsEveryGroupInOrderAndMayRunTwice) {
    engine::World world;
    preloadservice::Loading();
    // A second call does not skip what is already loaded: the same eight paths are recorded again
    // in the same order, sixteen in all.
    preloadservice::Loading();
    const std::vector<std::string> once = {"comm:documents/material/simple.material",
                                           "comm:documents/material/nl_simple_nt.material",
                                           "comm:documents/material/nl_4bmatrixoutline.material",
                                           "comm:documents/material/simpleoutline.material",
                                           "comm:documents/material/edgedetection.material",
                                           "comm:documents/material/blendweight.material",
                                           "comm:documents/material/simplegamma.material",
                                           "comm:documents/material/neighborblend.material"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(world.resources().materials().preloads(), twice);
    EXPECT_TRUE(world.log().contains("preloading materials", engine::LogLevel::Info));
}

TEST(preloadserviceTest, OutlineSlotsStayUnpublishedAndAntiAliasingSlotsArePublished) {
    engine::World world;
    preloadservice::Loading();
    auto& m = world.resources().materials();
    // The null check must be fatal, as the next line reads through the pointer.
    ASSERT_NE(m.slot("INTERNAL_COLOR0"), nullptr);
    EXPECT_EQ(m.slot("INTERNAL_COLOR0")->kind, engine::SlotKind::Internal);
    EXPECT_FALSE(m.published("INTERNAL_COLOR0"));
    for (const char* name : preloadservice::kOutlineSlots) {
        // The slot has to exist first; otherwise a missing name could pass as an unpublished one.
        ASSERT_NE(m.slot(name), nullptr) << name;
        EXPECT_FALSE(m.published(name)) << name;
    }
    EXPECT_EQ(m.slot("RANGE_DISTANCE")->kind, engine::SlotKind::Uniform);
    for (const char* name : preloadservice::kMlaaSlots) {
        ASSERT_NE(m.slot(name), nullptr) << name;
        EXPECT_EQ(m.slot(name)->kind, engine::SlotKind::Uniform);
        // The published value must be the id of the slot itself, so a name published with some
        // other id fails here.
        EXPECT_EQ(m.published(name), m.slot(name)->id) << name;
    }
}

}  // namespace
}  // namespace zarvoroot
