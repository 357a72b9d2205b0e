#pragma once
// The simulated host for development on Windows: writes every call it receives as a debug line, starts a
// canned online duel as soon as the window is ready, and fails every task at once, inside the call that
// sent it. It has no bit operations and no sound.
#include <functional>
#include <string>

#include "platform/host/GameApp.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

class FakeGameApp : public host::LogicApi {
  public:
    void InitFinished(const std::string& json) override;
    // Passes the canned start message to the main object at once.
    void SurfaceUpdated() override;
    void SendDataWithCode(int code, const std::string& dataStr) override;
    // Completes the task at once as failed, with the empty result text.
    void DoTaskInApp(int64_t opid, const std::string& json) override;

    // The bridge object the host bridge talks to on Windows.
    static FakeGameApp& bridge();
    // The canned start message: an online duel on a 9 by 9 board.
    static Json startMessageJson();
    static std::string startMessage();

    // Development hook: sees each call as it arrives, before it is handled (the runner prints them).
    using Observer = std::function<void(const host::HostCall&)>;
    static void setObserver(Observer observer);
};

}  // namespace zarvoroot
