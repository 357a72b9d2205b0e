// The level decoder alone: the input is decoded as JSON and read as a start message's operation info,
// and also as a level object wrapped into one. The bundle's JSON decode is checked against the library's
// own on every input within the nesting limit: both refuse it, or both give the same value, members in the same order.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = zarvoroot::json::parse(text, "fuzz input");
    if (!zarvoroot::json::nestsDeeperThan(text, zarvoroot::json::maxDepth)) {
        const zarvoroot::Json expected = zarvoroot::Json::parse(text, nullptr, false);
        if (parsed.has_value() == expected.is_discarded() || (parsed && *parsed != expected)) {
            std::fprintf(stderr, "json::parse differs from the library's decode\n");
            std::abort();
        }
    }
    if (!parsed) return 0;
    read(*parsed);
    read(zarvoroot::Json::array({*parsed}));
    return 0;
}
