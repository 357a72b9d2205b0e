#pragma once
// A fresh world with a small asset catalogue and the base constants at their start values; `window`
// gives the screen a size as the main object does once the engine reports it.
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/engine/scene/SceneQuery.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {

class WidgetTest : public ::testing::Test {
  protected:
    WidgetTest() {
        resetBaseConstants();
        auto& c = world.resources().catalogue();
        c.setPicture("docs:pic.png", {100, 50});
        c.setPicture("docs:other.png", {20, 40});
        c.setFailing("docs:broken.png");
    }
    ~WidgetTest() override { resetBaseConstants(); }

    void window(double width = 1080, double height = 1920) {
        baseConstants().updateWindowSize(width, height);
    }

    engine::World world;
};

}  // namespace zarvoroot::testing
