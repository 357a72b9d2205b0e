#pragma once
// An effect frame's share for image-sequence tests: the service-callback registry and the texture
// loader published, "docs:" over the small sequences under tests/data/sequences.
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"
#include "zarvoroot/common/script/quorinutility/asynctexture/AsyncTexture.h"
#include "zarvoroot/common/script/quorinutility/asynctexture/textureloader.h"

namespace zarvoroot::testing {

class SequenceFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.files().mount("docs", ZARVORO_TEST_DATA "/sequences");
        g_servicecallbacks = &registry;
        loader.Initialize();
        g_textureloader = &loader;
    }
    void TearDown() override {
        g_servicecallbacks = nullptr;
        g_textureloader = nullptr;
        AsyncTexture::SetMaxfps(30);
    }
    void settle() { world.services().settle(); }

    engine::World world;
    ServiceCallbackRegistry registry{world.newAgent()};
    textureloader loader;
};

}  // namespace zarvoroot::testing
