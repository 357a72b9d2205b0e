/*
 * Wires a world, a host and a GameRenderController to a RecordingReceiver, for tests that check in
 * which frame the screen makes its reports. The constructor registers the host and the skeleton
 * first, then loads the screen, creates its window and gives it the board. After that, frames
 * steps the screen directly and turns the receiver's calls into numbered lines. The base constants
 * are shared state, so they are reset both before and after each test.
 */
#pragma once
// A game screen on a 6 x 6 local board whose banner art has known animation lengths, stepped in frames
// of 1/8 s so that every length is a whole number of frames.
#include <gtest/gtest.h>

#include <map>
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

class EffectsFixture : public ::testing::Test {
  protected:
    using Lines = std::vector<std::string>;
    // 0.125 is exact in binary, so the frames add up without rounding: 0.25 s ends after exactly 2
    // frames and 0.5 s after 4.
    static constexpr double kFrame = 0.125;

    EffectsFixture() {
        resetBaseConstants();
        world.setHost(&host);
        // The lengths go into the catalogue before Preload, so they are there when the screen asks
        // for the skeleton.
        world.resources().catalogue().setSkeleton(UIGlobal::banner.skel, art());
        screen->setCallBack(receiver);
        screen->Preload();
        screen->OnWindowCreated();
        auto grid = std::make_shared<BeanGrid<BeanSubBoard>>();
        // Rows and columns count from 1, so the grid is filled from 1 to 6 and index 0 stays
        // unused.
        for (int64_t r = 1; r <= 6; ++r)
            for (int64_t c = 1; c <= 6; ++c)
                (*grid)[r][c] = std::make_shared<BeanSubBoard>(GameConstants::gridtype::SOLID_LIGHT, r, c);
        screen->initBoard(grid, 6, 6, GameConstants::vstype::GAME_VS_LOCAL);
    }
    ~EffectsFixture() override { resetBaseConstants(); }

    // Animation lengths in seconds.
    static engine::SkeletonAsset art() {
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
        // The numbers 7 to 10 have no collect animation here. For the others, the first part lasts
        // 2 frames and the second 4.
        for (int k : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14}) {
            set("collect_nor_" + std::to_string(k) + "_1", 0.25);
            set("collect_nor_" + std::to_string(k) + "_2", 0.5);
        }
        for (const char* side : {"left", "right"}) {
            const std::string s = side;
            // The announcement texts last 4 frames and their digits and candies 2, so a test can
            // see the small widgets end while the text still plays.
            for (const char* n : {"pk_combo_txt_", "pk_boom_", "pk_powerup_"}) set(n + s, 0.5);
            for (int d = 0; d <= 9; ++d) set("pk_combo_num_" + s + "_" + std::to_string(d), 0.25);
            for (int c = 1; c <= 6; ++c) {
                set("pk_" + s + "_str_" + std::to_string(c), 0.25);
                set("pk_" + s + "_pkg_" + std::to_string(c), 0.25);
            }
            set("pk_" + s + "_ray", 0.25);
        }
        set("txt_60", 0.5);
        return a;
    }

    // The draw layer a widget was put on.
    template <class Widget>
    static double layerOf(const Widget& w) {
        // The inverse of how a layer is stored: layer 3 is held as -3 times the spacing and comes
        // back as 3. A widget without a layer reads as 0.
        return -w.drawlayer.layermin.value_or(0) / NodeUtils::kLayerSpacing;
    }

    // Steps n frames and gives the reports made, each as "frame: call".
    Lines frames(int n) {
        Lines out;
        for (int i = 0; i < n; ++i) {
            // Clearing before each step ties every report to the frame that made it and drops the
            // ones made before the first step. A call made in the second step becomes "2: call";
            // the count starts again at 1 on each use of frames.
            receiver->calls.clear();
            screen->OnUpdate(kFrame);
            for (auto& line : receiver->calls) out.push_back(std::to_string(i + 1) + ": " + line);
        }
        receiver->calls.clear();
        return out;
    }

    // Declared first and therefore destroyed last, so the world outlives the host, main and the
    // fixture's hold on the screen.
    engine::World world;
    host::GameApp host;
    ZarvoMain main;
    std::shared_ptr<GameRenderController> screen = std::make_shared<GameRenderController>();
    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
};

}  // namespace zarvoroot::testing
