/*
 * Routes touches of the 2D screen to listeners and keeps both ends of the dispatcher-listener link
 * in step. OnTouch scales each point to pixels and hands it to onePoint, which picks a listener
 * for a press, passes a move to the pressed one and clears presses on a release. Listeners are
 * held as raw pointers in eventArrays and pressObj, and each holds this dispatcher in its own
 * dispatchers_. That entry has to stay for as long as a list or pressObj still refers to the
 * listener.
 */
#include "zarvoroot/common/script/base/render/BaseTouchEvent.h"

#include <algorithm>

#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {

using List = std::vector<BaseTouchClass*>;

bool contains(const List& l, const BaseTouchClass* o) {
    return std::find(l.begin(), l.end(), o) != l.end();
}

}  // namespace

BaseTouchEvent::~BaseTouchEvent() {
    // Takes this dispatcher out of its listeners' dispatchers_, which would otherwise keep a
    // pointer to a destroyed object.
    Initialize();
}

void BaseTouchEvent::track(BaseTouchClass& obj) {
    auto& d = obj.dispatchers_;
    // A listener registered for several touch types still holds this dispatcher once.
    if (std::find(d.begin(), d.end(), this) == d.end()) d.push_back(this);
}

void BaseTouchEvent::untrackIfUnlisted(BaseTouchClass& obj) {
    // A listener that leaves Press but is still in the Move list is found here and keeps its link.
    for (const auto& [type, l] : eventArrays)
        if (contains(l, &obj)) return;
    if (pressObj == &obj) return;
    auto& d = obj.dispatchers_;
    d.erase(std::remove(d.begin(), d.end(), this), d.end());
}

void BaseTouchEvent::setPressed(BaseTouchClass* obj) {
    BaseTouchClass* before = pressObj;
    // pressObj changes before the unlink, because untrackIfUnlisted gives up while pressObj still
    // points to the listener.
    pressObj = obj;
    // A listener removed while it was pressed was kept linked only as the pressed object.
    if (before && before != obj) untrackIfUnlisted(*before);
}

void BaseTouchEvent::Initialize() {
    // Collected before the lists are cleared, since they are the record of whom to unlink. A
    // listener met twice is harmless: the second erase finds nothing.
    std::vector<BaseTouchClass*> all;
    for (const auto& [type, l] : eventArrays) all.insert(all.end(), l.begin(), l.end());
    if (pressObj) all.push_back(pressObj);
    eventArrays.clear();
    pressObj = nullptr;
    for (BaseTouchClass* o : all) {
        auto& d = o->dispatchers_;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
}

void BaseTouchEvent::AddListenEvent(engine::TouchType type, BaseTouchClass& obj) {
    List& l = eventArrays[type];
    // A repeated registration is ignored, so the listener keeps its first place in the list, which
    // decides ties between equal layers.
    if (contains(l, &obj)) return;
    l.push_back(&obj);
    track(obj);
}

void BaseTouchEvent::RemoveListenEvent(engine::TouchType type, BaseTouchClass& obj) {
    auto it = eventArrays.find(type);
    if (it == eventArrays.end()) return;
    List& l = it->second;
    l.erase(std::remove(l.begin(), l.end(), &obj), l.end());
    untrackIfUnlisted(obj);
}

void BaseTouchEvent::forget(BaseTouchClass& obj) {
    for (auto& [type, l] : eventArrays) l.erase(std::remove(l.begin(), l.end(), &obj), l.end());
    // With every list and the press cleared, the link can go without the check that
    // RemoveListenEvent needs.
    if (pressObj == &obj) pressObj = nullptr;
    auto& d = obj.dispatchers_;
    d.erase(std::remove(d.begin(), d.end(), this), d.end());
}

const List* BaseTouchEvent::list(engine::TouchType type) const {
    auto it = eventArrays.find(type);
    return it == eventArrays.end() ? nullptr : &it->second;
}

std::pair<double, BaseTouchClass*> BaseTouchEvent::GetMaxLayerOnTouch(const engine::Vec2& pixel,
                                                                      const List* l) const {
    // Starting at 0 with a strict comparison shuts out layers of 0 and below; layers 3, 5, 5 under
    // the finger give the second listener.
    double top = 0;
    BaseTouchClass* winner = nullptr;
    if (!l) return {top, winner};
    for (BaseTouchClass* o : *l)
        if (o->isTouch(pixel) && o->getLayer() > top) {
            top = o->getLayer();
            winner = o;
        }
    return {top, winner};
}

std::pair<bool, BaseTouchClass*> BaseTouchEvent::GetNodePressState(const List* l) const {
    bool any = false;
    double top = 0;
    BaseTouchClass* winner = nullptr;
    if (!l) return {any, winner};
    for (BaseTouchClass* o : *l) {
        if (!o->getPressStat()) continue;
        // Set before the layer is compared, so a pressed listener on layer 0 yields (true,
        // nullptr); callers must test the pointer too.
        any = true;
        if (o->getLayer() > top) {
            top = o->getLayer();
            winner = o;
        }
    }
    return {any, winner};
}

void BaseTouchEvent::releaseAllObj() {
    const List* moves = list(engine::TouchType::Move);
    if (!moves) return;
    // Loops over a copy, so a change to the Move list during setPressStat cannot invalidate the
    // iteration.
    for (BaseTouchClass* o : List(*moves)) o->setPressStat(false);
}

void BaseTouchEvent::OnTouch(const engine::TouchInfo& touchinfo) {
    engine::World* world = engine::World::currentOrNull();
    // Without a world the resolution is 0 and every point falls on pixel (0, 0).
    const engine::Vec2 resolution = world ? world->windowSize() : engine::Vec2(0.0f);
    for (const engine::TouchPoint& p : touchinfo.points) onePoint(p, resolution);
}

void BaseTouchEvent::onePoint(const engine::TouchPoint& point, const engine::Vec2& resolution) {
    using engine::TouchType;
    // The pixel origin is the screen centre: a position of 0.5 in a window 1920 wide gives 480.
    const engine::Vec2 pixel = point.position * resolution / 2.0f;
    if (debugLogOn()) {
        const BaseConstants& c = baseConstants();
        // The log counts from the top left corner instead, hence the half-screen shift and the
        // flipped y.
        const std::string x = numberText(pixel.x + c.screenwidth / 2);
        const std::string y = numberText(c.screenhight / 2 - pixel.y);
        debug_log("ZarvoTouchEvent type %d ontouch %s %s", static_cast<int>(point.type), x, y);
        const char* what = point.type == TouchType::Press  ? "press"
                           : point.type == TouchType::Move ? "move"
                                                           : "release";
        debug_log("%s x:%s y:%s", what, x, y);
    }
    switch (point.type) {
        case TouchType::Press: {
            auto [lp, p] = GetMaxLayerOnTouch(pixel, list(TouchType::Press));
            auto [lm, m] = GetMaxLayerOnTouch(pixel, list(TouchType::Move));
            auto [lr, r] = GetMaxLayerOnTouch(pixel, list(TouchType::Release));
            // Top layers of 4 for Press, 6 for Move and 2 for Release give the touch to the Move
            // listener.
            if (p && lp > 0 && lp > lm && lp > lr) {
                p->touchPressCallBack();
            } else if (m && lm > 0 && lm > lp && lm > lr) {
                m->setPressStat(true, pixel);
                // Remembering the listener lets the release reach it even after it has left the
                // Move list.
                setPressed(m);
            } else if (r && lr > 0 && lr > lp && lr > lm) {
                r->setPressStat(true, pixel);
                setPressed(r);
            }
            break;
        }
        case TouchType::Move: {
            auto [any, winner] = GetNodePressState(list(TouchType::Move));
            // No hit test here: the pressed listener goes on receiving moves after the finger
            // leaves its area.
            if (any && winner) winner->touchMoveCallBack(pixel);
            break;
        }
        case TouchType::Release:
            if (pressObj) {
                pressObj->setPressStat(false);
                setPressed(nullptr);
            }
            // pressObj holds one listener, so this sweep also clears Move listeners whose place
            // there was taken by a later press.
            releaseAllObj();
            break;
    }
}

}  // namespace zarvoroot
