#include "zarvoroot/Pralix/Script/main/GameMain.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/common/script/base/baseConstants.h"

using namespace zarvoroot;

TEST(GameMain, InstallsAFreshLogicControllerAndTheOneRenderController) {
    engine::World world;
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
