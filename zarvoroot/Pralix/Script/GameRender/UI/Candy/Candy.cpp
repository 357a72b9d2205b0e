/*
 * Drives one candy widget as a state machine. stage tells update whether to step an animation, a
 * glide or a fall, and ani tells animationFinish which operation an ended animation belongs to. An
 * operation that someone waits for keeps its completion in callback, and animationFinish reports
 * it. Explosions work through the queue candyAniList; falls work through traceList and end in a
 * bounce. takeOver settles the operation under way before another starts, while clear discards it.
 * A touch drag is turned into a swap request for a neighbouring cell.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Candy/Candy.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Candy/CandySpineName.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/base/render/BaseTouchEvent.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
namespace st = candystage;
namespace an = candyani;
namespace sp = GameConstants::SpecCandyType;
namespace bt = GameConstants::BombType;
namespace nm = CandySpineName;
namespace layers = UIGlobal::layer_num;

constexpr double kHitSize = 72;
constexpr double kGlideSpeed = 422;
constexpr double kFallSpeed = 1520;
constexpr double kSwipeThreshold = 10;

engine::Vec3 unit(const engine::Vec3& v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : engine::Vec3(0.0f);
}

// The target has been passed (or reached) when the way left points against the way travelled.
bool passed(const engine::Vec3& position, const engine::Vec3& target, const engine::Vec3& dir) {
    // Falling towards y 0, the way left points down at y 5 (dot 1) and up at y -3 (dot -1), which
    // counts as passed. Equality needs its own test because a zero vector gives a dot of 0.
    return position == target || glm::dot(unit(target - position), dir) < 0;
}

}  // namespace

Candy::Candy(int64_t r, int64_t c, SwapCallback swap)
    : row(r),
      column(c),
      swapCandyCallBack(std::move(swap)),
      stage(st::CANDY_IDLE),
      ani(an::CANDY_ANI_UNDEFINED),
      candytype(gc::candytype::CANDY_TYPE_UNDEFINE),
      specType(sp::NORMAL) {
    candylayer = makeSpineWidget(UIGlobal::sp_candy, 0);
    candylayer->SetShow(false);
}

// Second half of the setup. The handlers below capture this, so the candy must stay at its address
// once init has run.
void Candy::init() {
    layerWid = kHitSize;
    layerHei = kHitSize;
    setCurrentLayer(layers::L_N_CANDY);
    candylayer->setAnimationCallBack(this);
    setPosition(engine::Vec3(-1000, 0, 0));
    bindrectnode(std::make_shared<BindRectNode>(
        *candylayer, engine::Vec2(static_cast<float>(layerWid), static_cast<float>(layerHei))));
    setCheckShowFunction([this](const std::any&) { return isShown(); });
    setMoveCallBack([this](BaseTouchClass&, const std::optional<engine::Vec2>& from, const engine::Vec2& to,
                           const std::any&) {
        if (from) moveCandy(engine::Vec3(*from, 0), engine::Vec3(to, 0));
    });
    if (g_touchEventManage_interface)
        g_touchEventManage_interface->AddListenEvent(engine::TouchType::Move, *this);
    showStaticAni = false;
}

// Gives the widget a new cell and a blank type for reuse. It leaves the held completion, the
// fall's legs, the bomb data and the widget as they are; clear is what drops those.
void Candy::reInit(int64_t r, int64_t c, SwapCallback swap) {
    row = r;
    column = c;
    swapCandyCallBack = std::move(swap);
    stage = st::CANDY_IDLE;
    ani = an::CANDY_ANI_UNDEFINED;
    candytype = gc::candytype::CANDY_TYPE_UNDEFINE;
    specType = sp::NORMAL;
    showStaticAni = false;
}

void Candy::setPosition(const engine::Vec3& p) {
    position = p;
    candylayer->SetLocalPosition(p);
}

void Candy::setCurrentLayer(int l) {
    setLayer(l);
    candylayer->SetLayer(l);
}

std::string Candy::getCandyTypeName(int64_t type, int64_t spec) {
    // The kind decides before the type, so a special candy has a piece even without a type. Only
    // the default case looks at the type, and gives an empty string when it is undefined.
    switch (spec) {
        case sp::HORIZONTAL_STRIPE:
            return nm::Hor;
        case sp::VERTICAL_STRIPE:
            return nm::Ver;
        case sp::PACKING:
            return nm::Pkg;
        case sp::RAY:
            return nm::Ray;
        default:
            return type != gc::candytype::CANDY_TYPE_UNDEFINE ? nm::Nor : "";
    }
}

namespace {

// A look's name: the leading piece, the kind and the type; none when the kind has no piece.
std::optional<std::string> joinLookName(const char* lead, int64_t type, int64_t spec) {
    const std::string kind = Candy::getCandyTypeName(type, spec);
    if (kind.empty()) return std::nullopt;
    return std::string(lead) + kind + (spec == sp::RAY ? "" : std::to_string(type));
}

enum Lead : size_t { kStatic, kTip, kShow, kLeads };
constexpr const char* kLeadPieces[kLeads] = {nm::Static, nm::Tip, nm::Show};
constexpr int64_t kTableTypes = gc::candytype::CANDY_TYPE_10 + 1;
constexpr int64_t kTableSpecs = sp::RAY + 1;

// The look's name as joinLookName gives it; null when the kind has no piece. The names of the usual types
// and kinds are joined once, since every fall and landing asks for one; others are joined into `spare`.
const std::string* lookName(Lead lead, int64_t type, int64_t spec, std::optional<std::string>& spare) {
    using Names =
        std::array<std::array<std::array<std::optional<std::string>, kTableTypes>, kTableSpecs>, kLeads>;
    // Built on the first call and kept for the program's life, so pointers into it stay valid. A
    // pointer into spare lasts only while the caller keeps spare unchanged.
    static const Names table = [] {
        Names names;
        for (size_t l = 0; l < kLeads; ++l)
            for (int64_t s = 0; s < kTableSpecs; ++s)
                for (int64_t t = 0; t < kTableTypes; ++t)
                    names[l][static_cast<size_t>(s)][static_cast<size_t>(t)] =
                        joinLookName(kLeadPieces[l], t, s);
        return names;
    }();
    if (type >= 0 && type < kTableTypes && spec >= 0 && spec < kTableSpecs) {
        const auto& name = table[lead][static_cast<size_t>(spec)][static_cast<size_t>(type)];
        return name ? &*name : nullptr;
    }
    spare = joinLookName(kLeadPieces[lead], type, spec);
    return spare ? &*spare : nullptr;
}

}  // namespace

bool Candy::isPkgLastDrop() const {
    // bombInfo outlives the explosion, until the next one replaces it or clear drops it, so this
    // can still hold during a later fall.
    return specType == sp::PACKING && bombInfo && bombInfo->bombTime >= 1;
}

// The types are stored before the early returns, so a call that may not touch the look is still
// remembered. Without spec the kind stays as it was.
void Candy::setCandyType(int64_t type, std::optional<int64_t> spec) {
    candytype = type;
    if (spec) specType = *spec;
    // A birth animation is playing; animationFinish calls this again at its end to start the
    // lasting look.
    if (ani == an::CANDY_ANI_SPEC_SHOW) return;
    if (type == gc::candytype::CANDY_TYPE_UNDEFINE && specType != sp::RAY) {
        candylayer->SetShow(false);
        showStaticAni = false;
        return;
    }
    if (isPkgLastDrop()) {
        debug_log("setCandyType: a packed candy between its explosions keeps its look");
        return;
    }
    std::optional<std::string> spare;
    if (const std::string* name = lookName(kStatic, candytype, specType, spare)) {
        if (isSpecCandy()) {
            // A special look loops and sets stage to CANDY_PLAY_ANI, so a caller that wants a fall
            // sets stage afterwards. showStaticAni records that the loop has to be started again
            // after a glide or a bounce.
            startAniByName(*name, true, 0);
            setCurrentLayer(layers::L_N_CANDY_SPE_BOMB);
            showStaticAni = true;
        } else {
            jumpAniByName(*name);
            showStaticAni = false;
        }
    }
    candylayer->SetShow(true);
}

void Candy::setCandyTypeBeforeFall(int64_t type, int64_t spec) {
    // The types have to be stored first, as isPkgLastDrop reads specType. When the look is skipped
    // here, dropPosition sets it with the first leg, which saves starting it twice.
    candytype = type;
    specType = spec;
    // Looks that setCandyType does not start an animation for, and widgets that are not idle, take the
    // whole call: what it does there is not all undone by the first leg.
    const bool startsLook = ani != an::CANDY_ANI_SPEC_SHOW &&
                            (type != gc::candytype::CANDY_TYPE_UNDEFINE || specType == sp::RAY) &&
                            !isPkgLastDrop();
    if (!startsLook || callback.pending() || stage != st::CANDY_IDLE) setCandyType(type, spec);
}

void Candy::showMoveTip() {
    if (callback.pending()) return;
    std::optional<std::string> spare;
    if (const std::string* name = lookName(kTip, candytype, specType, spare))
        startAniByName(*name, true, 0);
    else
        stage = st::CANDY_PLAY_ANI;
    ani = an::CANDY_ANI_SHOW_MOVE;
}

void Candy::showCandyEffect() {
    if (callback.pending()) return;
    startAniByName("random_nor_" + n(), false, 0);
    ani = an::CANDY_ANI_SHOW_MOVE;
}

void Candy::showSpecCandy(int64_t type, int64_t spec, std::function<void()> done) {
    // Order matters: takeOver settles the old completion before hold stores the new one, and ani
    // is set before setCandyType so that the call only records the types.
    takeOver();
    callback.hold(std::move(done));
    ani = an::CANDY_ANI_SPEC_SHOW;
    debug_log("showSpecCandy type = %d; specType = %d", type, spec);
    setCandyType(type, spec);
    stage = st::CANDY_PLAY_ANI;
    // A birth without an animation ends at once.
    std::optional<std::string> spare;
    if (const std::string* name = lookName(kShow, candytype, specType, spare))
        startAniByName(*name, false, 0);
    else
        animationFinish("");
}

void Candy::hideOldCandyDisplay(int64_t type, CellCallback done) {
    takeOver();
    callback.hold([this, done] { done(row, column); });
    startAniByName("reset_nor_" + std::to_string(type), false, 0);
    ani = an::CANDY_ANI_HIDE_CANDY;
}

void Candy::showNewCandyDisplay(int64_t type, CellCallback done) {
    candytype = type;
    specType = sp::NORMAL;
    callback.hold([this, done] { done(row, column); });
    startAniByName("reset_nor_" + n() + "_" + n(), false, 0);
    ani = an::CANDY_ANI_SHOW_CANDY;
}

void Candy::showDropEnd(int64_t, int64_t, std::function<void()> done) {
    callback.hold(std::move(done));
    showDropRecover();
}

void Candy::showDropRecover() {
    setCurrentLayer(layers::L_N_CANDY);
    std::optional<std::string> name;
    // The ray's name is fixed, so it comes first. A packed candy with bombTime 1 bounces with the
    // ordinary candy's animation; with other values it uses its own kind's.
    if (specType == sp::RAY)
        name = std::string(nm::Drop) + nm::Ray2 + nm::Recover2;
    else if (isPkgLastDrop() && bombInfo->bombTime == 1)
        name = std::string(nm::Drop) + nm::Nor + nm::Recover + n();
    else if (auto kind = getCandyTypeName(candytype, specType); !kind.empty())
        name = std::string(nm::Drop) + kind + nm::Recover + n();
    // Set before the early exit, because animationFinish needs both fields to recognise a bounce
    // and report it.
    ani = an::CANDY_ANI_DROPEND;
    stage = st::CANDY_PLAY_ANI;
    // An empty candy has no bounce to play: it lands at once.
    if (!name) return animationFinish("");
    startAniByName(*name, false, 0);
}

// No name means no lead-in, and showCandyBomb then reports part 1 at once. Stripes and packed
// candies have a lead-in only when bombReason is CHAIN_BOMB; a ray has one each time.
std::optional<std::string> Candy::getBeginBombAniName() const {
    const bool chained = bombInfo && bombInfo->bombReason == gc::BombReason::CHAIN_BOMB;
    switch (specType) {
        case sp::HORIZONTAL_STRIPE:
            return chained ? std::optional<std::string>("bomb_spe_hor_pre_" + n()) : std::nullopt;
        case sp::VERTICAL_STRIPE:
            return chained ? std::optional<std::string>("bomb_spe_ver_pre_" + n()) : std::nullopt;
        case sp::PACKING:
            if (!chained) return std::nullopt;
            return (bombInfo->bombTime == 2 ? "bomb_spe_nor_pre_" : "bomb_spe_pkg_pre_") + n();
        case sp::RAY:
            return "bomb_spe_nor_pre_1";
        default:
            return std::nullopt;
    }
}

// The kind is tested first, then the bomb type. A stripe or packed candy falls back to the plain
// explosion for types it does not list; for an ordinary candy startAni fills in the missing name.
std::optional<std::string> Candy::getBombAniName(int64_t type) const {
    const std::string nor = "bomb_nor_" + n();
    switch (specType) {
        case sp::RAY:
            return "bomb_ray";
        case sp::HORIZONTAL_STRIPE:
        case sp::VERTICAL_STRIPE: {
            const std::string s =
                std::string(nm::Bomb) + (specType == sp::HORIZONTAL_STRIPE ? nm::Hor : nm::Ver);
            if (type == bt::HOR_VER) return s + nm::Row + nm::Col + n();
            if (type == bt::VER) return s + nm::Col + n();
            if (type == bt::HOR) return s + nm::Row + n();
            return nor;
        }
        case sp::PACKING:
            if (type == bt::HOR_VER_FAT) return "bomb_pkg_row_col_fat_" + n();
            if (type == bt::PKG_END) return "bomb_pkg_" + n() + n();
            if (type == bt::PKG) return "bomb_pkg_" + n();
            if (type == bt::FAT_PKG) return "bomb_pkg_big_" + n();
            return nor;
        default:
            if (type == bt::NORMAL) return nor;
            if (type == bt::VER) return "bomb_ver_col_" + n();
            if (type == bt::HOR) return "bomb_hor_row_" + n();
            return std::nullopt;
    }
}

// An ordinary candy has no closing name, so startAni plays the plain explosion in that place: with
// bomb type VER it plays bomb_ver_col_ and then bomb_nor_.
std::optional<std::string> Candy::getEndBombAniName() const {
    switch (specType) {
        case sp::HORIZONTAL_STRIPE:
            return "bomb_spe_hor_last_" + n();
        case sp::VERTICAL_STRIPE:
            return "bomb_spe_ver_last_" + n();
        case sp::PACKING:
            return (bombInfo && bombInfo->bombTime == 2 ? "bomb_spe_nor_last_" : "bomb_spe_pkg_last_") + n();
        case sp::RAY:
            return "bomb_spe_nor_last_1";
        default:
            return std::nullopt;
    }
}

void Candy::showCandyRowBomb(std::function<void(const BeanBombInfoPtr&)> done) {
    holdBomb(std::move(done));
}

void Candy::showCandyColumnBomb(std::function<void(const BeanBombInfoPtr&)> done) {
    holdBomb(std::move(done));
}

// Starts no animation and leaves stage alone. With ani set, an animation that ends next is handled
// as an explosion, and done gets whatever bombInfo is current when it runs.
void Candy::holdBomb(std::function<void(const BeanBombInfoPtr&)> done) {
    if (done)
        callback.hold([this, done = std::move(done)] { done(bombInfo); });
    else
        callback.drop();
    ani = an::CANDY_ANI_BOMO;
}

void Candy::showCandyBomb(std::function<void(const BeanBombInfoPtr&)> done, const BeanBombInfoPtr& bomb) {
    // An explosion still playing is replaced, its events and its end unreported; a birth or any other
    // operation under way counts as ended, so its end is not lost.
    if (stage == st::CANDY_PLAY_ANI && ani == an::CANDY_ANI_BOMO) callback.drop();
    // Must come before bombInfo changes: a completion stored by holdBomb reads bombInfo when it
    // runs and has to get the old bomb.
    takeOver();
    bombInfo = bomb;
    ani = an::CANDY_ANI_BOMO;
    callback.hold([this, done] { done(bombInfo); });
    bombType = bomb ? std::optional<int64_t>(bomb->bombType) : std::nullopt;
    candyAniList.clear();
    currentAniInfo.reset();
    const int64_t type = bombType.value_or(bt::UNDEFINE);
    // The explosion's name decides the layer it plays on.
    if (!isSpecCandy() && type == bt::NORMAL) setCurrentLayer(layers::L_N_CANDY);
    if ((!isSpecCandy() && (type == bt::VER || type == bt::HOR)) ||
        ((specType == sp::HORIZONTAL_STRIPE || specType == sp::VERTICAL_STRIPE) && type == bt::HOR_VER) ||
        specType == sp::PACKING)
        setCurrentLayer(layers::L_N_CANDY_SPE_BOMB);
    // The comparison relies on the numeric order of BombType. Part 1 is reported after the lead-in
    // and part 2 after the main explosion. A chained stripe plays three animations; an unchained
    // one reports part 1 here, before its explosion plays, and then plays two.
    if (type > bt::NORMAL) {
        auto part1 = [](const BeanBombInfoPtr& b) {
            withReceiver([&](GameRenderCallback& cb) { cb.showCandyShowFinishPart1(b); });
        };
        auto part2 = [](const BeanBombInfoPtr& b) {
            withReceiver([&](GameRenderCallback& cb) { cb.showCandyShowFinishPart2(b); });
        };
        if (auto before = getBeginBombAniName())
            candyAniList.push_back({before, false, part1, bomb});
        else
            part1(bomb);
        candyAniList.push_back({getBombAniName(type), false, part2, bomb});
        candyAniList.push_back({getEndBombAniName(), false, nullptr, nullptr});
    } else {
        candyAniList.push_back({getBombAniName(type), false, nullptr, nullptr});
    }
    startAni();
}

bool Candy::startAni() {
    if (candyAniList.empty()) return false;
    currentAniInfo = std::move(candyAniList.front());
    candyAniList.pop_front();
    // The name is stored, not just passed on, because animationFinish compares it with the name of
    // the animation that ended.
    if (!currentAniInfo->aniName) currentAniInfo->aniName = "bomb_nor_" + n();
    startAniByName(*currentAniInfo->aniName, currentAniInfo->loop, 0);
    debug_log_tag("trace op", "startAni %s row = %d; column = %d", *currentAniInfo->aniName, row, column);
    return true;
}

void Candy::movePosition(const engine::Vec3& p, CellCallback done) {
    takeOver();
    targetposition = p;
    // Taken from the position takeOver leaves. A target equal to it gives a zero direction, and
    // passed then ends the glide on the next update.
    movedir = unit(p - position);
    speed = gScale(kGlideSpeed);
    stage = st::CANDY_MOVEING;
    if (done)
        callback.hold([this, done] { done(row, column); });
    else
        callback.drop();
}

void Candy::move(double dt) {
    // A long step may overshoot, so arrival snaps to the exact target. An empty candy has nothing
    // to show and arrives on its first step.
    position += movedir * static_cast<float>(speed * dt);
    const bool empty = candytype == gc::candytype::CANDY_TYPE_UNDEFINE && specType == sp::NORMAL;
    const bool arrived = empty || passed(position, targetposition, movedir);
    if (arrived) {
        position = targetposition;
        stage = st::CANDY_MOVEEND;
    }
    candylayer->SetLocalPosition(position);
    if (arrived) animationFinish("");
}

// Joins straight falls in one column: x 2 from y 9 to 6, then 6 to 3, becomes one leg from 9 to 3,
// while a next leg to x 3 stays separate. A leg's own start is not compared, so the list must be
// in travel order, each leg starting where the last ended.
std::vector<CandyTrace> Candy::mergeTrace(const std::vector<CandyTrace>& list) {
    std::vector<CandyTrace> out;
    std::optional<CandyTrace> pending;
    for (const auto& leg : list) {
        if (pending && pending->startPos.x == pending->targetPos.x &&
            pending->targetPos.x == leg.targetPos.x) {
            pending->targetPos = leg.targetPos;
            continue;
        }
        if (pending) out.push_back(*pending);
        pending = leg;
    }
    if (pending) out.push_back(*pending);
    return out;
}

// Takes out the leg with the highest start, as falls run from large y to small: starts at 300, 100
// and 200 come out as 300, 200, 100. On a tie the earlier leg wins.
std::optional<CandyTrace> Candy::getMaxTrace() {
    if (!traceList || traceList->empty()) return std::nullopt;
    size_t top = 0;
    for (size_t i = 1; i < traceList->size(); ++i)
        if ((*traceList)[i].startPos.y > (*traceList)[top].startPos.y) top = i;
    CandyTrace leg = (*traceList)[top];
    traceList->erase(traceList->begin() + static_cast<std::ptrdiff_t>(top));
    return leg;
}

void Candy::startDropTrace(std::vector<CandyTrace> traces, int64_t type, int64_t subtype,
                           std::function<void()> done) {
    // Only this outer entry settles the old operation; fall runs again from inside its own
    // completion, where the fall itself is what is under way.
    takeOver();
    fall(std::move(traces), type, subtype, std::move(done));
}

void Candy::fall(std::vector<CandyTrace> traces, int64_t type, int64_t subtype, std::function<void()> done) {
    setCurrentLayer(layers::L_N_CANDY);
    // An unset list marks a new fall, whose legs are merged; on a second pass the legs handed on
    // are taken as they are.
    if (!traceList)
        traceList = traces.size() > 1 ? mergeTrace(traces) : std::move(traces);
    else
        traceList = std::move(traces);
    // drop uses up the remaining legs by itself, so the completion normally hands on none, and the
    // second pass goes to the bounce below. An empty list of traces goes there directly.
    if (auto leg = getMaxTrace()) {
        // The completion runs once: it hands its legs and its own completion on.
        dropPosition(*leg, type, subtype, [this, type, subtype, done = std::move(done)]() mutable {
            fall(traceList ? std::move(*traceList) : std::vector<CandyTrace>{}, type, subtype,
                 std::move(done));
        });
        return;
    }
    traceList.reset();
    showDropEnd(type, subtype, std::move(done));
}

void Candy::dropPosition(const CandyTrace& leg, int64_t type, int64_t subtype, std::function<void()> done) {
    setCurrentLayer(layers::L_N_CANDY);
    // After the layer, since a special look moves itself to its own layer, and before stage, since
    // starting that look sets CANDY_PLAY_ANI.
    setCandyType(type, subtype);
    position = leg.startPos;
    speed = gScale(kFallSpeed);
    stage = st::CANDY_DROPING;
    callback.hold(std::move(done));
    setDropSetting(leg.targetPos);
}

void Candy::setDropSetting(const engine::Vec3& endPos) {
    targetposition = endPos;
    // Aimed from where the candy is, not from the leg's start, so an overshoot at a corner is made
    // up on the next leg.
    movedir = unit(endPos - position);
}

void Candy::drop(double dt) {
    position += movedir * static_cast<float>(speed * dt);
    bool arrived = false;
    // A corner is turned without a snap or a change of stage; the last target alone is snapped to.
    // One update takes up at most one new leg.
    if (passed(position, targetposition, movedir)) {
        if (auto next = getMaxTrace()) {
            setDropSetting(next->targetPos);
        } else {
            stage = st::CANDY_DROPEND;
            position = targetposition;
            arrived = true;
        }
    }
    candylayer->SetLocalPosition(position);
    if (arrived) animationFinish("");
}

void Candy::startAniByName(const std::string& name, bool loop, double delayInterval) {
    candylayer->startAnimation(name, loop, delayInterval);
    stage = st::CANDY_PLAY_ANI;
}

void Candy::jumpAniByName(const std::string& name) {
    candylayer->startAnimation(name, false, 0);
    // The step only shows the first pose: nothing waits for this animation, so an end it meets (art
    // without the animation) is no end of what the widget is doing.
    AnimationOwner* owner = candylayer->cb;
    candylayer->setAnimationCallBack(nullptr);
    candylayer->updateAnimation(0.001);
    candylayer->setAnimationCallBack(owner);
}

void Candy::endAni() {
    candylayer->ClearAnimation();
    stage = st::CANDY_IDLE;
}

void Candy::hide() {
    // Settles the operation under way, so that its waiting caller hears of the end; clear drops
    // the completion instead.
    takeOver();
    candylayer->SetShow(false);
    stage = st::CANDY_IDLE;
    showStaticAni = false;
}

void Candy::clear() {
    // Dropped first and unreported. Clearing bombInfo below also makes isPkgLastDrop false for the
    // widget's next use.
    callback.drop();
    traceList.reset();
    candyAniList.clear();
    currentAniInfo.reset();
    candylayer->hide();
    showStaticAni = false;
    bombInfo = nullptr;
    bombType.reset();
    stage = st::CANDY_IDLE;
    ani = an::CANDY_ANI_UNDEFINED;
}

void Candy::update(double dt) {
    switch (stage) {
        case st::CANDY_PLAY_ANI: {
            // The widget may call animationFinish from inside this step and change stage, which is
            // why stage is tested again before the end is handled here.
            const engine::AnimationStatus status = candylayer->updateAnimation(dt);
            // Art without the animation ends it at once, so the widget never waits for good.
            if (stage == st::CANDY_PLAY_ANI &&
                (status == engine::AnimationStatus::Error || status == engine::AnimationStatus::Stopped))
                animationFinish(candylayer->nowAnimationName.value_or(""));
            break;
        }
        case st::CANDY_MOVEING:
            move(dt);
            break;
        case st::CANDY_DROPING:
            drop(dt);
            break;
        default:
            break;
    }
}

void Candy::takeOver() {
    // At most the fall, its bounce and the end of either: a fall cut short still lands and bounces.
    callback.takeOver(
        [this] {
            if (ani != an::CANDY_ANI_BOMO) ani = an::CANDY_ANI_UNDEFINED;
            // With its legs gone, a fall's completion finds nothing left to drop and goes on to
            // the bounce.
            traceList.reset();
        },
        4);
    ani = an::CANDY_ANI_UNDEFINED;
    candyAniList.clear();
    currentAniInfo.reset();
}

// Common end of glides, falls and animations: the widget calls it as its owner, and code that has
// nothing to play calls it with an empty name. stage is looked at first, then ani.
void Candy::animationFinish(const std::string& name) {
    if (stage == st::CANDY_MOVEEND) {
        callback.report();
        if (showStaticAni) setCandyType(candytype, specType);
        return;
    }
    if (stage == st::CANDY_DROPEND) {
        // Idle before the report, because the completion starts the bounce and sets a stage that
        // must remain.
        stage = st::CANDY_IDLE;
        callback.report();
        return;
    }
    if (stage != st::CANDY_PLAY_ANI) {
        stage = st::CANDY_IDLE;
        ani = an::CANDY_ANI_UNDEFINED;
        return;
    }
    switch (ani) {
        case an::CANDY_ANI_BOMO: {
            // The name test keeps the end of some other animation from reporting this step's part.
            if (currentAniInfo && currentAniInfo->aniName == name && currentAniInfo->aniFinishCallbackFun)
                currentAniInfo->aniFinishCallbackFun(currentAniInfo->aniFinishCallbackArg);
            // The part's receiver may have started something else, which a changed ani shows;
            // otherwise the next queued animation plays. Only an empty queue goes on to the end of
            // the explosion.
            if (ani != an::CANDY_ANI_BOMO || startAni()) return;
            ani = an::CANDY_ANI_UNDEFINED;
            stage = st::CANDY_IDLE;
            if (!bombInfo || bombInfo->bombEndType != gc::BombEndType::SHOW) candylayer->SetShow(false);
            callback.report();
            return;
        }
        case an::CANDY_ANI_SPEC_SHOW:
            // setCandyType below returns early while ani still says that a birth is playing.
            ani = an::CANDY_ANI_UNDEFINED;
            callback.report();
            stage = st::CANDY_IDLE;
            setCandyType(candytype, specType);
            return;
        case an::CANDY_ANI_DROPEND:
            ani = an::CANDY_ANI_UNDEFINED;
            callback.report();
            stage = st::CANDY_IDLE;
            if (showStaticAni) setCandyType(candytype, specType);
            return;
        case an::CANDY_ANI_HIDE_CANDY:
        case an::CANDY_ANI_SHOW_CANDY:
            // State first, then the report: the completion may start the new candy's display at
            // once.
            ani = an::CANDY_ANI_UNDEFINED;
            stage = st::CANDY_IDLE;
            callback.report();
            return;
        default:
            stage = st::CANDY_IDLE;
            ani = an::CANDY_ANI_UNDEFINED;
            return;
    }
}

void Candy::moveCandy(const engine::Vec3& fromPixel, const engine::Vec3& toPixel) {
    if (!g_board_interface || !swapCandyCallBack) return;
    const BoardCell cell = g_board_interface->getBoardPointByPos(toPixel);
    // Steps to the cell under the pointer. For a candy at row 3, column 4, cell (3, 5) adds up to
    // 1 and becomes the target; (4, 5) adds up to 2 and is ignored.
    const int64_t dr = cell.row - row, dc = cell.column - column;
    int64_t targetRow = cell.row, targetColumn = cell.column;
    if (std::llabs(dr) + std::llabs(dc) == 1) {
        // A direct neighbour.
    } else if (dr == 0 && dc == 0) {
        const double dx = std::abs(static_cast<double>(fromPixel.x - toPixel.x));
        const double dy = std::abs(static_cast<double>(fromPixel.y - toPixel.y));
        const double threshold = gScale(kSwipeThreshold);
        // Still over its own cell, the drag must exceed the threshold on one axis. The longer axis
        // gives the direction, a tie going to the vertical: with a threshold of 10, moving 14 left
        // and 6 up asks for the cell on the left. Moving down, to smaller y, raises the row.
        if (dx <= threshold && dy <= threshold) return;
        targetRow = row;
        targetColumn = column;
        if (dx > dy)
            targetColumn += fromPixel.x > toPixel.x ? -1 : 1;
        else
            targetRow += fromPixel.y > toPixel.y ? 1 : -1;
    } else {
        return;
    }
    debug_log("from row:%d column%d to row:%d column%d", row, column, targetRow, targetColumn);
    setPressStat(false);
    swapCandyCallBack(row, column, targetRow, targetColumn);
}

}  // namespace zarvoroot
