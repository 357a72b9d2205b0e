/*
 * Checks how a file name is joined to its folder, one table row per name. An accepted name is
 * appended as written, with its dots and backslashes unresolved, and nothing is logged; a refused
 * one gives no path and an error that states the reason. Both slash kinds separate parts, and what
 * counts is whether the path ever climbs out: "sub/../a.png" returns to the folder and passes,
 * while "sub/../../a.png" goes one level above it and is refused.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/folderpath.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/World.h"

namespace zarvoroot {
namespace {

// The one rule by which model folders and particle descriptions join their file names.
TEST(FolderPathTest, NamesStayInsideTheFolderOrAreRefused) {
    engine::World world;
    struct Case {
        const char* name;
        std::optional<std::string> joined;
        const char* why;
    } cases[] = {
        {"a.png", "docs:fx/a.png", nullptr},
        {"./sub/a.png", "docs:fx/./sub/a.png", nullptr},
        {"sub/../a.png", "docs:fx/sub/../a.png", nullptr},
        {"sub\\..\\a.png", "docs:fx/sub\\..\\a.png", nullptr},
        {"../a.png", std::nullopt, "leaves its folder"},
        {"sub/../../a.png", std::nullopt, "leaves its folder"},
        {"..\\a.png", std::nullopt, "leaves its folder"},
        {"/etc/a.png", std::nullopt, "is absolute"},
        {"\\a.png", std::nullopt, "is absolute"},
        {"comm:documents/a.png", std::nullopt, "carries a scheme"},
        {"C:\\a.png", std::nullopt, "carries a scheme"},
        {"", std::nullopt, "names no file"},
    };
    for (const Case& c : cases) {
        // Cleared for each row, otherwise an error from an earlier name would fail the check for
        // an empty log.
        world.log().clear();
        EXPECT_EQ(joinToFolder("docs:fx", c.name), c.joined) << c.name;
        if (c.why)
            EXPECT_TRUE(world.log().contains(std::string("file name refused, it ") + c.why + ": " + c.name,
                                             engine::LogLevel::Error))
                << c.name;
        else
            EXPECT_TRUE(world.log().lines().empty()) << c.name;
    }
}

}  // namespace
}  // namespace zarvoroot
