#pragma once
// A world on the Android platform with the recording native host and a main object whose task
// registry hands out ids from 2.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {

class HostTest : public ::testing::Test {
  protected:
    HostTest() {
        resetBaseConstants();
        world.setPlatform(engine::Platform::Android);
        world.setHost(&app);
        main = std::make_unique<ZarvoMain>();
    }
    ~HostTest() override {
        main.reset();
        resetBaseConstants();
    }

    // The data texts sent with that code, in order.
    std::vector<std::string> sent(int code) const {
        std::vector<std::string> out;
        for (const auto& c : app.callsNamed("SendDataWithCode"))
            if (c.code == code) out.push_back(c.text);
        return out;
    }
    // Every task sent, in order.
    std::vector<host::HostCall> tasks() const { return app.callsNamed("DoTaskInApp"); }
    static Json body(const host::HostCall& task) { return json::parse(task.text).value_or(Json()); }

    engine::World world;
    host::GameApp app;
    std::unique_ptr<ZarvoMain> main;
};

}  // namespace zarvoroot::testing
