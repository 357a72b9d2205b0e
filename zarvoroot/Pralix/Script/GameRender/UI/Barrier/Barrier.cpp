/*
 * Shows one barrier as a bone animation whose layer and clips follow from its type. changeType
 * sets the resting look, showBomb plays the explosion and keeps a callback, and update moves the
 * animation on until animationFinish hands control back through that callback.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Barrier/Barrier.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"

namespace zarvoroot {

namespace {

namespace bt = GameConstants::BarrierType;
namespace layers = UIGlobal::layer_num;

// What a type looks like: its layer at rest, its static and explosion animations.
struct Look {
    int layer = 0;
    const char* still = nullptr;
    const char* bomb = nullptr;
};

Look lookOf(int64_t type) {
    switch (type) {
        case bt::ROPE:
            return {layers::L_N_ROPE, "static_rope", "bomb_rope"};
        case bt::ICE_1:
            return {layers::L_N_ICE1, "static_ice_1", "bomb_ice_1"};
        case bt::ICE_2:
            return {layers::L_N_ICE2, "static_ice_2", "shine_ice_2"};
        case bt::STONE:
            return {layers::L_N_STONE, "static_stone", "bomb_stone"};
        // An unknown type gets layer 0 and null names: changeType then starts no animation and
        // getBombName gives nullopt.
        default:
            return {};
    }
}

}  // namespace

Barrier::Barrier(int64_t type, int64_t row, int64_t column) : type(type), row(row), column(column) {
    initLayer();
}

void Barrier::initLayer() {
    layer = makeSpineWidget(UIGlobal::sp_candy, 0, this);
    layer->SetShow(true);
    layer->SetLocalPosition(engine::Vec3(0.0f));
    changeType(type);
}

void Barrier::changeType(int64_t newType) {
    type = newType;
    const Look look = lookOf(type);
    layerNum = look.layer;
    layer->SetLayer(layerNum);
    if (look.still) jumpAniByName(look.still);
}

void Barrier::jumpAniByName(const std::string& name) {
    layer->startAnimation(name, false, 0);
    // The small step applies the new pose at once instead of waiting for the next update.
    layer->updateAnimation(0.001);
}

void Barrier::setPos(const engine::Vec3& p) {
    layer->SetLocalPosition(p);
}

std::optional<std::string> Barrier::getBombName() const {
    const Look look = lookOf(type);
    return look.bomb ? std::optional<std::string>(look.bomb) : std::nullopt;
}

void Barrier::showBomb(std::function<void()> done) {
    if (auto name = getBombName()) {
        // ICE_2 plays its shine on its own layer; the other types with an explosion move to
        // L_N_BOMB_BARRIER and stay there until changeType sets the resting layer again.
        if (type != bt::ICE_2) layer->SetLayer(layers::L_N_BOMB_BARRIER);
        layer->startAnimation(*name, false, 0);
    }
    callback = std::move(done);
}

void Barrier::update(double def) {
    layer->updateAnimation(def);
}

void Barrier::animationFinish(const std::string&) {
    if (!callback) return;
    auto done = std::move(callback);
    // Emptied before the call so that done may start another showBomb and have its callback kept.
    callback = nullptr;
    done();
}

void Barrier::hide() {
    layer->hide();
}

}  // namespace zarvoroot
