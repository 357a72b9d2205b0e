// Behaviour trees from arbitrary description texts: loaded with the runtime's nodes, then run through
// the init pass, a few ticks on an advancing clock and a reset.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/trevik/BehaviorTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::World world;
    world.log().clear();
    world.setWallClock(100);
    zarvoroot::tvk::BehaviorTree tree;
    try {
        tree.load(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const zarvoroot::tvk::TreeError&) {
        return 0;
    }
    zarvoroot::tvk::Blackboard blackboard;
    tree.init(nullptr, &blackboard);
    for (int i = 0; i < 3; ++i) {
        world.setWallClock(100 + i);
        tree.tick(nullptr, &blackboard);
    }
    tree.reset(nullptr, &blackboard);
    tree.tick(nullptr, &blackboard);
    (void)tree.dump();
    return 0;
}
