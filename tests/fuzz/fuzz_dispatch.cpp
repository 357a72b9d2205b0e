// Touch reports of any shape straight into the touch dispatcher: any point count, any type value, and
// raw coordinates (NaN, infinities, huge numbers), with listeners of every touch type and of layers
// above, at and below 0 registered; callbacks that end their own drag or drop a listener, one of them
// itself while it is pressed. Debug output is on, so the dispatcher's log lines are formatted for every
// point. The dispatcher goes before its listeners.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/render/BaseTouchEvent.h"
#include "zarvoroot/common/script/base/render/BindRectNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace {

struct Listener : zarvoroot::BaseTouchClass {
    zarvoroot::TransNode root;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::TouchType;
    engine::World world;
    world.log().setCapacity(64);
    zarvoroot::resetBaseConstants();
    zarvoroot::baseConstants().is_debug = true;
    auto owned = std::make_unique<zarvoroot::BaseTouchEvent>();
    zarvoroot::BaseTouchEvent& dispatcher = *owned;
    dispatcher.Initialize();

    std::vector<std::unique_ptr<Listener>> listeners;
    const double layers[] = {501, 501, 799, 0, -1, 150};
    for (int i = 0; i < 6; ++i) {
        auto l = std::make_unique<Listener>();
        l->root.SetLocalPosition(static_cast<float>(i * 60 - 150), 0, 0);
        l->bindrectnode(std::make_shared<zarvoroot::BindRectNode>(l->root, engine::Vec2(72, 72)));
        l->setLayer(layers[i]);
        dispatcher.AddListenEvent(static_cast<TouchType>(i % 3), *l);
        listeners.push_back(std::move(l));
    }
    listeners[0]->setMoveCallBack([](zarvoroot::BaseTouchClass& self, const std::optional<engine::Vec2>&,
                                     const engine::Vec2&, const std::any&) { self.setPressStat(false); });
    listeners[1]->setMoveCallBack(
        [&](zarvoroot::BaseTouchClass& self, const std::optional<engine::Vec2>&, const engine::Vec2&,
            const std::any&) { dispatcher.RemoveListenEvent(TouchType::Move, self); });
    listeners[2]->setPressCallBack([&](zarvoroot::BaseTouchClass&, const std::any&) {
        dispatcher.RemoveListenEvent(TouchType::Release, *listeners[5]);
    });

    // Each point: one byte of type, then x and y as raw floats.
    constexpr size_t kPoint = 1 + 2 * sizeof(float);
    engine::TouchInfo report;
    for (size_t at = 0; at + kPoint <= size; at += kPoint) {
        engine::TouchPoint p;
        p.type = static_cast<TouchType>(data[at] % 4);
        std::memcpy(&p.position.x, data + at + 1, sizeof(float));
        std::memcpy(&p.position.y, data + at + 1 + sizeof(float), sizeof(float));
        report.points.push_back(p);
        if (data[at] & 0x80) {
            dispatcher.OnTouch(report);
            report.points.clear();
        }
    }
    dispatcher.OnTouch(report);
    owned.reset();
    listeners.clear();
    zarvoroot::resetBaseConstants();
    return 0;
}
