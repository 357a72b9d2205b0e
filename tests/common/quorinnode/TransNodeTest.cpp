/*
 * Checks the base node: its cached position and scale, its place under a parent, and its optional
 * physics components. Setters write both to the node's cache and to the engine transform, and the
 * tests compare the two sides. A rigid body and a spring joint are each made at most once per
 * node, and the joint requires the rigid body first. A node can also be a mere view of an existing
 * engine node, sharing its transform.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/World.h"

namespace zarvoroot {
namespace {

// Every node is a local of its test, so it goes away before the world does.
class TransNodeTest : public ::testing::Test {
  protected:
    engine::World world;
};

TEST_F(TransNodeTest, ConstructionMakesAnEngineNodeWithItsTransform) {
    TransNode n;
    ASSERT_NE(n.node, nullptr);
    EXPECT_EQ(n.node->get<engine::TransformComponent>(), n.trans);
    EXPECT_EQ(n.GetLocalPosition(), engine::Vec3(0.0f));
    EXPECT_EQ(n.rigid, nullptr);
    EXPECT_EQ(n.spring, nullptr);
}

TEST_F(TransNodeTest, VectorAndNumbersGiveTheSamePosition) {
    TransNode a, b;
    a.SetLocalPosition(engine::Vec3(1, 2, 3));
    b.SetLocalPosition(1, 2, 3);
    EXPECT_EQ(a.trans->localPosition(), b.trans->localPosition());
    EXPECT_EQ(a.GetLocalPosition(), b.GetLocalPosition());
    // Comparing with fixed numbers rules out that both nodes merely agree because neither moved.
    EXPECT_EQ(b.trans->localPosition(), engine::Vec3(1, 2, 3));
}

TEST_F(TransNodeTest, ChangingTheReturnedPositionMovesNothingUntilItIsSet) {
    TransNode n;
    n.SetLocalPosition(1, 2, 3);
    // The getter returns a reference to the node's cached vector, so writing through p alters the
    // cache while the engine transform keeps the old value.
    engine::Vec3& p = n.GetLocalPosition();
    p.x = 10;
    EXPECT_EQ(n.trans->localPosition(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(&n.GetLocalPosition(), &p);
    // p refers to the cache itself, so the setter is handed its own storage as input and must not
    // clear it before reading.
    n.SetLocalPosition(p);
    EXPECT_EQ(n.trans->localPosition(), engine::Vec3(10, 2, 3));
    EXPECT_EQ(&n.GetLocalPosition(), &p);
}

TEST_F(TransNodeTest, WorldPositionUnderAParentCachesTheComputedLocalPosition) {
    TransNode parent, child;
    parent.SetLocalPosition(100, 50, 0);
    parent.SetLocalScale(2, 2, 2);
    parent.AttachNode(child);
    child.SetWorldPosition(engine::Vec3(120, 40, 0));
    // World to local undoes the parent's position and then its scale: (120 - 100) / 2 = 10 and (40
    // - 50) / 2 = -5. The parent must be attached first, or there would be nothing to undo.
    EXPECT_EQ(child.GetLocalPosition(), engine::Vec3(10, -5, 0));
    EXPECT_EQ(child.GetWorldPosition(), engine::Vec3(120, 40, 0));
    EXPECT_EQ(child.GetWorldScale(), engine::Vec3(2, 2, 2));
}

TEST_F(TransNodeTest, AttachAndDetachMoveTheEngineNode) {
    TransNode parent, child;
    parent.AttachNode(child);
    EXPECT_EQ(child.node->parent(), parent.node);
    parent.DetachNode(child);
    EXPECT_EQ(child.node->parent(), nullptr);
    EXPECT_TRUE(parent.node->children().empty());
}

TEST_F(TransNodeTest, ScaleAndRotationReachTheTransform) {
    TransNode n;
    n.SetLocalScale(engine::Vec3(2, 3, 4));
    n.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), engine::Vec3(0, 0, 1)));
    EXPECT_EQ(n.GetLocalScale(), engine::Vec3(2, 3, 4));
    EXPECT_EQ(n.scale, engine::Vec3(2, 3, 4));
    engine::Vec3 x = engine::Vec3(n.GetWorldTransform() * engine::Vec4(1, 0, 0, 0));
    // Scale applies before rotation: the x axis grows to length 2 and then turns onto y. The other
    // order would stretch it by the y scale and give 3. The w of 0 keeps any translation out.
    EXPECT_NEAR(x.y, 2.0f, 1e-5);
}

TEST_F(TransNodeTest, SecondRigidBodyKeepsTheFirst) {
    TransNode n;
    engine::CollisionShape box;
    box.kind = engine::ShapeKind::Box;
    n.RigidBodyComponent(box, 2.0f);
    auto* first = n.rigid;
    ASSERT_NE(first, nullptr);
    // The second shape and mass are both discarded, so mass stays 2 and the kind stays Box.
    n.RigidBodyComponent(engine::CollisionShape{}, 5.0f);
    EXPECT_EQ(n.rigid, first);
    EXPECT_EQ(first->mass(), 2.0f);
    EXPECT_EQ(first->shape().kind, engine::ShapeKind::Box);
    EXPECT_EQ(n.node->get<engine::RigidBodyComponent>(), first);
}

TEST_F(TransNodeTest, SpringWithoutRigidBodyRaisesAndChangesNothing) {
    TransNode n, other;
    try {
        n.SpringJointComponent(other);
        // Reached only if nothing was thrown.
        ADD_FAILURE() << "no error for a spring joint without a rigid body";
    } catch (const std::runtime_error& e) {
        // The message is compared character by character, so changing its wording fails here.
        EXPECT_STREQ(e.what(), "sprint need rigid component");
    }
    // The check for a rigid body comes before any change, so neither the field nor the engine node
    // is left with a half-made joint.
    EXPECT_EQ(n.spring, nullptr);
    EXPECT_EQ(n.node->get<engine::SpringJointComponent>(), nullptr);
    n.RigidBodyComponent(engine::CollisionShape{}, 1.0f);
    n.SpringJointComponent(other);
    EXPECT_NE(n.spring, nullptr);
}

TEST_F(TransNodeTest, SpringConnectsOnceToTheOtherNode) {
    TransNode n, other, third;
    n.RigidBodyComponent(engine::CollisionShape{}, 1.0f);
    n.SpringJointComponent(other, engine::Vec3(0, 1, 0));
    auto* first = n.spring;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->connected(), other.node);
    EXPECT_EQ(first->anchor(), engine::Vec3(0, 1, 0));
    // A node has one joint, and asking for another target does not reconnect it: it stays tied to
    // other.
    n.SpringJointComponent(third);
    EXPECT_EQ(n.spring, first);
    EXPECT_EQ(first->connected(), other.node);
}

TEST_F(TransNodeTest, ViewFillsFieldsWithoutMakingAnything) {
    TransNode owner;
    // Counted after owner is built, so any entity that the view created would show as a
    // difference.
    size_t entities = world.entityCount();
    // The NodeView tag picks the constructor that adopts the given node and transform.
    TransNode view(NodeView{}, owner.node, owner.trans);
    EXPECT_EQ(world.entityCount(), entities);
    view.SetLocalPosition(4, 5, 6);
    EXPECT_EQ(owner.trans->localPosition(), engine::Vec3(4, 5, 6));
}

}  // namespace
}  // namespace zarvoroot
