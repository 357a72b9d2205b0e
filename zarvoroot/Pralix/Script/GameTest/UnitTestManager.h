#pragma once
// The debug harness's case runner: finds a case's operation among the operations of the module at its
// path and calls it, and plays lists of cases on the main object's one-second timer, one case per
// interval, under the timer id "UnitTestManager". Only code that makes it reaches it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "zarvoroot/Pralix/Script/GameTest/TestCase.h"

namespace zarvoroot {

class GameRenderController;
class MonsterInterface;

class UnitTestManager {
  public:
    using Operation = std::function<void(const std::vector<CaseParam>& args)>;
    using Module = std::map<std::string, Operation>;
    static constexpr const char* kTimerId = "UnitTestManager";
    // Where the cases that name no cell or character play: the first cell, which every board has, and
    // character 1.
    static constexpr int64_t kCaseRow = 1;
    static constexpr int64_t kCaseColumn = 1;
    static constexpr int64_t kCaseCharacter = 1;

    // Every public operation of the candy, ray, barrier and banner facades of the screen and of the
    // characters, each under its module path.
    UnitTestManager(GameRenderController& screen, MonsterInterface& monsters);
    // A list still running stops with it.
    ~UnitTestManager();
    UnitTestManager(const UnitTestManager&) = delete;
    UnitTestManager& operator=(const UnitTestManager&) = delete;

    // Files or replaces the module at a path.
    void registerModule(const std::string& path, Module module);
    // Calls the case's operation with its parameters up to the first gap; nothing when the module or
    // the operation is missing.
    void startCase(const TestCase& testCase);
    // Ignored while a list still runs.
    void startTimerCaseList(std::vector<TestCase> list, double interval);
    void testCandySpine();
    void testMonsterSpine();
    void onTouch(const engine::Vec2& pixel);
    void handleTestCase();

  private:
    std::map<std::string, Module> modules_;
};

}  // namespace zarvoroot
