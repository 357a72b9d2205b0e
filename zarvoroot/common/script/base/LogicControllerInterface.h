#pragma once
// What the main object asks of a game's logic controller.
#include <string>

namespace zarvoroot {

class LogicControllerInterface {
  public:
    virtual ~LogicControllerInterface() = default;
    virtual void Initialize() = 0;
    // Once per frame, with the frame time in seconds.
    virtual void OnUpdate(double def) = 0;
    // A text from the host, passed on unchecked.
    virtual void OnData(const std::string& json) = 0;
    virtual void Exit() = 0;
};

}  // namespace zarvoroot
