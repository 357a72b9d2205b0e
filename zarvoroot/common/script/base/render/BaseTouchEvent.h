#pragma once
// The one touch dispatcher of the 2D screen (published as g_touchEventManage_interface): listeners
// register per touch type; a press goes to the listener of the strictly highest layer above 0 under the
// finger (the first registered on a tie within a list; a tie across lists drops the press), moves go to
// the pressed move listener, and a release clears every press.
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/render/BaseTouchClass.h"

namespace zarvoroot {

class BaseTouchEvent {
  public:
    BaseTouchEvent() = default;
    ~BaseTouchEvent();
    BaseTouchEvent(const BaseTouchEvent&) = delete;
    BaseTouchEvent& operator=(const BaseTouchEvent&) = delete;

    // Drops every listener list and the pressed object.
    void Initialize();
    void AddListenEvent(engine::TouchType type, BaseTouchClass& obj);
    void RemoveListenEvent(engine::TouchType type, BaseTouchClass& obj);
    void OnTouch(const engine::TouchInfo& touchinfo);
    // (top layer, winner) among the listeners under the pixel; (0, nullptr) without one above layer 0.
    std::pair<double, BaseTouchClass*> GetMaxLayerOnTouch(const engine::Vec2& pixel,
                                                          const std::vector<BaseTouchClass*>* list) const;
    // (any pressed, the pressed one of the highest layer above 0).
    std::pair<bool, BaseTouchClass*> GetNodePressState(const std::vector<BaseTouchClass*>* list) const;
    // Clears the press state of every move listener.
    void releaseAllObj();

    // The list of a type, or nullptr when nobody registered for it.
    const std::vector<BaseTouchClass*>* list(engine::TouchType type) const;
    BaseTouchClass* pressed() const { return pressObj; }
    // Takes a listener that goes out of every list.
    void forget(BaseTouchClass& obj);

    std::map<engine::TouchType, std::vector<BaseTouchClass*>> eventArrays;
    BaseTouchClass* pressObj = nullptr;

  private:
    void onePoint(const engine::TouchPoint& point, const engine::Vec2& resolution);
    // Replaces the pressed object; the one it replaces loses its link here when it is in no list.
    void setPressed(BaseTouchClass* obj);
    void track(BaseTouchClass& obj);
    void untrackIfUnlisted(BaseTouchClass& obj);
};

}  // namespace zarvoroot
