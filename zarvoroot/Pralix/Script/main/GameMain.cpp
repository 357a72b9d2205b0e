/*
 * Wires a main object to its controllers through two factory closures, with the render controller
 * created or taken over before the logic factory can run.
 */
#include "zarvoroot/Pralix/Script/main/GameMain.h"

#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::GameMain {

std::unique_ptr<ZarvoMain> load(std::shared_ptr<GameRenderInterface> renderController) {
    // Comes before the construction below, so the main object's constructor already runs with
    // debug off.
    baseConstants().is_debug = false;
    auto main = std::make_unique<ZarvoMain>();
    install(*main, std::move(renderController));
    return main;
}

void install(ZarvoMain& main, std::shared_ptr<GameRenderInterface> renderController) {
    baseConstants().is_debug = false;
    if (!renderController) renderController = std::make_shared<GameRenderController>();
    // Takes no ownership: the factory closure below shares the controller and keeps it alive.
    g_game_interface = renderController.get();
    main.logicControllerCreator = [] { return std::make_shared<GameController>(); };
    main.renderControllerCreator = [renderController] { return renderController; };
}

}  // namespace zarvoroot::GameMain
