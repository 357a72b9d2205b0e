/*
 * Runs test cases by looking up a module path, then an operation name, in tables of closures over
 * the live widget facades. The closures read their parameters by position and type through the
 * small helpers at the top, and turn a missing or mistyped one into null, a default or no call at
 * all. The constructor fills the tables, and startCase() runs one case from them.
 * startTimerCaseList() feeds a list to startCase() one case per timer tick, with a single timer
 * id, so one list runs at a time. The facades must outlive this object, as the closures hold
 * references to them.
 */
#include "zarvoroot/Pralix/Script/GameTest/UnitTestManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Monster/MonsterInterface.h"
#include "zarvoroot/Pralix/Script/GameTest/CandyCase.h"
#include "zarvoroot/Pralix/Script/GameTest/MonsterCase.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

using Args = std::vector<CaseParam>;
using Module = UnitTestManager::Module;

// The parameter at i when it holds a T.
template <class T>
const T* arg(const Args& args, size_t i) {
    // Null both past the end and when another type is held, so callers need no separate range
    // check. The pointer refers into args and lasts as long as that vector.
    return i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
}

// Accepts whole numbers as well as fractions, so a delay given as int64_t 0 reads as 0.0. A bool
// or string gives no value.
std::optional<double> number(const Args& args, size_t i) {
    if (auto* v = arg<int64_t>(args, i)) return static_cast<double>(*v);
    if (auto* v = arg<double>(args, i)) return *v;
    return std::nullopt;
}

// Strict about the type: a double such as 2.0 isn't converted and counts as missing.
std::optional<int64_t> optWhole(const Args& args, size_t i) {
    auto* v = arg<int64_t>(args, i);
    return v ? std::optional(*v) : std::nullopt;
}

// The fallback covers a wrong type as well as a missing parameter, so a string in a row's place
// yields the default row.
int64_t whole(const Args& args, size_t i, int64_t otherwise) {
    return optWhole(args, i).value_or(otherwise);
}

// False when the parameter is missing, isn't a bool, or is false.
bool flag(const Args& args, size_t i) {
    auto* v = arg<bool>(args, i);
    return v && *v;
}

// A missing parameter and a null cell both come out as null.
BoardPosPtr pos(const Args& args, size_t i) {
    auto* v = arg<BoardPosPtr>(args, i);
    return v ? *v : nullptr;
}

// The cells from i on, or none when no parameter there is a cell.
PosListPtr posList(const Args& args, size_t from) {
    // Parameters that aren't cells are skipped, not treated as the end: cell A, 5, cell B gives
    // [A, B].
    auto list = std::make_shared<PosList>();
    for (size_t i = from; i < args.size(); ++i)
        if (BoardPosPtr p = pos(args, i)) list->push_back(p);
    return list->empty() ? nullptr : list;
}

// An operation whose parameters no case can carry (grids, bomb lists, fall legs, widgets) is called
// without them, as a case without parameters calls any operation. A cell that a case leaves out is the
// first cell, which every board has; any other number it leaves out makes it do nothing.
constexpr int64_t kRow = UnitTestManager::kCaseRow;
constexpr int64_t kColumn = UnitTestManager::kCaseColumn;

// The steps the render controller calls on every facade, joined to a facade's own operations.
template <class Facade>
Module withSteps(Facade& facade, Module own) {
    // The closures capture the facade by reference, so the table must not be used after the facade
    // is gone. What name() and busy() return is dropped; a case shows just that the call runs.
    own.insert({
        {"name", [&facade](const Args&) { facade.name(); }},
        {"preload", [&facade](const Args&) { facade.preload(); }},
        {"initialize", [&facade](const Args&) { facade.initialize(); }},
        {"update", [&facade](const Args& a) { facade.update(number(a, 0).value_or(0)); }},
        {"clear", [&facade](const Args&) { facade.clear(); }},
        {"busy", [&facade](const Args&) { facade.busy(); }},
    });
    return own;
}

// Operations that take optional numbers get a missing one passed on as absent, so the facade
// decides what that means. Those that need plain numbers are either given the default cell or not
// called.
Module candyModule(CandyInterface& candies) {
    return withSteps(
        candies,
        {
            {"initCandyInfo", [&candies](const Args&) { candies.initCandyInfo(nullptr); }},
            {"setCandyNormalByPosList",
             [&candies](const Args& a) { candies.setCandyNormalByPosList(posList(a, 0)); }},
            {"showMoveTip", [&candies](const Args& a) { candies.showMoveTip(optWhole(a, 0), pos(a, 1)); }},
            {"swapCandy", [&candies](const Args& a) { candies.swapCandy(pos(a, 0), pos(a, 1)); }},
            {"turntableAni", [&candies](const Args& a) { candies.turntableAni(pos(a, 0), optWhole(a, 1)); }},
            {"startDropCandyTrace",
             [&candies](const Args& a) {
                 // The leg list can't come from a case, so the parameters begin with the start
                 // cell at place 0, one place earlier than in the facade's own signature.
                 candies.startDropCandyTrace(nullptr, pos(a, 0), pos(a, 1), optWhole(a, 2), optWhole(a, 3));
             }},
            {"showCandyBomb", [&candies](const Args&) { candies.showCandyBomb(nullptr); }},
            {"showSpecCandy",
             [&candies](const Args& a) { candies.showSpecCandy(pos(a, 0), optWhole(a, 1), optWhole(a, 2)); }},
            {"showNewCandyType",
             [&candies](const Args& a) {
                 candies.showNewCandyType(optWhole(a, 0), optWhole(a, 1), optWhole(a, 2), optWhole(a, 3));
             }},
            {"showCandyRowBomb", [&candies](const Args& a) { candies.showCandyRowBomb(pos(a, 0)); }},
            {"showCandyColumnBomb", [&candies](const Args& a) { candies.showCandyColumnBomb(pos(a, 0)); }},
            {"moveCandy",
             [&candies](const Args& a) {
                 auto row = optWhole(a, 0), column = optWhole(a, 1), targetRow = optWhole(a, 2),
                      targetColumn = optWhole(a, 3);
                 // All four numbers are required, without the default cell: {0, 1, 0} does
                 // nothing.
                 if (row && column && targetRow && targetColumn)
                     candies.moveCandy(*row, *column, *targetRow, *targetColumn);
             }},
            {"startCandyRay", [&candies](const Args&) { candies.startCandyRay(nullptr, nullptr); }},
            // (name, loop, delay, row, column); the cases give the name alone.
            {"startCandyAniByName",
             [&candies](const Args& a) {
                 // With the name alone this plays once through, without delay, on the default
                 // cell. Row and column sit at places 3 and 4, so a case that names a cell must
                 // fill the loop and delay places too.
                 auto* name = arg<std::string>(a, 0);
                 if (name)
                     candies.startCandyAniByName(*name, flag(a, 1), number(a, 2).value_or(0),
                                                 whole(a, 3, kRow), whole(a, 4, kColumn));
             }},
            {"endCandyAni",
             [&candies](const Args& a) { candies.endCandyAni(whole(a, 0, kRow), whole(a, 1, kColumn)); }},
            {"hideCandy",
             [&candies](const Args& a) { candies.hideCandy(whole(a, 0, kRow), whole(a, 1, kColumn)); }},
            {"testCandyRay", [&candies](const Args&) { candies.testCandyRay(); }},
            {"getCandy",
             [&candies](const Args& a) { candies.getCandy(whole(a, 0, kRow), whole(a, 1, kColumn)); }},
            {"setCandy",
             [&candies](const Args& a) {
                 // Type and subtype lead here, ahead of the cell: {3, 0} sets type 3, subtype 0 on
                 // the default cell, and {3} does nothing.
                 auto type = optWhole(a, 0), subtype = optWhole(a, 1);
                 if (type && subtype)
                     candies.setCandy(*type, *subtype, whole(a, 2, kRow), whole(a, 3, kColumn));
             }},
            {"clearCandy",
             [&candies](const Args& a) { candies.clearCandy(whole(a, 0, kRow), whole(a, 1, kColumn)); }},
            {"changeCandyPos", [&candies](const Args& a) { candies.changeCandyPos(pos(a, 0), pos(a, 1)); }},
            {"storeCandyCache", [&candies](const Args&) { candies.storeCandyCache(nullptr); }},
            {"getCandyCache", [&candies](const Args&) { candies.getCandyCache(); }},
            {"getSwapCallback", [&candies](const Args&) { candies.getSwapCallback(); }},
            {"spareCount", [&candies](const Args&) { candies.spareCount(); }},
        });
}

// For startRay, cells A, B and C mean a ray from A to B and C; with A alone the target list is
// null.
Module rayModule(RayInterface& rays) {
    return withSteps(rays,
                     {
                         // The start cell, then the cells the rays fly to.
                         {"startRay", [&rays](const Args& a) { rays.startRay(pos(a, 0), posList(a, 1)); }},
                         {"show", [&rays](const Args&) { rays.show(); }},
                         {"hide", [&rays](const Args&) { rays.hide(); }},
                         {"getRay", [&rays](const Args&) { rays.getRay(); }},
                     });
}

Module barrierModule(GridBarrierInterface& barriers) {
    return withSteps(
        barriers,
        {
            {"initBarrierList", [&barriers](const Args&) { barriers.initBarrierList(nullptr); }},
            {"showBarrierBomb", [&barriers](const Args&) { barriers.showBarrierBomb(nullptr); }},
            {"turntableAni",
             [&barriers](const Args& a) { barriers.turntableAni(pos(a, 0), optWhole(a, 1)); }},
            {"handleBarrBombFinish",
             [&barriers](const Args& a) {
                 // The type is read at place 2 and has no default: {2, 3, 5} finishes type 5 at
                 // row 2, column 3, while {5} does nothing.
                 if (auto type = optWhole(a, 2))
                     barriers.handleBarrBombFinish(whole(a, 0, kRow), whole(a, 1, kColumn), *type);
             }},
            {"delGridBarr",
             [&barriers](const Args& a) { barriers.delGridBarr(whole(a, 0, kRow), whole(a, 1, kColumn)); }},
            {"getGridBarr",
             [&barriers](const Args& a) { barriers.getGridBarr(whole(a, 0, kRow), whole(a, 1, kColumn)); }},
            {"stackAt",
             [&barriers](const Args& a) { barriers.stackAt(whole(a, 0, kRow), whole(a, 1, kColumn)); }},
        });
}

// The type is optional throughout, so a case without parameters passes an absent type to the
// facade.
Module bannerModule(BannerInterface& banners) {
    return withSteps(
        banners,
        {
            {"showBanner", [&banners](const Args& a) { banners.showBanner(optWhole(a, 0)); }},
            {"hideBanner", [&banners](const Args&) { banners.hideBanner(); }},
            {"delBanner", [&banners](const Args& a) { banners.delBanner(optWhole(a, 0)); }},
            {"getBannerByType", [&banners](const Args& a) { banners.getBannerByType(optWhole(a, 0)); }},
            {"getGuideBanner", [&banners](const Args&) { banners.getGuideBanner(); }},
            {"banners", [&banners](const Args&) { banners.banners(); }},
        });
}

// Lists its steps itself instead of using withSteps(), and offers just initialize and update of
// them.
Module monsterModule(MonsterInterface& monsters) {
    return {
        {"showMonster", [&monsters](const Args&) { monsters.showMonster(); }},
        {"initialize", [&monsters](const Args&) { monsters.initialize(); }},
        {"update", [&monsters](const Args& a) { monsters.update(number(a, 0).value_or(0)); }},
        // (character, name, loop, delay); a case that starts with the name plays on character 1.
        {"startMonsterAniByName",
         [&monsters](const Args& a) {
             // A string at place 0 means the character was left out, and everything after the name
             // shifts one place. {"c3", true, 0} has at = 0 and plays "c3" looping on the default
             // character; {2, "c3", true, 0} has at = 1 and plays it on character 2.
             const size_t at = arg<std::string>(a, 0) ? 0 : 1;
             auto id = optWhole(a, 0);
             auto* name = arg<std::string>(a, at);
             // With the name at place 1, place 0 must hold a whole number; otherwise the case does
             // nothing instead of falling back to the default character.
             if (name && (at == 0 || id))
                 monsters.startMonsterAniByName(at == 0 ? UnitTestManager::kCaseCharacter : *id, *name,
                                                flag(a, at + 1), number(a, at + 2).value_or(0));
         }},
        {"startAttack",
         [&monsters](const Args& a) {
             auto from = optWhole(a, 0), to = optWhole(a, 1);
             // {1, 2} attacks from 1 to 2 with the flag false, {1, 2, true} with it true. Both
             // ends are required.
             if (from && to) monsters.startAttack(*from, *to, flag(a, 2));
         }},
        {"monster",
         [&monsters](const Args& a) { monsters.monster(whole(a, 0, UnitTestManager::kCaseCharacter)); }},
    };
}

}  // namespace

// The paths come from the case classes' own constants, so a case and its module can't drift apart
// in spelling.
UnitTestManager::UnitTestManager(GameRenderController& screen, MonsterInterface& monsters) {
    registerModule(CandyCase::kCandy, candyModule(screen.candies()));
    registerModule(CandyCase::kRay, rayModule(screen.rays()));
    registerModule(CandyCase::kBarrier, barrierModule(screen.barriers()));
    registerModule(CandyCase::kBanner, bannerModule(screen.banners()));
    registerModule(MonsterCase::kMonster, monsterModule(monsters));
}

UnitTestManager::~UnitTestManager() {
    // The timer's closure holds this object's pointer, so a list still running has to be stopped
    // before the object goes.
    if (g_callbackhandle) g_callbackhandle->unregisterTimer(kTimerId);
}

void UnitTestManager::registerModule(const std::string& path, Module module) {
    // Registering a path again replaces its whole table and doesn't merge the two.
    modules_[path] = std::move(module);
}

// A case with an unknown path or operation is dropped without a message, so a misspelt name looks
// like a case that does nothing.
void UnitTestManager::startCase(const TestCase& testCase) {
    auto module = modules_.find(testCase.modulePath);
    if (module == modules_.end()) return;
    auto op = module->second.find(testCase.funcName);
    if (op == module->second.end()) return;
    std::vector<CaseParam> args;
    for (const CaseParam& p : testCase.para) {
        // Cuts the list at the first gap, even when values follow: 1, gap, 2 reaches the operation
        // as {1}.
        if (std::holds_alternative<std::monostate>(p)) break;
        args.push_back(p);
    }
    op->second(args);
}

void UnitTestManager::startTimerCaseList(std::vector<TestCase> list, double interval) {
    // While one list runs, another is ignored and not queued. Without a timer host nothing starts.
    if (!g_callbackhandle || g_callbackhandle->timer(kTimerId)) return;
    // The list and the position live behind shared pointers, so every copy of the closure advances
    // the same position.
    auto cases = std::make_shared<std::vector<TestCase>>(std::move(list));
    auto next = std::make_shared<size_t>(0);
    g_callbackhandle->registerTimerCallback(interval, kTimerId, [this, cases, next](const std::any&) {
        // The end is noticed one tick after the last case, so three cases take four ticks. Until
        // that last tick the timer id stays taken and a new list is refused.
        if (*next >= cases->size()) {
            g_callbackhandle->unregisterTimer(kTimerId);
            return;
        }
        // The position moves on before the case starts, so each case is started once.
        startCase((*cases)[(*next)++]);
    });
}

void UnitTestManager::testCandySpine() {
    startTimerCaseList({CandyCase::testShowBanner()}, 2);
}

void UnitTestManager::testMonsterSpine() {
    // One animation, one attack and one ray case, on successive ticks; the attack goes to the
    // monster module.
    startTimerCaseList({CandyCase::startAni10(), MonsterCase::startAttack(), CandyCase::showRay()}, 2);
}

// The position is ignored: a touch delivered here starts the candy list, unless a list is already
// running.
void UnitTestManager::onTouch(const engine::Vec2&) {
    debug_log("UnitTestManager:onTouch");
    handleTestCase();
}

void UnitTestManager::handleTestCase() {
    testCandySpine();
}

}  // namespace zarvoroot
