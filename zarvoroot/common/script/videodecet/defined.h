#pragma once
// The detection folder's shared constants: model locations, service status codes, action trigger flags
// and the type numbers under which segmentation and detection services are registered.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zarvoroot::defined {

inline constexpr std::string_view cnnseg_path = "comm:documents/cnnseg/model/";
inline constexpr std::string_view singleFrameFloat = "model_float";

// The models that exist for full-body segmentation.
namespace cnnseg_modle {
inline constexpr std::string_view singleFrameFloat = "model_float";
inline constexpr std::string_view singleFrameFix = "model_fix";
inline constexpr std::string_view singleFrameFixCrypt = "model_fix_crypt";
}  // namespace cnnseg_modle

// The enciphered model in use, joined to cnnseg_path.
inline constexpr std::string_view cnnseg_modle_use = cnnseg_modle::singleFrameFixCrypt;
// The folder of every model of the machine-learning service on Windows.
inline constexpr std::string_view qir_model_path = "comm:documents/qirmodel/";

// Initialisation codes of the machine-learning service, for all of its kinds.
namespace iris_detect_flag {
inline constexpr int SUCCESS = 0;
inline constexpr int RUNTIME_ERROR = 1;
inline constexpr int PARAMS_ERROR = 2;
inline constexpr int LOAD_MODEL_FAILED = 3;
inline constexpr int INIT_FAILED = 4;
}  // namespace iris_detect_flag

namespace hand_recongnition_flag {
inline constexpr int SUCCESS = 0;
inline constexpr int TYPE_ERROR = 1;
inline constexpr int RUNTIME_ERROR = 2;
inline constexpr int PARAMS_ERROR = 3;
inline constexpr int LOAD_MODEL_FAILED = 4;
inline constexpr int INIT_FAILED = 5;
}  // namespace hand_recongnition_flag

// Codes of the full-body segmentation service.
namespace cnnsegFlag {
inline constexpr int SUCCESS = 0;
inline constexpr int FAILED = 1;
inline constexpr int IDLE = 2;
inline constexpr int INIT_SETTING_FAILED = 3;
inline constexpr int LOAD_MODEL_PARAM_FAILED = 4;
inline constexpr int LOAD_MODEL_BIN_FAILED = 5;
inline constexpr int INPUT_DATA_FAILED = 6;
inline constexpr int INPUT_MAT_FAILED = 7;
inline constexpr int OUTPUT_PROCESS_FAILED = 8;
}  // namespace cnnsegFlag

// Action trigger flags, one bit each: face actions on bits 1 to 5, hand gestures on bits 9 to 20.
// The flag of no action is named "NULL" in trees; NULL itself is taken in C++.
namespace triggerType {
inline constexpr uint32_t Null = 0;
inline constexpr uint32_t Blink = 2;
inline constexpr uint32_t OpenMouth = 4;
inline constexpr uint32_t ShakeHead = 8;
inline constexpr uint32_t NodeHead = 16;
inline constexpr uint32_t BrowJump = 32;
inline constexpr uint32_t OK = 512;
inline constexpr uint32_t Scissor = 1024;
inline constexpr uint32_t ThumbUp = 2048;
inline constexpr uint32_t Palm = 4096;
inline constexpr uint32_t Pistol = 8192;
inline constexpr uint32_t Love = 16384;
inline constexpr uint32_t Holdup = 32768;
inline constexpr uint32_t Congratulate = 131072;
inline constexpr uint32_t FingerHeart = 262144;
inline constexpr uint32_t IndexFinger = 1048576;
}  // namespace triggerType

// Every hand-gesture flag: a flag that shares a bit with it goes to hand classification.
inline constexpr uint32_t handActionType = triggerType::OK | triggerType::Scissor | triggerType::ThumbUp |
                                           triggerType::Palm | triggerType::Pistol | triggerType::Love |
                                           triggerType::Holdup | triggerType::Congratulate |
                                           triggerType::FingerHeart | triggerType::IndexFinger;

// The trigger flag of a name as trees write it ("Blink", "NULL"); nothing for an unknown name.
std::optional<uint32_t> triggerFlag(std::string_view name);

namespace faceSegType {
inline constexpr int CNNSEG_FULL = 1;
inline constexpr int CNNSEG_FULL_HAIR = 2;
}  // namespace faceSegType

// From a segmentation type to the machine-learning service's type number for it.
inline constexpr int cppTypeOffset = 6;

// Detection types; the machine-learning service's type number is the type minus DetectTypeBegin.
namespace detectType {
inline constexpr int DetectTypeBegin = 3;
inline constexpr int Catface = 4;
inline constexpr int Face = 5;
inline constexpr int PoseEstimation = 6;
inline constexpr int HandRecognition = 7;
inline constexpr int ForeheadDetection = 8;
inline constexpr int IrisDetection = 9;
inline constexpr int FaceExpression = 10;
inline constexpr int HairSegment = 11;
inline constexpr int HandClassify = 12;
inline constexpr int TongueDetection = 13;
}  // namespace detectType

}  // namespace zarvoroot::defined
