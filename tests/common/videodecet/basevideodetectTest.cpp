/*
 * Exercises the do-nothing base detector, the hand array functions and the frame callback list. A
 * small subclass supplies persons through its GetActions override, and the inherited isAction
 * searches them. Hand arrays come from handArray, so the counting and the adding tests rely on the
 * same layout.
 */
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace zarvoroot {
namespace {

class ActionsDetector : public basevideodetect {
  public:
    // Points into the optional itself, so what isAction returns is usable only until persons is
    // assigned again. Null stands for no answer, which is distinct from an empty list of persons.
    Persons* GetActions() override { return persons ? &*persons : nullptr; }
    std::optional<Persons> persons;
};

actioninfo action(double id) {
    actioninfo a({720, 1280});
    a.PushActionID(id);
    return a;
}

TEST(basevideodetectTest, EveryOperationOfTheBaseDoesNothingAndAnswersNothing) {
    basevideodetect d;
    d.Initialize("comm:documents/noise/", "output%04d.png", "point.txt");
    d.SetTexture(engine::Vec2(720, 1280), 7);
    d.ActiveActions({2, 4096});
    d.resetDetectFlag();
    d.switchHandSignal(true);
    d.SetCnnSegMark(true);
    d.SetShow(true);
    d.ShowKeypoint(true);
    d.SetDebugPointShow(true);
    auto callback = std::make_shared<const std::function<void()>>([] {});
    d.AddNewframeCallback(callback);
    d.RemoveNewframeCallback(callback);
    d.UpdateKeypoints(0, {});
    EXPECT_FALSE(d.Update(0.016));
    EXPECT_EQ(d.GetFaces(), nullptr);
    EXPECT_EQ(d.GetPixelFacekeypointArray(), std::nullopt);
    EXPECT_EQ(d.GetNewFaceLandMark(), std::nullopt);
    EXPECT_EQ(d.GetActions(), nullptr);
    EXPECT_EQ(d.GetBodyPoints(), std::nullopt);
    EXPECT_FALSE(d.NeedHandDetect());
    EXPECT_EQ(d.GetVideoTexture(), nullptr);
    EXPECT_EQ(d.GetVideoSize(), std::nullopt);
    EXPECT_EQ(d.GetVideoFrame(), nullptr);
    EXPECT_EQ(d.isAction(2), nullptr);
}

TEST(basevideodetectTest, isActionFindsTheFirstMatchPersonByPerson) {
    ActionsDetector d;
    EXPECT_EQ(d.isAction(2), nullptr);
    // The search must stop at the second action of the second person: the first person holds only
    // 4, and the 2 of the third person comes later.
    d.persons = Persons{{action(4)}, {action(8), action(2)}, {action(2)}};
    const actioninfo* found = d.isAction(2);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, &(*d.persons)[1][1]);
    EXPECT_EQ(d.isAction(16), nullptr);
    d.persons = Persons{};
    EXPECT_EQ(d.isAction(2), nullptr);
}

// Builds 4 * hands + 1 entries: the header, then per hand its index and id, left and top, width
// and height, and centre. Hand 1 gives (1, 4096), (100, 200), (50, 80), (125, 240).
engine::Vec2Array handArray(float header, size_t hands) {
    engine::Vec2Array a{{header, 0}};
    for (size_t k = 0; k < hands; ++k) {
        const float base = 100.0f * static_cast<float>(k);
        a.insert(a.end(), {{static_cast<float>(k), 4096}, {base, 200}, {50, 80}, {base + 25, 240}});
    }
    return a;
}

TEST(basevideodetectTest, HandArrayIsUsedOnlyWhenItsSizeIsFourPerHandPlusOne) {
    // The header is rounded before the size is compared: 1.6 and 2.4 become 2 and fit 9 entries,
    // while 2.6 becomes 3 and would need 13.
    struct Case {
        engine::Vec2Array hands;
        std::optional<size_t> count;
    } cases[] = {
        {handArray(0, 0), 0},
        {handArray(2, 2), 2},
        {handArray(2.4f, 2), 2},
        {handArray(1.6f, 2), 2},
        {handArray(2.6f, 2), std::nullopt},
        {handArray(-1, 0), std::nullopt},
        {handArray(std::nanf(""), 2), std::nullopt},
        {handArray(1e30f, 2), std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(handarray::handCount(c.hands), c.count) << c.hands.size();
}

TEST(basevideodetectTest, HandsGoToPersonsInOrderAndAMismatchIsLogged) {
    engine::World world;
    // With one person for two hands, hand 0 becomes the second action of person 0 and hand 1 gets
    // a new person.
    Persons persons{{action(2)}};
    handarray::addHands(persons, handArray(2, 2), {720, 1280});
    ASSERT_EQ(persons.size(), 2u);
    ASSERT_EQ(persons[0].size(), 2u);
    EXPECT_EQ(persons[0][1].GetActionID(), 4096);
    const DetectRect r = *persons[1][0].GetRect();
    EXPECT_NEAR(r.left, 100.0 / 720 * 2 - 1, 1e-6);
    EXPECT_NEAR(r.right, 150.0 / 720 * 2 - 1, 1e-6);
    EXPECT_NEAR(r.bottom, 1 - 280.0 / 1280 * 2, 1e-6);

    Persons none;
    handarray::addHands(none, handArray(0, 0), {720, 1280});
    EXPECT_TRUE(none.empty());
    // The header still says 2, which needs 9 entries, so with 8 left no hand is added and both
    // numbers are logged.
    engine::Vec2Array eight = handArray(2, 2);
    eight.pop_back();
    handarray::addHands(none, eight, {720, 1280});
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(world.log().contains("Size Not Match handNums=2 handData=8", engine::LogLevel::Error));
}

TEST(FrameCallbackListTest, WeakListDropsReleasedCallbacksAndRemovesEveryEntry) {
    FrameCallbackList list;
    std::vector<int> calls;
    auto a = std::make_shared<const std::function<void()>>([&] { calls.push_back(1); });
    auto b = std::make_shared<const std::function<void()>>([&] { calls.push_back(2); });
    list.add(a);
    list.add(b);
    // The second entry for the same callback makes it run twice, and a single remove has to take
    // out both.
    list.add(a);
    list.callAll();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
    list.remove(a);
    b.reset();
    calls.clear();
    list.callAll();
    EXPECT_TRUE(calls.empty());
}

TEST(FrameCallbackListTest, StrongListKeepsItsCallbacksAlive) {
    FrameCallbackList list(false);
    int calls = 0;
    // The list holds the only reference once add returns, so a weak list would have nothing left
    // to call.
    list.add(std::make_shared<const std::function<void()>>([&] { ++calls; }));
    list.callAll();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zarvoroot
