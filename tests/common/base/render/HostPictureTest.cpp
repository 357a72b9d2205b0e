/*
 * Checks how rendered text and network pictures reach their widgets through tasks that the native
 * host carries out. CreateResource derives a key from its arguments and hashes it into a file
 * name. If that file already exists under "root:" it is used at once, otherwise a JSON task goes
 * to the host. The task's opid later comes back through onAppTaskFinish, and a successful
 * completion makes the widget load the file. The file must therefore be written before the task is
 * completed. Text tasks have type 1 and picture tasks type 100.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/scene/SceneQuery.h"
#include "platform/host/PictureFile.h"
#include "tests/common/base/FrameFixture.h"
#include "zarvoroot/common/script/base/render/BaseAppTextNode.h"
#include "zarvoroot/common/script/base/render/BaseNetImageNode.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {
namespace {

const engine::Vec4 kBlack(0, 0, 0, 255);

// The recording native host receives the tasks; the test plays the host and writes the result file
// into "root:" before completing the task.
class HostPictureTest : public testing::FrameTest {
  protected:
    // The default avatar is registered as 92 by 92, and the later size checks on undownloaded
    // pictures rely on that.
    HostPictureTest() {
        main->Initialize();
        main->OnResizeView(0, 0, 1080, 1920);
        world.resources().catalogue().setPicture("docs:Image/Avatar/avatar_dft.png", {92, 92});
    }
    // The last task of that type, as JSON.
    nlohmann::json lastTask(int opType) {
        // With no task of that type the result is a null JSON value, so a test can assert
        // is_object() instead of reading the back of an empty list.
        auto tasks = host.tasksOfType(opType);
        return tasks.empty() ? nlohmann::json() : nlohmann::json::parse(tasks.back().text);
    }
    int64_t lastOpid(int opType) {
        auto tasks = host.tasksOfType(opType);
        return tasks.empty() ? 0 : tasks.back().opid;
    }
    // Completes the newest task of that type, so a test with an older one pending has to keep its
    // opid and call onAppTaskFinish itself. The size matters only on success, as a failure writes
    // no file. A failed ASSERT_TRUE returns from this helper alone: the task then stays
    // uncompleted while the calling test runs on.
    void finish(int opType, bool ok, int w, int h) {
        auto task = lastTask(opType);
        if (ok) {
            ASSERT_TRUE(host::writePicture(world.files(), "root:" + task["dest"].get<std::string>(), w, h));
        }
        main->onAppTaskFinish(lastOpid(opType), ok, std::nullopt);
    }
    // The hash is taken over the whole key, so a key that differs from the widget's by one
    // character names another file.
    static std::string textFile(const std::string& key) {
        return "text/" + std::to_string(hash(key)) + ".png";
    }
};

TEST_F(HostPictureTest, TextKeysJoinEveryFieldAndEachFieldChangesTheFile) {
    const std::string base = BaseAppTextNode::getResourceKey("Hi", 20, kBlack, "Arial", 250, 2, true);
    EXPECT_EQ(base, "Hi-20-0-0-0-255-Arial-250-2-true");
    // A fractional size keeps its fraction while 20 prints without one. An empty font still keeps
    // its place, which gives the two hyphens in "254--250".
    EXPECT_EQ(BaseAppTextNode::getResourceKey("Hi", 20.5, {0, 0, 0, 254}, "", 250, 1, false),
              "Hi-20.5-0-0-0-254--250-1-false");
    // The two keys differ only in the alpha value, 255 against 254.
    EXPECT_NE(textFile(base),
              textFile(BaseAppTextNode::getResourceKey("Hi", 20, {0, 0, 0, 254}, "Arial", 250, 2, true)));
    EXPECT_EQ(BaseNetImageNode::getResourceKey("docs:a.png", "http://x/y.png", 92, 10),
              "docs:a.png-http://x/y.png-92-10");
    // Absent strings join as empty and absent numbers as 0, so four absent fields still give three
    // separators: "--0-0".
    EXPECT_EQ(BaseNetImageNode::getResourceKey(std::nullopt, std::nullopt, std::nullopt, std::nullopt),
              "--0-0");
}

TEST_F(HostPictureTest, ATextTaskCarriesItsKeysAndTheSuccessShowsThePicture) {
    debugOn();
    BaseAppTextNode t;
    int ready = 0;
    // The z of 7 is there to show that it stays with the node: the image's own position below has
    // z 0.
    t.SetLocalPosition({10, 20, 7});
    t.CreateResource("Hi", 20, {85, 184, 61, 255}, std::nullopt, 250, BaseAppTextNode::ALIGNMENT_CENTER, true,
                     [&] { ++ready; });
    nlohmann::json task = lastTask(1);
    ASSERT_TRUE(task.is_object());
    // No font was given, so the key has an empty field between 255 and 250, and the task carries
    // "" as fontName.
    const std::string dest = textFile("Hi-20-85-184-61-255--250-2-true");
    EXPECT_EQ(task["str"], "Hi");
    EXPECT_EQ(task["width"], 250);
    // The height is sent as 0. The real height, 30 here, is known only from the finished picture.
    EXPECT_EQ(task["height"], 0);
    EXPECT_EQ(task["fontName"], "");
    EXPECT_EQ(task["fontSize"], 20);
    EXPECT_EQ(task["alignment"], 2);
    EXPECT_EQ(task["single_line"], true);
    EXPECT_EQ(task["dest"], dest);
    EXPECT_EQ(task["color_g"], 184);
    EXPECT_TRUE(
        logged("[app-task] BaseAppTextNode will do text render task, opid:" + std::to_string(lastOpid(1))));
    EXPECT_FALSE(t.image->isshow);
    finish(1, true, 250, 30);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(t.image->isshow);
    EXPECT_EQ(t.image->GetSize(), engine::Vec3(250, 30, 1));
    // The scale is the picture size times 1.5: 250 becomes 375 and 30 becomes 45.
    EXPECT_EQ(t.image->GetLocalScale(), engine::Vec3(375, 45, 1.5f));
    EXPECT_EQ(t.image->GetLocalPosition(), engine::Vec3(10, 20, 0));
    EXPECT_EQ(engine::entitiesWithTexture(world, "root:" + dest).size(), 1u);
    EXPECT_TRUE(logged("[app-task] BaseAppTextNode callback will create image resource"));
}

TEST_F(HostPictureTest, AnExistingTextFileIsReusedWithoutATask) {
    // The key has to match the CreateResource call below field by field. The absent font is
    // written as "" here because that is how it enters the key.
    const std::string dest = textFile(BaseAppTextNode::getResourceKey("Hi", 20, kBlack, "", 250, 1, true));
    ASSERT_TRUE(host::writePicture(world.files(), "root:" + dest, 250, 30));
    debugOn();
    BaseAppTextNode t;
    int ready = 0;
    t.CreateResource("Hi", 20, kBlack, std::nullopt, 250, 1, true, [&] { ++ready; });
    EXPECT_TRUE(host.tasksOfType(1).empty());
    // No task is completed in this test, so the callback has already run inside CreateResource.
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(t.image->isshow);
    EXPECT_TRUE(logged("[app-task] BaseAppTextNode image resource file exist, will reuse"));
}

// A failure neither calls the ready callback nor gives the image a size, so a caller that waits
// for the callback alone learns nothing of it.
TEST_F(HostPictureTest, AFailedTextTaskLeavesTheWidgetEmpty) {
    BaseAppTextNode t;
    int ready = 0;
    t.CreateResource("Hi", 20, kBlack, std::string("Arial"), 250, 1, false, [&] { ++ready; });
    finish(1, false, 0, 0);
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(t.image->isshow);
    EXPECT_FALSE(t.image->image_size);
}

TEST_F(HostPictureTest, ACompletionAfterAClearOrADropReachesNothing) {
    auto cleared = std::make_unique<BaseAppTextNode>();
    cleared->CreateResource("A", 20, kBlack, std::nullopt, 250, 1, true);
    // The opids are kept because both completions are sent by hand, after the widgets have let go
    // of their tasks.
    const int64_t clearedTask = lastOpid(1);
    cleared->Clear();
    auto dropped = std::make_unique<BaseNetImageNode>();
    dropped->CreateResource("docs:Image/Avatar/avatar_dft.png", "http://a/b.png", 92, 10, nullptr);
    const int64_t droppedTask = lastOpid(100);
    const std::string dest = lastTask(100)["dest"];
    dropped.reset();
    // Both files are written and both tasks reported as successful, so only the clear and the drop
    // can be what keeps the pictures away.
    ASSERT_TRUE(host::writePicture(world.files(), "root:" + lastTask(1)["dest"].get<std::string>(), 10, 10));
    ASSERT_TRUE(host::writePicture(world.files(), "root:" + dest, 92, 92));
    // The completion still returns true for a task whose widget was cleared or destroyed.
    EXPECT_TRUE(main->onAppTaskFinish(clearedTask, true, std::nullopt));
    EXPECT_TRUE(main->onAppTaskFinish(droppedTask, true, std::nullopt));
    EXPECT_FALSE(cleared->image->isshow);
    EXPECT_FALSE(cleared->image->image_size);
    EXPECT_TRUE(engine::entitiesWithTexture(world, "root:" + dest).empty());
}

TEST_F(HostPictureTest, APictureTaskShowsTheDefaultUntilTheDownloadReplacesIt) {
    debugOn();
    TransNode root;
    BaseNetImageNode n;
    n.CreateResource("docs:Image/Avatar/avatar_dft.png", "http://a/b.png", 92, 10, &root);
    root.AttachNode(n);
    // Parent, position, layer, scale and visibility are all set while the default picture is in
    // place. The download swaps in a new entity, which has to take over each of them.
    n.SetLocalPosition({-30, 40, 0});
    n.SetLayer(799);
    n.SetLocalScale(2);
    n.SetShow(true);
    nlohmann::json task = lastTask(100);
    EXPECT_EQ(task["url"], "http://a/b.png");
    EXPECT_EQ(task["size"], 92);
    EXPECT_EQ(task["radius"], 10);
    const std::string dest = task["dest"];
    EXPECT_EQ(
        dest,
        "avatar/" + std::to_string(hash("docs:Image/Avatar/avatar_dft.png-http://a/b.png-92-10")) + ".png");
    auto shown = engine::shownWidgets(world);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].picture, "docs:Image/Avatar/avatar_dft.png");
    // Kept to prove the swap: afterwards n.node is another entity under the same parent, and this
    // one has no parent.
    engine::Entity* oldNode = n.node;

    finish(100, true, 100, 100);
    shown = engine::shownWidgets(world);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].picture, "root:" + dest);
    EXPECT_EQ(shown[0].position, engine::Vec2(-30, 40));
    EXPECT_FLOAT_EQ(shown[0].layer, 799);
    // 100 pixels times the node's scale of 2 times the factor 1.5 gives 300.
    EXPECT_EQ(shown[0].size, engine::Vec2(300, 300));
    EXPECT_NE(n.node, oldNode);
    EXPECT_EQ(n.node->parent(), root.node);
    EXPECT_EQ(oldNode->parent(), nullptr);
    EXPECT_TRUE(logged("[app-task] BaseNetImageNode callback will create image resource, path:root:" + dest));
}

TEST_F(HostPictureTest, AHiddenPictureStaysHiddenWithItsDownload) {
    BaseNetImageNode n;
    n.CreateResource("docs:Image/Avatar/avatar_dft.png", "http://a/b.png", std::nullopt, std::nullopt,
                     nullptr);
    // An absent size goes to the host as 0, just as it enters the key.
    EXPECT_EQ(lastTask(100)["size"], 0);
    finish(100, true, 50, 50);
    // SetShow was never called, so the finished download updates the size but must not make the
    // node visible.
    EXPECT_FALSE(n.image->isshow);
    EXPECT_EQ(n.image->GetSize(), engine::Vec3(50, 50, 1));
    EXPECT_TRUE(engine::shownWidgets(world).empty());
}

TEST_F(HostPictureTest, AFailedDownloadKeepsTheDefaultAndAnExistingFileSendsNoTask) {
    BaseNetImageNode n;
    n.CreateResource("docs:Image/Avatar/avatar_dft.png", "http://a/b.png", 92, 10, nullptr);
    n.SetShow(true);
    finish(100, false, 0, 0);
    EXPECT_EQ(engine::shownWidgets(world).at(0).picture, "docs:Image/Avatar/avatar_dft.png");

    // The failed task left no file. Writing it now under the same dest lets the second node,
    // created with equal arguments, find it.
    ASSERT_TRUE(
        host::writePicture(world.files(), "root:" + lastTask(100)["dest"].get<std::string>(), 92, 92));
    // The first node's task stays in the host's list, so the test compares counts instead of
    // expecting an empty list.
    const size_t tasks = host.tasksOfType(100).size();
    BaseNetImageNode again;
    again.CreateResource("docs:Image/Avatar/avatar_dft.png", "http://a/b.png", 92, 10, nullptr);
    EXPECT_EQ(host.tasksOfType(100).size(), tasks);
    EXPECT_EQ(again.image->GetSize(), engine::Vec3(92, 92, 1));
    EXPECT_FALSE(again.image->isshow);
}

TEST_F(HostPictureTest, UnderTheSimulatedHostEveryTaskFailsAtOnce) {
    // The platform has to be set before CreateResource, because the tasks fail during that call.
    // No callback stays registered, the text widget gets no image, and the picture keeps its 92 by
    // 92 default.
    world.setPlatform(engine::Platform::Windows);
    BaseAppTextNode t;
    t.CreateResource("Hi", 20, kBlack, std::nullopt, 250, 1, true);
    BaseNetImageNode n;
    n.CreateResource("docs:Image/Avatar/avatar_dft.png", "http://a/b.png", 92, 10, nullptr);
    EXPECT_TRUE(main->taskCallbacks().empty());
    EXPECT_FALSE(t.image->image_size);
    EXPECT_EQ(n.image->GetSize(), engine::Vec3(92, 92, 1));
}

}  // namespace
}  // namespace zarvoroot
