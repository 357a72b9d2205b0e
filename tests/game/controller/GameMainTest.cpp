/*
 * Boots the game's entry module in a bare world and checks what it wires together. Loading gives
 * the main object two creators, and Initialize uses them to build the logic and render controllers
 * and links the screen's callbacks to the logic. The entry module publishes itself and its screen
 * through globals, so a test that changes the shared constants resets them at its end.
 */
#include "zarvoroot/Pralix/Script/main/GameMain.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"
#include "zarvoroot/common/script/base/baseConstants.h"

using namespace zarvoroot;

TEST(GameMain, InstallsAFreshLogicControllerAndTheOneRenderController) {
    engine::World world;
    // The flag is raised first, so that reading false after the load shows that loading itself
    // lowers it.
    baseConstants().is_debug = true;
    auto main = GameMain::load();
    EXPECT_FALSE(baseConstants().is_debug);
    EXPECT_EQ(g_callbackhandle, main.get());
    auto a = main->logicControllerCreator();
    auto b = main->logicControllerCreator();
    EXPECT_NE(a, b);
    EXPECT_NE(std::dynamic_pointer_cast<GameController>(a), nullptr);
    auto screen = main->renderControllerCreator();
    EXPECT_EQ(screen, main->renderControllerCreator());
    // The global is cast to the interface that the creator returns, so both sides compare as the
    // same pointer type.
    EXPECT_EQ(static_cast<RenderControllerInterface*>(g_game_interface), screen.get());
    resetBaseConstants();
}

TEST(GameMain, TheLogicControllerReceivesTheScreensCallbacks) {
    engine::World world;
    auto main = GameMain::load();
    main->Initialize();
    auto game = std::dynamic_pointer_cast<GameController>(main->logicController());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(g_game_interface->getCallback(), game->logicController());
    EXPECT_NE(main->timer("callbackTimer"), nullptr);
}

TEST(GameMain, ANormalStartDrawsTheGameScreen) {
    engine::World world;
    world.setWindowSize({720, 1280});
    auto main = GameMain::load();
    auto screen = std::dynamic_pointer_cast<GameRenderController>(main->renderControllerCreator());
    ASSERT_NE(screen, nullptr);
    main->Initialize();
    main->OnResizeView(0, 0, 720, 1280);
    EXPECT_TRUE(screen->uiInit());
    ASSERT_NE(screen->backgroundImage(GameRenderController::background), nullptr);
    EXPECT_TRUE(screen->backgroundImage(GameRenderController::background)->isshow);
    EXPECT_NE(screen->tinyText(), nullptr);
    main.reset();
    resetBaseConstants();
}

TEST(GameMain, AScreenTheCallerBringsIsTheOneInstalled) {
    engine::World world;
    auto headless = std::make_shared<HeadlessScreen>();
    auto main = GameMain::load(headless);
    EXPECT_EQ(main->renderControllerCreator(), headless);
    EXPECT_EQ(static_cast<RenderControllerInterface*>(g_game_interface), headless.get());
    // A second main installed without a screen gets the drawing controller, so the headless one
    // stays bound to the main it was given to.
    ZarvoMain other;
    GameMain::install(other);
    EXPECT_NE(std::dynamic_pointer_cast<GameRenderController>(other.renderControllerCreator()), nullptr);
}
