#include "platform/engine/input/TouchRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/World.h"

namespace engine {
namespace {

TEST(TouchRectTest, TheRectangleFollowsTheNodesWorldPositionAndScale) {
    World world;
    Entity* parent = world.createEntity();
    Entity* child = world.createEntity();
    auto* pt = world.createComponent<TransformComponent>();
    auto* ct = world.createComponent<TransformComponent>();
    auto* rect = world.createComponent<TouchRectComponent>();
    parent->attachComponent(pt);
    child->attachComponent(ct);
    child->attachComponent(rect);
    parent->attachChild(child);
    pt->setLocalPosition({100, 0, 0});
    ct->setLocalScale({2, 3, 1});
    rect->setRect({-5, -5}, {5, 5});
    struct Case {
        Vec2 p;
        bool in;
    };
    for (const Case& c : {Case{{100, 0}, true}, Case{{110, 15}, true}, Case{{111, 0}, false},
                          Case{{100, -16}, false}, Case{{NAN, 0}, false}, Case{{INFINITY, 0}, false}})
        EXPECT_EQ(rect->intersects(c.p), c.in) << c.p.x << "," << c.p.y;
}

TEST(TouchRectTest, WithoutATransformNothingIsHit) {
    World world;
    TouchRectComponent rect;
    rect.setRect({-5, -5}, {5, 5});
    EXPECT_FALSE(rect.intersects({0, 0}));
}

}  // namespace
}  // namespace engine
