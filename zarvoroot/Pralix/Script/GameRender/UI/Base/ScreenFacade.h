#pragma once
// The base of the game screen's widget facades: the lifecycle steps the render controller drives in its
// fixed orders. Each step does nothing unless a facade needs it; update and clear must also do nothing
// while the facade holds no widgets, since both can come before the window exists.
#include <functional>

#include "zarvoroot/Pralix/Script/GameRender/GameRenderCallback.h"

namespace zarvoroot {

class ScreenFacade {
  public:
    virtual ~ScreenFacade() = default;

    // The facade's name, as the screen's orders list it.
    virtual const char* name() const = 0;
    // At start-up, before the window size is known.
    virtual void preload() {}
    // Once, when the window exists.
    virtual void initialize() {}
    // Every frame, def in seconds.
    virtual void update(double /*def*/) {}
    // At every reset of the screen.
    virtual void clear() {}
    // True while an effect of the facade is still to end.
    virtual bool busy() const { return false; }
};

// Runs the action on the match controller's callback receiver, fetched from g_game_interface now;
// nothing while there is none.
void withReceiver(const std::function<void(GameRenderCallback&)>& action);

}  // namespace zarvoroot
