/*
 * Parses short JSON texts, builds a BeanUserInfo from the result and checks which of its optional
 * fields end up filled.
 */
#include "zarvoroot/Pralix/Script/Bean/BeanUserInfo.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

using namespace zarvoroot;

TEST(BeanUserInfo, ReadsTheFourFields) {
    auto entry =
        json::parse(R"({"uid": "10002", "name": "Bram", "avatar": "LocalAvatar-ver.1-1", "gender": 1})");
    ASSERT_TRUE(entry);
    BeanUserInfo user(*entry);
    EXPECT_EQ(user.uid, "10002");
    EXPECT_EQ(user.name, "Bram");
    EXPECT_EQ(user.avatar, "LocalAvatar-ver.1-1");
    EXPECT_EQ(user.gender, 1);
}

TEST(BeanUserInfo, AbsentOrWrongKindLeavesTheFieldAbsent) {
    engine::World world;
    // A number where text is wanted, a null and two missing keys all end the same way: the field
    // stays absent and construction goes on.
    auto entry = json::parse(R"({"uid": 10002, "avatar": null})");
    ASSERT_TRUE(entry);
    BeanUserInfo user(*entry);
    EXPECT_FALSE(user.uid);
    EXPECT_FALSE(user.name);
    EXPECT_FALSE(user.avatar);
    EXPECT_FALSE(user.gender);
    EXPECT_TRUE(world.log().contains("json value of wrong kind for key: uid", engine::LogLevel::Warning));
    BeanUserInfo fromNothing(Json::array());
    EXPECT_FALSE(fromNothing.uid);
}
