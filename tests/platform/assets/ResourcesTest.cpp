#include "platform/engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/engine/World.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    ResourcesTest() {
        EXPECT_TRUE(res.catalogue().load(nlohmann::json::parse(R"({
            "pictures": {"docs:ui/bg.png": [100, 50], "docs:bad.png": "wide"},
            "skeletons": {"docs:candy.json": {"animations": {"idle": 0.5, "boom": 1.25}, "skins": ["red"],
                                                "bones": ["root"], "size": [72, 72]}},
            "fonts": {"docs:font.ttf": {"size": 10, "glyphs": {"1": [5, 8, 1, 7]}}},
            "failing": ["docs:broken.png"]
        })")));
    }
    World world;
    Resources& res = world.resources();
};

TEST_F(ResourcesTest, PicturesTakeTheirListedSizeAndUnlistedOnesTheDefault) {
    struct Case {
        const char* path;
        bool ok;
        int w, h;
    };
    const int d = static_cast<int>(AssetCatalogue::kDefaultPictureSize);
    for (const Case& c : {Case{"docs:ui/bg.png", true, 100, 50}, Case{"docs:broken.png", false, 0, 0},
                          Case{"docs:nothing.png", true, d, d}, Case{"docs:bad.png", true, d, d}}) {
        Texture* t = res.createTexture();
        EXPECT_EQ(res.loadTexture(*t, c.path, {}), c.ok) << c.path;
        EXPECT_EQ(t->width(), c.w) << c.path;
        EXPECT_EQ(t->height(), c.h) << c.path;
    }
    EXPECT_EQ(res.catalogue().missing(), (std::vector<std::string>{"docs:nothing.png", "docs:bad.png"}));
}

TEST_F(ResourcesTest, AMissingAssetIsLoggedOnce) {
    Texture* t = res.createTexture();
    res.loadTexture(*t, "docs:gone.png", {});
    res.loadTexture(*t, "docs:gone.png", {});
    int lines = 0;
    for (const auto& l : world.log().lines()) lines += l.text == "missing asset: docs:gone.png";
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(world.log().contains("missing asset: docs:gone.png", LogLevel::Warning));
}

TEST_F(ResourcesTest, APictureFileTakesTheSizeInItsHeader) {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\xc8\0\0\0\x64", 24);
    ASSERT_TRUE(world.files().write("root:avatar/1.png", png + std::string(13, '\0')));
    ASSERT_TRUE(world.files().write("root:avatar/2.png", "not a picture"));
    Texture* t = res.createTexture();
    EXPECT_TRUE(res.loadTexture(*t, "root:avatar/1.png", {}));
    EXPECT_EQ(t->width(), 200);
    EXPECT_EQ(t->height(), 100);
    EXPECT_FALSE(res.loadTexture(*t, "root:avatar/2.png", {}));
    EXPECT_TRUE(res.catalogue().missing().empty());
}

TEST_F(ResourcesTest, ACatalogueThatIsNoObjectChangesNothing) {
    AssetCatalogue c;
    EXPECT_FALSE(c.load(nlohmann::json::array({1, 2})));
    EXPECT_FALSE(c.loadFile("/nonexistent/assets.json", &world.log()));
    EXPECT_TRUE(world.log().contains("asset catalogue not found", LogLevel::Error));
}

// A catalogue that is a device or a pipe is refused at once, with the reason, instead of being read
// for ever or until the memory runs out.
TEST_F(ResourcesTest, ACatalogueIsReadOnlyFromARegularFile) {
    const std::filesystem::path pipe = world.folder() / "assets.pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/zero"), pipe.string(), world.folder().string()}) {
        SCOPED_TRACE(path);
        AssetCatalogue c;
        std::string reason;
        EXPECT_FALSE(c.loadFile(path, &world.log(), &reason));
        EXPECT_EQ(reason, "not a regular file (a folder, a device or a pipe)");
        EXPECT_TRUE(world.log().contains("asset catalogue not read: " + path, LogLevel::Error));
    }
}

// Worlds start from one catalogue read once: a copy shares its tables, a change to either copy stays
// its own, and what either handed out before the change still reads as it did.
TEST_F(ResourcesTest, ACopiedCatalogueIsChangedApartFromItsOriginal) {
    AssetCatalogue copy = res.catalogue();
    const SkeletonAsset* before = copy.skeleton("docs:candy.json");
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before, res.catalogue().skeleton("docs:candy.json"));

    copy.setPicture("docs:ui/bg.png", {7, 7});
    copy.setFailing("docs:ui/bg.png");
    SkeletonAsset changed = *before;
    changed.animations["idle"] = 2.0;
    copy.setSkeleton("docs:candy.json", changed);
    copy.reportMissing("docs:gone.png", nullptr);

    EXPECT_FLOAT_EQ(copy.picture("docs:ui/bg.png")->x, 7);
    EXPECT_FLOAT_EQ(res.catalogue().picture("docs:ui/bg.png")->x, 100);
    EXPECT_TRUE(copy.failing("docs:ui/bg.png"));
    EXPECT_FALSE(res.catalogue().failing("docs:ui/bg.png"));
    EXPECT_DOUBLE_EQ(copy.skeleton("docs:candy.json")->animations.at("idle"), 2.0);
    EXPECT_DOUBLE_EQ(res.catalogue().skeleton("docs:candy.json")->animations.at("idle"), 0.5);
    EXPECT_DOUBLE_EQ(before->animations.at("idle"), 0.5);
    EXPECT_EQ(copy.missing(), (std::vector<std::string>{"docs:gone.png"}));
    EXPECT_TRUE(res.catalogue().missing().empty());

    // A change to the original after the copy stays the original's too.
    res.catalogue().setPicture("docs:new.png", {3, 4});
    EXPECT_EQ(copy.picture("docs:new.png"), nullptr);
}

TEST_F(ResourcesTest, RenderComponentFailsOnADeclaredFailingMaterialOrTexture) {
    RenderComponent ok, badMaterial, badTexture;
    ok.setMaterialPath("comm:m.material");
    ok.pushTexture({"TEXTURE_DIFFUSE", "docs:ui/bg.png"});
    res.catalogue().setFailing("comm:bad.material");
    badMaterial.setMaterialPath("comm:bad.material");
    badTexture.setMaterialPath("comm:m.material");
    badTexture.pushTexture({"TEXTURE_DIFFUSE", "docs:broken.png"});
    EXPECT_TRUE(ok.createResource());
    ASSERT_NE(ok.texture("TEXTURE_DIFFUSE"), nullptr);
    EXPECT_EQ(ok.texture("TEXTURE_DIFFUSE")->width(), 100);
    EXPECT_FALSE(badMaterial.createResource());
    EXPECT_FALSE(badTexture.createResource());
}

}  // namespace
}  // namespace engine
