#include "zarvoroot/Pralix/Script/GameTest/UnitTestManager.h"

#include <memory>

#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Monster/MonsterInterface.h"
#include "zarvoroot/Pralix/Script/GameTest/CandyCase.h"
#include "zarvoroot/Pralix/Script/GameTest/MonsterCase.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

// The parameter at i when it holds a T.
template <class T>
const T* arg(const std::vector<CaseParam>& args, size_t i) {
    return i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
}

std::optional<double> number(const std::vector<CaseParam>& args, size_t i) {
    if (auto* v = arg<int64_t>(args, i)) return static_cast<double>(*v);
    if (auto* v = arg<double>(args, i)) return *v;
    return std::nullopt;
}

int64_t whole(const std::vector<CaseParam>& args, size_t i, int64_t otherwise) {
    auto* v = arg<int64_t>(args, i);
    return v ? *v : otherwise;
}

}  // namespace

UnitTestManager::UnitTestManager(GameRenderController& screen, MonsterInterface& monsters) {
    CandyInterface& candies = screen.candies();
    registerModule(CandyCase::kCandy,
                   {{"swapCandy",
                     [&candies](const std::vector<CaseParam>& a) {
                         auto* from = arg<BoardPosPtr>(a, 0);
                         auto* to = arg<BoardPosPtr>(a, 1);
                         if (from && to) candies.swapCandy(*from, *to);
                     }},
                    // (name, loop, delay, row, column); the cases give the name alone.
                    {"startCandyAniByName",
                     [&candies](const std::vector<CaseParam>& a) {
                         auto* name = arg<std::string>(a, 0);
                         if (!name) return;
                         auto* loop = arg<bool>(a, 1);
                         candies.startCandyAniByName(*name, loop && *loop, number(a, 2).value_or(0),
                                                     whole(a, 3, kCaseRow), whole(a, 4, kCaseColumn));
                     }},
                    {"endCandyAni",
                     [&candies](const std::vector<CaseParam>& a) {
                         candies.endCandyAni(whole(a, 0, kCaseRow), whole(a, 1, kCaseColumn));
                     }},
                    {"hideCandy",
                     [&candies](const std::vector<CaseParam>& a) {
                         candies.hideCandy(whole(a, 0, kCaseRow), whole(a, 1, kCaseColumn));
                     }},
                    {"moveCandy",
                     [&candies](const std::vector<CaseParam>& a) {
                         auto* row = arg<int64_t>(a, 0);
                         auto* column = arg<int64_t>(a, 1);
                         auto* targetRow = arg<int64_t>(a, 2);
                         auto* targetColumn = arg<int64_t>(a, 3);
                         if (row && column && targetRow && targetColumn)
                             candies.moveCandy(*row, *column, *targetRow, *targetColumn);
                     }},
                    {"testCandyRay", [&candies](const std::vector<CaseParam>&) { candies.testCandyRay(); }}});
    registerModule(CandyCase::kRay,
                   {{"show", [&screen](const std::vector<CaseParam>&) { screen.rays().show(); }},
                    {"hide", [&screen](const std::vector<CaseParam>&) { screen.rays().hide(); }}});
    registerModule(CandyCase::kBarrier, {});
    registerModule(CandyCase::kBanner,
                   {{"showBanner", [&screen](const std::vector<CaseParam>& a) {
                         auto* type = arg<int64_t>(a, 0);
                         screen.banners().showBanner(type ? std::optional(*type) : std::nullopt);
                     }}});
    registerModule(
        MonsterCase::kMonster,
        {{"showMonster", [&monsters](const std::vector<CaseParam>&) { monsters.showMonster(); }},
         {"initialize", [&monsters](const std::vector<CaseParam>&) { monsters.initialize(); }},
         {"update",
          [&monsters](const std::vector<CaseParam>& a) { monsters.update(number(a, 0).value_or(0)); }},
         // (character, name, loop, delay); a case that starts with the name plays on character 1.
         {"startMonsterAniByName",
          [&monsters](const std::vector<CaseParam>& a) {
              const size_t at = arg<std::string>(a, 0) ? 0 : 1;
              auto* id = arg<int64_t>(a, 0);
              auto* name = arg<std::string>(a, at);
              auto* loop = arg<bool>(a, at + 1);
              if (name && (at == 0 || id))
                  monsters.startMonsterAniByName(at == 0 ? kCaseCharacter : *id, *name, loop && *loop,
                                                 number(a, at + 2).value_or(0));
          }},
         {"startAttack", [&monsters](const std::vector<CaseParam>& a) {
              auto* from = arg<int64_t>(a, 0);
              auto* to = arg<int64_t>(a, 1);
              auto* heavy = arg<bool>(a, 2);
              if (from && to) monsters.startAttack(*from, *to, heavy && *heavy);
          }}});
}

UnitTestManager::~UnitTestManager() {
    if (g_callbackhandle) g_callbackhandle->unregisterTimer(kTimerId);
}

void UnitTestManager::registerModule(const std::string& path, Module module) {
    modules_[path] = std::move(module);
}

void UnitTestManager::startCase(const TestCase& testCase) {
    auto module = modules_.find(testCase.modulePath);
    if (module == modules_.end()) return;
    auto op = module->second.find(testCase.funcName);
    if (op == module->second.end()) return;
    std::vector<CaseParam> args;
    for (const CaseParam& p : testCase.para) {
        if (std::holds_alternative<std::monostate>(p)) break;
        args.push_back(p);
    }
    op->second(args);
}

void UnitTestManager::startTimerCaseList(std::vector<TestCase> list, double interval) {
    if (!g_callbackhandle || g_callbackhandle->timer(kTimerId)) return;
    auto cases = std::make_shared<std::vector<TestCase>>(std::move(list));
    auto next = std::make_shared<size_t>(0);
    g_callbackhandle->registerTimerCallback(interval, kTimerId, [this, cases, next](const std::any&) {
        if (*next >= cases->size()) {
            g_callbackhandle->unregisterTimer(kTimerId);
            return;
        }
        startCase((*cases)[(*next)++]);
    });
}

void UnitTestManager::testCandySpine() {
    startTimerCaseList({CandyCase::testShowBanner()}, 2);
}

void UnitTestManager::testMonsterSpine() {
    startTimerCaseList({CandyCase::startAni10(), MonsterCase::startAttack(), CandyCase::showRay()}, 2);
}

void UnitTestManager::onTouch(const engine::Vec2&) {
    debug_log("UnitTestManager:onTouch");
    handleTestCase();
}

void UnitTestManager::handleTestCase() {
    testCandySpine();
}

}  // namespace zarvoroot
