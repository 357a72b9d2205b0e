/*
 * Pins the constants that the detectors share: trigger names and their flag bits, the mask of hand
 * gestures, the numbering of detection services, and the model name and paths.
 */
#include "zarvoroot/common/script/videodecet/defined.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvoroot {
namespace {

TEST(definedTest, TriggerNamesGiveTheirFlags) {
    const std::pair<const char*, uint32_t> table[] = {
        {"NULL", 0},
        {"Blink", 2},
        {"OpenMouth", 4},
        {"ShakeHead", 8},
        {"NodeHead", 16},
        {"BrowJump", 32},
        {"OK", 512},
        {"Scissor", 1024},
        {"ThumbUp", 2048},
        {"Palm", 4096},
        {"Pistol", 8192},
        {"Love", 16384},
        {"Holdup", 32768},
        {"Congratulate", 131072},
        {"FingerHeart", 262144},
        {"IndexFinger", 1048576},
    };
    for (const auto& [name, flag] : table) EXPECT_EQ(defined::triggerFlag(name), flag) << name;
    // An unknown name gives no value, which differs from the 0 that "NULL" gives. The lookup is
    // case-sensitive, so "blink" is unknown too.
    EXPECT_EQ(defined::triggerFlag("Wink"), std::nullopt);
    EXPECT_EQ(defined::triggerFlag("blink"), std::nullopt);
}

TEST(definedTest, HandFlagsAreTheHandGesturesOnly) {
    // The mask is the sum of the flags from OK to IndexFinger in the table above: 512 + 1024 +
    // 2048 and so on up to 1048576.
    EXPECT_EQ(defined::handActionType, 1506816u);
    EXPECT_NE(defined::handActionType & defined::triggerType::Palm, 0u);
    EXPECT_EQ(defined::handActionType & defined::triggerType::OpenMouth, 0u);
    EXPECT_EQ(defined::handActionType & defined::triggerType::Null, 0u);
}

TEST(definedTest, ServiceTypeNumbersMeetAtHair) {
    using namespace defined;
    EXPECT_EQ(detectType::IrisDetection - detectType::DetectTypeBegin, 6);
    EXPECT_EQ(detectType::HandRecognition - detectType::DetectTypeBegin, 4);
    EXPECT_EQ(detectType::HandClassify - detectType::DetectTypeBegin, 9);
    // Two numberings lead to service 8: the segmentation type plus its offset, and the detection
    // type minus DetectTypeBegin. Changing either constant alone would separate them.
    EXPECT_EQ(faceSegType::CNNSEG_FULL_HAIR + cppTypeOffset, 8);
    EXPECT_EQ(detectType::HairSegment - detectType::DetectTypeBegin, 8);
}

TEST(definedTest, TheModelInUseIsEnciphered) {
    const std::string model(defined::cnnseg_modle_use);
    // Holds for the name only: the model in use is named like singleFrameFix with a suffix.
    EXPECT_EQ(model, std::string(defined::cnnseg_modle::singleFrameFix) + "_crypt");
    EXPECT_EQ(defined::cnnseg_path, "comm:documents/cnnseg/model/");
    EXPECT_EQ(defined::qir_model_path, "comm:documents/qirmodel/");
}

}  // namespace
}  // namespace zarvoroot
