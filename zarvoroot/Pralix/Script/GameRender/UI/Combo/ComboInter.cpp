/*
 * Keeps one Combo per side and passes each announcement to the one its side names; an unknown side
 * is ignored. init creates each object just once, and until then showing, updating and clearing do
 * nothing.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Combo/ComboInter.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

namespace side = GameConstants::Side;

void ComboInter::init() {
    if (!leftObj_) leftObj_ = std::make_unique<Combo>(side::Left);
    if (!rightObj_) rightObj_ = std::make_unique<Combo>(side::Right);
}

void ComboInter::showCombo(std::optional<int64_t> type, std::optional<int64_t> side,
                           const GameViewComboDataPtr& data) {
    if (!type || !side || !data) return;
    Combo* obj = *side == side::Left ? leftObj_.get() : *side == side::Right ? rightObj_.get() : nullptr;
    if (!obj) return;
    // The type goes in first because start chooses the announcement by it.
    obj->initWithType(type);
    obj->start(data);
}

void ComboInter::update(double def) {
    if (leftObj_) leftObj_->update(def);
    if (rightObj_) rightObj_->update(def);
}

void ComboInter::clear() {
    if (leftObj_) leftObj_->clear();
    if (rightObj_) rightObj_->clear();
}

}  // namespace zarvoroot
