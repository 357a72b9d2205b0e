#pragma once
// The host application's bridge object: the calls the bundle makes on the host.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/host/SoundService.h"

namespace host {

// The `Logic` group every host bridge offers.
class LogicApi {
  public:
    virtual ~LogicApi() = default;
    virtual void InitFinished(const std::string& json) = 0;
    virtual void SurfaceUpdated() = 0;
    virtual void SendDataWithCode(int code, const std::string& data) = 0;
    virtual void DoTaskInApp(int64_t opid, const std::string& json) = 0;
};

// The `Math` group: integer bit operations computed by the host, 32 bits wide.
class MathApi {
  public:
    virtual ~MathApi() = default;
    virtual int64_t cand(int64_t a, int64_t b) = 0;
    virtual int64_t cor(int64_t a, int64_t b) = 0;
    virtual int64_t cxor(int64_t a, int64_t b) = 0;
    virtual int64_t cnot(int64_t a) = 0;
    virtual int64_t clshift(int64_t a, int64_t n) = 0;
    virtual int64_t crshift(int64_t a, int64_t n) = 0;
    virtual std::string ctohex(int64_t a) = 0;
};

// One call the bundle made on the host, in the runner's output form.
struct HostCall {
    std::string call;  // "InitFinished", "SurfaceUpdated", "SendDataWithCode", "DoTaskInApp"
    int code = 0;      // send code of SendDataWithCode
    int64_t opid = 0;  // operation id of DoTaskInApp
    std::string text;  // the JSON or data text
    nlohmann::ordered_json toJson() const;
};

// The native host stand-in: records every call; a hook lets a test or the runner answer inside the call.
class GameApp : public LogicApi, public MathApi {
  public:
    void InitFinished(const std::string& json) override;
    void SurfaceUpdated() override;
    void SendDataWithCode(int code, const std::string& data) override;
    void DoTaskInApp(int64_t opid, const std::string& json) override;

    int64_t cand(int64_t a, int64_t b) override;
    int64_t cor(int64_t a, int64_t b) override;
    int64_t cxor(int64_t a, int64_t b) override;
    int64_t cnot(int64_t a) override;
    int64_t clshift(int64_t a, int64_t n) override;
    int64_t crshift(int64_t a, int64_t n) override;
    std::string ctohex(int64_t a) override;

    const std::vector<HostCall>& calls() const { return calls_; }
    // Drops the calls with their storage.
    void clear() { std::vector<HostCall>().swap(calls_); }
    // Calls of one kind, in order.
    std::vector<HostCall> callsNamed(const std::string& name) const;
    // The tasks sent whose body has this "opType".
    std::vector<HostCall> tasksOfType(int opType) const;

    // Runs after each call is recorded; may call back into the bundle.
    std::function<void(const HostCall&)> onCall;

    // The host's native sound class.
    SoundService& sound() { return sound_; }

  private:
    void record(HostCall c);
    std::vector<HostCall> calls_;
    SoundService sound_;
};

}  // namespace host
