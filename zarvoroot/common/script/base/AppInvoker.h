#pragma once
// The only way from the system to the host application: start-up notices, data with a send code, tasks
// with an operation id and a JSON body, and the host's integer bit operations. The host bridge object is
// picked by the engine's platform: on Windows the simulated host, on Android the native bridge, elsewhere
// none, in which case nothing is sent. Stateless: any number may exist, and every operation is static.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/GameApp.h"
#include "platform/math/Math.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

// Send codes.
inline constexpr int _CODE_NORMAL_DATA = 0;  // business data, a JSON text
inline constexpr int _CODE_FPS = 3;          // the frame rate, the number as text

// Task types, sent as the body's "opType". Below 100 the host's engine layer handles them, from 100 on
// its business layer.
inline constexpr int _TASK_OP_SHOW_TEXT = 1;
inline constexpr int _TASK_OP_SEND_PROTO = 2;
inline constexpr int _TASK_OP_REGISTER_PUSH = 3;
inline constexpr int _TASK_OP_UNREGISTER_PUSH = 4;
inline constexpr int _TASK_CACHED_TASK_ALL_FINISH_CALLBACK = 5;  // reserved, never sent
inline constexpr int _TASK_CLEAR_CACHED_TASK = 6;
inline constexpr int _TASK_OP_SHOW_IMAGE = 100;
inline constexpr int _TASK_OP_SAVE_DATA = 101;
inline constexpr int _TASK_OP_REGISTER_ROOM_PUSH = 102;
inline constexpr int _TASK_OP_UNREGISTER_ROOM_PUSH = 103;

class AppInvoker {
  public:
    AppInvoker() = default;

    // The host bridge's `Logic` group for the current platform, or nullptr.
    static host::LogicApi* logicHost();
    // Its `Math` group, or nullptr (the simulated host has none).
    static host::MathApi* mathHost();

    static void initFinished(const std::string& json);
    static void surfaceUpdated();
    static void sendData(int code, const std::string& dataStr);
    // Nothing for a null table; otherwise its JSON text as business data.
    static void sendTable(const Json& tableData);
    // The rate as decimal text (at most 14 significant digits, whole numbers without a point).
    static void reportFps(double fps);
    // Every task ends here: the body's JSON text goes to the host with the id.
    static void _sendTaskDataToApp(int64_t opid, const Json& json_map);

    // `opid` is an id from the main object's registerRenderCallback, or 0 when nobody awaits the end.
    // Null JSON arguments are left out of the body.
    static void doTaskRenderTextInApp(int64_t opid, const std::string& str, double width,
                                      const std::optional<engine::Vec4>& color, double fontSize,
                                      const std::string& fontName, int alignment, bool single_line,
                                      const std::string& dest);
    static void doTaskSendProto(int64_t opid, int64_t requri, const Json& reqmeta, const Json& reqdata,
                                int64_t resuri, const Json& resmeta, bool cache = false);
    // Sends nothing when the list is absent; the ids go as one comma-separated text.
    static void doTaskRemoveCachedTask(int64_t opid, const std::optional<std::vector<int64_t>>& cached_opid);
    static void doTaskRegisterPush(int64_t opid, int64_t uri, const Json& meta);
    static void doTaskUnRegisterPush(int64_t opid, int64_t uri);
    static void doTaskSaveData(int64_t opid, const std::string& key, const Json& value);
    static void doTaskDownloadImg(int64_t opid, const std::string& url, double size, double radius,
                                  const std::string& dest);
    static void doTaskRegisterRoomPush(int64_t opid, int64_t uri, const Json& meta);
    static void doTaskUnRegisterRoomPush(int64_t opid, int64_t uri);

    // The host's bit operations; without a host `Math` group each gives 0 and ctohex "0x".
    static int64_t cand(int64_t a, int64_t b);
    static int64_t cor(int64_t a, int64_t b);
    static int64_t cxor(int64_t a, int64_t b);
    static int64_t cnot(int64_t a);
    static int64_t clshift(int64_t a, int64_t n);
    static int64_t crshift(int64_t a, int64_t n);
    static std::string ctohex(int64_t a);
};

}  // namespace zarvoroot
