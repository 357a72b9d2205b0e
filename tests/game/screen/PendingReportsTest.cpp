/*
 * Checks the order in which PendingReports runs its callbacks, by letting each one write its name
 * to a list and calling update() by hand.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/PendingReports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zarvoroot;

TEST(PendingReportsTest, StagesRunOnePerUpdateAndEffectsAddedMeanwhileWait) {
    PendingReports reports;
    std::vector<std::string> ran;
    reports.add({[&] { ran.push_back("a1"); }, [&] { ran.push_back("a2"); }});
    // The effect c is added while the first update runs, so it waits for the second and comes
    // after a2.
    reports.add([&] {
        ran.push_back("b");
        reports.add([&] { ran.push_back("c"); });
    });
    reports.update();
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b"}));
    reports.update();
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b", "a2", "c"}));
    EXPECT_TRUE(reports.empty());
}

TEST(PendingReportsTest, AClearDuringAnUpdateDropsTheRestButKeepsWhatComesAfterIt) {
    PendingReports reports;
    std::vector<std::string> ran;
    reports.add([&] {
        ran.push_back("clear");
        // The clear drops both stages of the effect behind it in the same update, but not the
        // report added after it.
        reports.clear();
        reports.add([&] { ran.push_back("new"); });
    });
    reports.add({[&] { ran.push_back("dropped"); }, [&] { ran.push_back("dropped too"); }});
    reports.update();
    EXPECT_EQ(ran, std::vector<std::string>{"clear"});
    reports.update();
    EXPECT_EQ(ran, (std::vector<std::string>{"clear", "new"}));
    EXPECT_TRUE(reports.empty());
}
