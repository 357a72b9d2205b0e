#pragma once
// The game screen on its own: a world with the recording host and a main object, the render controller
// preloaded and its window made, a 6 by 6 level board with a candy of colour c in every column c, and
// a receiver that writes each report as a line. The effects' tests give the banner art known animation
// lengths and step in frames of 1/8 s, so that every length is a whole number of frames.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/controller/RecordingReceiver.h"
#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {

class ScreenTest : public ::testing::Test {
  protected:
    using Lines = std::vector<std::string>;
    static constexpr double kArtFrame = 0.125;

    ScreenTest() : ScreenTest(std::nullopt) {}
    // The banner and candy skeletons take `bannerArt` and `candyArt` before the screen makes its widgets.
    explicit ScreenTest(const std::optional<engine::SkeletonAsset>& bannerArt,
                        const std::optional<engine::SkeletonAsset>& candyArt = std::nullopt) {
        resetBaseConstants();
        world.setHost(&host);
        if (bannerArt) world.resources().catalogue().setSkeleton(UIGlobal::banner.skel, *bannerArt);
        if (candyArt) world.resources().catalogue().setSkeleton(UIGlobal::sp_candy.skel, *candyArt);
        screen->setCallBack(receiver);
        screen->Preload();
        screen->OnWindowCreated();
        newGame();
    }
    ~ScreenTest() override { resetBaseConstants(); }

    // The 6 by 6 level board with a candy of colour c in every column c, as a new game sets it up.
    void newGame() {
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

    // Banner art whose animation lengths, in seconds, are whole numbers of kArtFrame.
    static engine::SkeletonAsset bannerArt() {
        engine::SkeletonAsset a;
        a.size = {720, 200};
        auto set = [&](const std::string& name, double seconds) { a.animations[name] = seconds; };
        for (const char* n : {"txt_amazing", "txt_excellent", "txt_good", "txt_unbelievable", "txt_refresh",
                              "pk_readygo", "pk_tipwin_show_en", "pk_tipwin_show_id", "pk_tipwin_show_hi"})
            set(n, 0.5);
        for (const char* n : {"pk_tipwin_hide_en", "pk_tipwin_hide_id", "pk_tipwin_hide_hi"}) set(n, 0.25);
        for (const char* n : {"reward_1", "reward_3", "bigrays", "bigrays3", "collect_all_3"}) set(n, 0.25);
        for (const char* n : {"reward_2", "bigrays2", "bigray_true"}) set(n, 0.5);
        for (int k = 1; k <= 9; ++k) set("bigray_false_" + std::to_string(k), 0.125);
        for (int k : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14}) {
            set("collect_nor_" + std::to_string(k) + "_1", 0.25);
            set("collect_nor_" + std::to_string(k) + "_2", 0.5);
        }
        for (const std::string side : {"left", "right"}) {
            for (const char* n : {"pk_combo_txt_", "pk_boom_", "pk_powerup_"}) set(n + side, 0.5);
            for (int d = 0; d <= 9; ++d) set("pk_combo_num_" + side + "_" + std::to_string(d), 0.25);
            for (int c = 1; c <= 6; ++c) {
                set("pk_" + side + "_str_" + std::to_string(c), 0.25);
                set("pk_" + side + "_pkg_" + std::to_string(c), 0.25);
            }
            set("pk_" + side + "_ray", 0.25);
        }
        set("txt_60", 0.5);
        return a;
    }
    // The draw layer a widget was put on.
    template <class Widget>
    static double layerOf(const Widget& w) {
        return -w.drawlayer.layermin.value_or(0) / NodeUtils::kLayerSpacing;
    }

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
