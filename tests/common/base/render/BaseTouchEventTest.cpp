/*
 * Drives touches from the engine's entry point through the main object and render controller to
 * the dispatcher, and checks which listener reacts. A press picks the listener with the highest
 * layer under the finger, looking at separate lists per touch type. A move listener that wins is
 * remembered as pressed and gets later moves until a release. Listeners and dispatcher refer to
 * each other, so several tests end one before the other or remove a listener in the middle of a
 * press.
 */
#include "zarvoroot/common/script/base/render/BaseTouchEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/common/base/FrameFixture.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/base/render/BindRectNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {
namespace {

using engine::TouchType;

// A listener on a node of its own, with a 100 by 100 rectangle around a pixel point; it notes what
// reaches it.
struct Widget : BaseTouchClass {
    // The log is held by reference and must outlive the widget; the callbacks write to it.
    Widget(std::string n, double l, engine::Vec2 at, std::vector<std::string>& log)
        : name(std::move(n)), notes(log) {
        root.SetLocalPosition({at.x, at.y, 0});
        // The rectangle is centred on the node, so it reaches 50 pixels to each side at scale 1.
        bindrectnode(std::make_shared<BindRectNode>(root, engine::Vec2(100, 100)));
        setLayer(l);
        setPressCallBack([this](BaseTouchClass&, const std::any&) { notes.push_back(name + " press"); });
        // `from` is the point where the press began, not the previous move. It is read without a
        // check because a press through the dispatcher records it before a move can arrive.
        setMoveCallBack([this](BaseTouchClass&, const std::optional<engine::Vec2>& from,
                               const engine::Vec2& to, const std::any&) {
            notes.push_back(name + " move " + std::to_string(int(from->x)) + "," +
                            std::to_string(int(from->y)) + "->" + std::to_string(int(to.x)) + "," +
                            std::to_string(int(to.y)));
        });
    }
    std::string name;
    std::vector<std::string>& notes;
    TransNode root;
};

// Touches go through the main object, as the engine delivers them, to a render controller that passes
// them to the published dispatcher. The window is 720 by 1280.
class TouchDispatchTest : public testing::FrameTest {
  protected:
    TouchDispatchTest() {
        // The controller's hook reads this global when a touch arrives, so it must be set before
        // the first touch.
        g_touchEventManage_interface = &dispatcher;
        dispatcher.Initialize();
        main->Initialize();
        render->onTouch = [](const engine::TouchInfo& t) { g_touchEventManage_interface->OnTouch(t); };
    }
    // The dispatcher is a member and dies with the fixture, so the global must not keep pointing
    // at it.
    ~TouchDispatchTest() override { g_touchEventManage_interface = nullptr; }

    Widget& add(TouchType type, const std::string& name, double layer, engine::Vec2 at = {0, 0}) {
        // The dispatcher is given the object itself, so its address must hold while the vector
        // grows. Keeping the widgets behind pointers ensures that and keeps the returned reference
        // valid.
        widgets.push_back(std::make_unique<Widget>(name, layer, at, notes));
        dispatcher.AddListenEvent(type, *widgets.back());
        return *widgets.back();
    }
    // A point in pixels from the window centre, y up.
    static engine::TouchPoint at(TouchType type, float x, float y) {
        // Touch points run from -1 to 1 across the window, so pixels are divided by half of 720
        // and half of 1280. All points carry id 0, fingers included that are meant to be
        // different.
        return {0, type, {x / 360.0f, y / 640.0f}};
    }
    // Sends the points as one event, which is how a test puts two fingers down together.
    void touch(std::vector<engine::TouchPoint> points) { world.injectTouch({std::move(points)}); }

    // Declared before the widgets, and so destroyed after them: listeners that go can still sign
    // off. The log precedes them for the same reason.
    BaseTouchEvent dispatcher;
    std::vector<std::string> notes;
    std::vector<std::unique_ptr<Widget>> widgets;
};

TEST_F(TouchDispatchTest, APressRunsThePressCallbackOfTheHighestLayerUnderTheFinger) {
    add(TouchType::Press, "low", 100);
    add(TouchType::Press, "high", 799);
    // The highest layer of the three, but its rectangle covers 250 to 350 on both axes and misses
    // the finger.
    add(TouchType::Press, "elsewhere", 900, {300, 300});
    touch({at(TouchType::Press, 10, -10)});
    EXPECT_EQ(notes, std::vector<std::string>{"high press"});
}

TEST_F(TouchDispatchTest, LayersAtOrBelowZeroNeverWin) {
    for (double layer : {0.0, -1.0}) {
        BaseTouchEvent d;
        d.Initialize();
        Widget w("w", layer, {0, 0}, notes), m("m", layer, {0, 0}, notes);
        d.AddListenEvent(TouchType::Press, w);
        d.AddListenEvent(TouchType::Move, m);
        d.OnTouch({{at(TouchType::Press, 0, 0)}});
        d.OnTouch({{at(TouchType::Move, 5, 5)}});
        EXPECT_TRUE(notes.empty()) << layer;
        EXPECT_FALSE(m.getPressStat()) << layer;
        // The search starts from layer 0 with no listener and needs a strictly higher one, so 0
        // and -1 both leave the starting pair as the answer.
        EXPECT_EQ(d.GetMaxLayerOnTouch({0, 0}, d.list(TouchType::Press)),
                  std::make_pair(0.0, (BaseTouchClass*)nullptr));
    }
}

TEST_F(TouchDispatchTest, OnEqualLayersTheFirstRegisteredMoveListenerIsPressed) {
    Widget& first = add(TouchType::Move, "first", 501);
    Widget& second = add(TouchType::Move, "second", 501);
    // Since a later listener needs a strictly higher layer, the second 501 can't displace the
    // first.
    touch({at(TouchType::Press, 0, 0)});
    EXPECT_TRUE(first.getPressStat());
    EXPECT_FALSE(second.getPressStat());
    EXPECT_EQ(dispatcher.pressed(), &first);
}

TEST_F(TouchDispatchTest, ATieAcrossPressAndMoveListsDropsThePress) {
    Widget& m = add(TouchType::Move, "candy", 501);
    add(TouchType::Press, "avatar", 501);
    // The press list and the move list each have a winner at 501. Neither beats the other, so no
    // callback runs and nothing becomes pressed.
    touch({at(TouchType::Press, 0, 0)});
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(m.getPressStat());
    EXPECT_EQ(dispatcher.pressed(), nullptr);
}

TEST_F(TouchDispatchTest, ADragOutsideTheRectangleStillReachesThePressedWidgetUntilARelease) {
    add(TouchType::Move, "candy", 501);
    touch({at(TouchType::Press, 10, 20)});
    // x 400 lies far outside the rectangle's edge at 50. The move still arrives because it goes to
    // the pressed widget without a new hit test.
    touch({at(TouchType::Move, 400, 20)});
    touch({at(TouchType::Release, 400, 20)});
    // Back inside the rectangle, but the release has ended the drag, so no second note appears.
    touch({at(TouchType::Move, 10, 20)});
    EXPECT_EQ(notes, std::vector<std::string>{"candy move 10,20->400,20"});
}

TEST_F(TouchDispatchTest, AReleaseClearsEveryMoveListenersPressAndRunsNoCallback) {
    Widget& a = add(TouchType::Move, "a", 501);
    Widget& b = add(TouchType::Move, "b", 501, {300, 0});
    Widget& r = add(TouchType::Release, "r", 300, {-300, 0});
    // Both are marked pressed by hand, so the dispatcher has no pressed listener on record. The
    // release must therefore walk the move list to clear them.
    a.setPressStat(true, engine::Vec2(0, 0));
    b.setPressStat(true, engine::Vec2(0, 0));
    touch({at(TouchType::Release, 0, 0)});
    EXPECT_FALSE(a.getPressStat());
    EXPECT_FALSE(b.getPressStat());
    EXPECT_FALSE(a.touchPixel);
    // A press on a release listener only marks it pressed, until the next release.
    touch({at(TouchType::Press, -300, 0)});
    EXPECT_TRUE(r.getPressStat());
    touch({at(TouchType::Release, -300, 0)});
    EXPECT_FALSE(r.getPressStat());
    EXPECT_TRUE(notes.empty());
}

TEST_F(TouchDispatchTest, TwoFingersOnTwoCandiesMovesGoToTheHigherLayerAndOneReleaseEndsBoth) {
    Widget& low = add(TouchType::Move, "low", 500, {-200, 0});
    Widget& high = add(TouchType::Move, "high", 502, {200, 0});
    touch({at(TouchType::Press, -200, 0), at(TouchType::Press, 200, 0)});
    EXPECT_TRUE(low.getPressStat());
    EXPECT_TRUE(high.getPressStat());
    // The finger is over the lower widget, yet the move goes to the one on layer 502 and starts
    // from that one's press point, 200.
    touch({at(TouchType::Move, -150, 0)});
    EXPECT_EQ(notes, std::vector<std::string>{"high move 200,0->-150,0"});
    touch({at(TouchType::Release, 200, 0)});
    EXPECT_FALSE(low.getPressStat());
    EXPECT_FALSE(high.getPressStat());
}

TEST_F(TouchDispatchTest, AMoveCallbackMayEndItsOwnDrag) {
    Widget& c = add(TouchType::Move, "candy", 501);
    c.setMoveCallBack(
        [&](BaseTouchClass& self, const std::optional<engine::Vec2>&, const engine::Vec2&, const std::any&) {
            notes.push_back("swap");
            // Ends the press from inside the callback that is handling the move. The dispatcher
            // must cope with that, and the move to 80 then finds nothing pressed.
            self.setPressStat(false);
        });
    touch({at(TouchType::Press, 0, 0)});
    touch({at(TouchType::Move, 60, 0)});
    touch({at(TouchType::Move, 80, 0)});
    EXPECT_EQ(notes, std::vector<std::string>{"swap"});
}

TEST_F(TouchDispatchTest, AHiddenOrRectangleLessListenerIsNeverHit) {
    Widget& w = add(TouchType::Press, "hidden", 700);
    bool shown = false;
    // The function is asked again at each press, so changing `shown` takes effect without
    // registering again.
    w.setCheckShowFunction([&](const std::any&) { return shown; });
    touch({at(TouchType::Press, 0, 0)});
    EXPECT_TRUE(notes.empty());
    shown = true;
    touch({at(TouchType::Press, 0, 0)});
    EXPECT_EQ(notes.size(), 1u);
    // Without a rectangle the hit test answers false, however high the layer.
    BaseTouchClass bare;
    bare.setLayer(900);
    EXPECT_FALSE(bare.isTouch({0, 0}));
}

TEST_F(TouchDispatchTest, RegistrationIsOncePerTypeAndRemovingAStrangerChangesNothing) {
    Widget& a = add(TouchType::Press, "a", 1);
    // The second registration under the same type is ignored, which is why the list still has one
    // entry below.
    dispatcher.AddListenEvent(TouchType::Press, a);
    Widget b("b", 2, {0, 0}, notes);
    dispatcher.RemoveListenEvent(TouchType::Press, b);
    dispatcher.RemoveListenEvent(TouchType::Release, a);
    ASSERT_NE(dispatcher.list(TouchType::Press), nullptr);
    EXPECT_EQ(dispatcher.list(TouchType::Press)->size(), 1u);
    // A type nobody registered for has no list at all, and a removal doesn't create one. A list
    // whose last listener was removed stays and is empty.
    EXPECT_EQ(dispatcher.list(TouchType::Release), nullptr);
    dispatcher.releaseAllObj();  // no move list: nothing to do
    dispatcher.RemoveListenEvent(TouchType::Press, a);
    EXPECT_TRUE(dispatcher.list(TouchType::Press)->empty());
}

TEST_F(TouchDispatchTest, AListenerThatGoesIsForgottenAndInitializeDropsEverything) {
    {
        Widget gone("gone", 501, {0, 0}, notes);
        dispatcher.AddListenEvent(TouchType::Move, gone);
        touch({at(TouchType::Press, 0, 0)});
        EXPECT_EQ(dispatcher.pressed(), &gone);
    }
    // Destroying a pressed listener clears both places that held it: the pressed pointer and the
    // move list. The touches below would otherwise reach a dead object.
    EXPECT_EQ(dispatcher.pressed(), nullptr);
    EXPECT_TRUE(dispatcher.list(TouchType::Move)->empty());
    touch({at(TouchType::Move, 0, 0), at(TouchType::Release, 0, 0)});
    add(TouchType::Press, "p", 5);
    dispatcher.Initialize();
    EXPECT_EQ(dispatcher.list(TouchType::Press), nullptr);
}

TEST_F(TouchDispatchTest, AListenerRemovedWhilePressedLosesItsLinkWithThePressThatEnds) {
    // Each case presses a move listener, takes it out of the move list and then ends its press.
    struct Case {
        const char* name;
        bool releaseEnds;  // otherwise a press on another listener takes over
    } cases[] = {{"release", true}, {"another press", false}};
    for (const Case& c : cases) {
        // Dispatcher and listener are held by pointers so the test can choose which is destroyed
        // first.
        auto own = std::make_unique<BaseTouchEvent>();
        own->Initialize();
        auto dragged = std::make_unique<Widget>("dragged", 501, engine::Vec2(0, 0), notes);
        Widget other("other", 600, {300, 300}, notes);
        own->AddListenEvent(TouchType::Move, *dragged);
        own->AddListenEvent(TouchType::Move, other);
        own->OnTouch({{at(TouchType::Press, 0, 0)}});
        ASSERT_EQ(own->pressed(), dragged.get()) << c.name;
        own->RemoveListenEvent(TouchType::Move, *dragged);
        // Out of the list but still the pressed one, so the link has to stay until that press
        // ends.
        EXPECT_TRUE(dragged->linkedTo(*own)) << c.name;
        own->OnTouch({{c.releaseEnds ? at(TouchType::Release, 0, 0) : at(TouchType::Press, 300, 300)}});
        EXPECT_EQ(own->pressed(), c.releaseEnds ? nullptr : &other) << c.name;
        EXPECT_FALSE(dragged->linkedTo(*own)) << c.name;
        // `other` stays linked in both cases because it is still in the move list.
        EXPECT_TRUE(other.linkedTo(*own)) << c.name;
        // The dispatcher goes first; the listener that goes after it must not reach it.
        own.reset();
        dragged.reset();
    }
}

TEST_F(TouchDispatchTest, TheHitRectangleFollowsTheNodeAndASecondOneTakesOver) {
    Widget& w = add(TouchType::Press, "w", 10, {0, 0});
    // Scaling the node doubles the half width from 50 to 100, which brings x 90 inside.
    w.root.SetLocalScale(2, 2, 1);
    touch({at(TouchType::Press, 90, 0)});
    // Size and offset scale with the node: the centre moves to 200 and the half width becomes 10,
    // so the rectangle spans 190 to 210.
    auto second = std::make_shared<BindRectNode>(w.root, engine::Vec2(10, 10), engine::Vec2(100, 0));
    // The first rectangle now tests the second one's component.
    EXPECT_FALSE(w.hitRect->isInBound({90, 0}));
    EXPECT_TRUE(w.hitRect->isInBound({200, 0}));
    EXPECT_EQ(notes, std::vector<std::string>{"w press"});
}

TEST_F(TouchDispatchTest, DebugLinesGiveWindowPixelsFromTheTopLeft) {
    baseConstants().is_debug = true;
    main->OnResizeView(0, 0, 720, 1280);
    // The log counts from the top left with y down: x + 360 and 640 - y. So (10, 20) becomes (370,
    // 620) and (-360, -640) becomes (0, 1280).
    touch({at(TouchType::Press, 10, 20), at(TouchType::Move, -360, -640), at(TouchType::Release, 0, 0)});
    EXPECT_TRUE(world.log().contains("ZarvoTouchEvent type 0 ontouch 370 620"));
    EXPECT_TRUE(world.log().contains("press x:370 y:620"));
    EXPECT_TRUE(world.log().contains("ZarvoTouchEvent type 1 ontouch 0 1280"));
    EXPECT_TRUE(world.log().contains("move x:0 y:1280"));
    EXPECT_TRUE(world.log().contains("release x:360 y:640"));
}

}  // namespace
}  // namespace zarvoroot
