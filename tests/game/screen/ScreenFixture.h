#pragma once
// The game screen on its own: a world with the recording host and a main object, the render controller
// preloaded and its window made, a 6 by 6 level board with a candy of colour c in every column c, and
// a receiver that writes each report as a line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/controller/RecordingReceiver.h"
#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {

class ScreenTest : public ::testing::Test {
  protected:
    using Lines = std::vector<std::string>;

    ScreenTest() {
        resetBaseConstants();
        world.setHost(&host);
        screen->setCallBack(receiver);
        screen->Preload();
        screen->OnWindowCreated();
        auto grid = std::make_shared<BeanGrid<BeanSubBoard>>();
        auto candies = std::make_shared<BeanGrid<BeanCandyInfo>>();
        for (int64_t r = 1; r <= 6; ++r)
            for (int64_t c = 1; c <= 6; ++c) {
                (*grid)[r][c] = std::make_shared<BeanSubBoard>(GameConstants::gridtype::SOLID_LIGHT, r, c);
                (*candies)[r][c] =
                    std::make_shared<BeanCandyInfo>(c, GameConstants::SpecCandyType::NORMAL, r, c);
            }
        screen->initBoard(grid, 6, 6, GameConstants::vstype::GAME_VS_LOCAL);
        screen->initCandy(candies);
    }
    ~ScreenTest() override { resetBaseConstants(); }

    // Steps n frames of dt; the reports raised, each as "frame: line".
    Lines frames(int n, double dt = 1.0 / 60) {
        Lines out;
        for (int i = 0; i < n; ++i) {
            receiver->calls.clear();
            screen->OnUpdate(dt);
            for (auto& line : receiver->calls) out.push_back(std::to_string(i + 1) + ": " + line);
        }
        receiver->calls.clear();
        return out;
    }
    engine::Vec3 cellPoint(int64_t row, int64_t column) { return screen->board().getBasePoint(row, column); }
    // A bomb map keyed by cell, as the match controller sends it.
    static BombListPtr bombs(std::vector<BeanBombInfoPtr> list) {
        auto out = std::make_shared<BombList>();
        for (auto& b : list) (*out)[std::to_string(b->pos->row) + "x" + std::to_string(b->pos->column)] = b;
        return out;
    }
    static BeanBombInfoPtr bomb(int64_t r, int64_t c, int64_t type,
                                int64_t end = GameConstants::BombEndType::CLEAR) {
        auto b = std::make_shared<BeanBombInfo>(makePos(r, c), type);
        b->bombEndType = end;
        return b;
    }

    engine::World world;
    host::GameApp host;
    ZarvoMain main;
    std::shared_ptr<GameRenderController> screen = std::make_shared<GameRenderController>();
    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
};

}  // namespace zarvoroot::testing
