/*
 * Lends the current receiver to an action for one call, dropping the action silently when
 * interface or receiver is absent.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderInterface.h"

namespace zarvoroot {

void withReceiver(const std::function<void(GameRenderCallback&)>& action) {
    if (!g_game_interface) return;
    if (auto receiver = g_game_interface->getCallback()) action(*receiver);
}

}  // namespace zarvoroot
