// The level decoder alone: the input is decoded as JSON and read as a start message's operation info,
// and also as a level object wrapped into one.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/World.h"
#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"
#include "zarvoroot/common/script/Json.h"

namespace {

void read(const zarvoroot::Json& operationInfo) {
    if (auto info = zarvoroot::GameInfo::fromTable(operationInfo)) {
        (void)info->unplayableReason();
        (void)info->wantsGuide();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The decoder logs through the engine; one world serves every input.
    static engine::World world;
    world.log().clear();
    auto parsed = zarvoroot::json::parse({reinterpret_cast<const char*>(data), size}, "fuzz input");
    if (!parsed) return 0;
    read(*parsed);
    read(zarvoroot::Json::array({*parsed}));
    return 0;
}
