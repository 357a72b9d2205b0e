#pragma once
// The game's entry module: ties the game-independent main object to the game's two controllers. The
// logic factory makes a new GameController at each call; the render factory hands out the one render
// controller every time: the game screen, unless the caller brings another (a test or the runner's
// headless screen).
#include <memory>

#include "zarvoroot/Pralix/Script/GameRender/GameRenderInterface.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"

namespace zarvoroot::GameMain {

// Switches debug output off first, makes the main object and installs the factories; this is what the
// engine receives.
std::unique_ptr<ZarvoMain> load(std::shared_ptr<GameRenderInterface> renderController = nullptr);
// The same on a main object the caller made: switches debug output off, publishes the render
// controller (a new game screen when none is given) and installs the two factories.
void install(ZarvoMain& main, std::shared_ptr<GameRenderInterface> renderController = nullptr);

}  // namespace zarvoroot::GameMain
