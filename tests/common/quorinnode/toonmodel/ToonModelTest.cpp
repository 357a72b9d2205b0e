/*
 * Loads model folders through charaModelToonNode and checks which meshes become MeshNodeToon, with
 * which material text, textures and parameters. A map from mesh path to toon type, the built-in
 * one or one given to SetMatUse before CreateResource, decides what a version 2 model keeps. Each
 * kept mesh owns a toon shader whose text goes to its render component. A version 3 folder takes
 * the plain model path instead. The last test uses MeshNodeToon on its own.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/charaModelToonNode.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "tests/common/quorinnode/ModelFolder.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/MeshNodeToon.h"

namespace zarvoroot {
namespace {

// The world is a fixture member, so it exists before a test's local model is built and outlives
// it.
class ToonModelTest : public ::testing::Test {
  protected:
    engine::World world;
};

TEST_F(ToonModelTest, KeepsOnlyMappedMeshesMatchedAsWritten) {
    const std::string folder = testing::copyModelFolder(world, "toon");
    charaModelToonNode model;
    ASSERT_TRUE(model.CreateResource(folder));
    EXPECT_EQ(model.version, 2);
    EXPECT_EQ(model.nodes.size(), 3u);
    // Lookup compares the path text exactly; the key keeps its leading "./", and the same file
    // written without it is not found.
    EXPECT_FALSE(model.GetMeshNode("data/skin.mesh"));
    auto* skin = dynamic_cast<MeshNodeToon*>(model.GetMeshNode("./data/skin.mesh"));
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->matSrcType, toondefined::matsrcType::String);
    // The render component holds the very text the shader generated, so the material comes from
    // memory and not from a material file.
    EXPECT_EQ(skin->render->materialText(), skin->toon->GetMatSrc());
    EXPECT_NE(skin->render->materialText().find("SimpleDirectionHada"), std::string::npos);
    // The mesh path is the folder joined with the key unchanged, which is why "/./" stays in it.
    EXPECT_EQ(skin->render->meshPath(), folder + "/./data/skin.mesh");
    EXPECT_EQ(skin->render->textures()[0].path, folder + "/skin.png");
    EXPECT_TRUE(skin->render->texture("TEXTURE_SKIN"));
    // A version 2 model has no skin components and no frames, yet GetSkinNode still returns a node
    // and UpdateAnimation still reports Playing, so callers can treat it like an animated one.
    EXPECT_TRUE(model.skincoms.empty());
    EXPECT_FALSE(model.isSkined);
    EXPECT_EQ(model.GetFrameCount(), 0);
    EXPECT_EQ(model.GetBindBox().max, engine::Vec3(1, 2.5f, 1));
    ASSERT_TRUE(model.GetSkinNode());
    EXPECT_EQ(model.UpdateAnimation(0.1), engine::AnimationStatus::Playing);
    EXPECT_TRUE(world.resources().materials().slot("INTERNAL_EYETOOBJDIR"));
}

TEST_F(ToonModelTest, EachMeshHasItsOwnShaderAndParametersReplaceDefaults) {
    charaModelToonNode model;
    ASSERT_TRUE(model.CreateResource(testing::copyModelFolder(world, "toon")));
    auto* shirts = dynamic_cast<MeshNodeToon*>(model.GetMeshNode("./data/shirts.mesh"));
    auto* uwagi = dynamic_cast<MeshNodeToon*>(model.GetMeshNode("./data/uwagi.mesh"));
    ASSERT_TRUE(shirts && uwagi);
    // Separate shaders and textures per mesh mean that changing one mesh's material leaves the
    // others alone, while SetParameter on the model reaches its meshes and replaces the value set
    // from the type's default.
    EXPECT_NE(shirts->toon.get(), uwagi->toon.get());
    EXPECT_NE(shirts->render->texture("TEXTURE_DIFFUSE"), uwagi->render->texture("TEXTURE_DIFFUSE"));
    model.SetParameter("Main_Color", engine::Vec4(0.5f));
    EXPECT_EQ(std::get<engine::Vec4>(*uwagi->render->parameter("Main_Color")), engine::Vec4(0.5f));
}

TEST_F(ToonModelTest, AMapOfOneEntryKeepsOneMesh) {
    charaModelToonNode model;
    // Has to come before CreateResource, which reads the map while it picks meshes; the given map
    // replaces the built-in one, so only shirts remains.
    model.SetMatUse({{"./data/shirts.mesh", "hair"}});
    ASSERT_TRUE(model.CreateResource(testing::copyModelFolder(world, "toon")));
    ASSERT_EQ(model.nodes.size(), 1u);
    // The newline belongs to the search: it tells the hair type's COLOR_RGB mask from a longer
    // value such as COLOR_RGBA.
    EXPECT_NE(model.GetMeshNode("./data/shirts.mesh")->render->materialText().find("COLOR_RGB\n"),
              std::string::npos);
}

// One bad type name fails the whole load: the shirts entry is valid, but its mesh cannot be found
// afterwards either.
TEST_F(ToonModelTest, AnUnknownTypeEndsTheLoad) {
    charaModelToonNode model;
    model.SetMatUse({{"./data/skin.mesh", "velvet"}, {"./data/shirts.mesh", "body"}});
    EXPECT_FALSE(model.CreateResource(testing::copyModelFolder(world, "toon")));
    EXPECT_TRUE(world.log().contains("no toon material type named velvet", engine::LogLevel::Error));
    EXPECT_FALSE(model.GetMeshNode("./data/shirts.mesh"));
}

TEST_F(ToonModelTest, OtherVersionsLoadAsPlainModels) {
    charaModelToonNode model;
    ASSERT_TRUE(model.CreateResource(testing::copyModelFolder(world, "v3")));
    EXPECT_EQ(model.version, 3);
    EXPECT_FALSE(dynamic_cast<MeshNodeToon*>(model.GetMeshNode("body.mesh")));
    // The plain path builds a skin component here, where the version 2 folder leaves skincoms
    // empty.
    EXPECT_EQ(model.skincoms.size(), 1u);
}

TEST_F(ToonModelTest, AToonMeshFromATextOrAFile) {
    MeshNodeToon fromText;
    // This setting makes CreateResource take its second argument as material text; without it, as
    // in fromFile, the argument is a path.
    fromText.SetMaterialSrcType(toondefined::matsrcType::String);
    ASSERT_TRUE(fromText.CreateResource("docs:a.mesh", "#MATERIAL_DEFINE Mine\n"));
    EXPECT_EQ(fromText.render->materialText(), "#MATERIAL_DEFINE Mine\n");
    MeshNodeToon fromFile;
    ASSERT_TRUE(fromFile.CreateResource("docs:a.mesh", "comm:documents/material/a.material",
                                        std::string("docs:s.skeleton"), std::string("docs:a.anim"), 12, 1));
    EXPECT_EQ(fromFile.render->materialPath(), "comm:documents/material/a.material");
    // Skeleton and animation go out as one combined request, so nothing is listed under the
    // skeleton's separate files. The 12 passed in comes back as the frame count.
    ASSERT_EQ(fromFile.skeleton->combinedRequests().size(), 1u);
    EXPECT_EQ(fromFile.skeleton->combinedRequests()[0].animation, "docs:a.anim");
    EXPECT_TRUE(fromFile.skeleton->files().empty());
    EXPECT_EQ(fromFile.GetFrameCount(), 12);
}

}  // namespace
}  // namespace zarvoroot
