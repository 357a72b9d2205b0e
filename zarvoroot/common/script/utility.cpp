#include "zarvoroot/common/script/utility.h"

#include <cstdio>

#include "platform/engine/World.h"

namespace zarvoroot {

namespace {
void write(engine::LogLevel level, std::string_view text) {
    if (auto* w = engine::World::currentOrNull()) w->log().write(level, text);
}
}  // namespace

void LOG(std::string_view text) { write(engine::LogLevel::Info, text); }
void WARNING(std::string_view text) { write(engine::LogLevel::Warning, text); }
void ERROR(std::string_view text) { write(engine::LogLevel::Error, text); }

std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

}  // namespace zarvoroot
