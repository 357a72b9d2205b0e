#include "zarvoroot/Pralix/Script/GameRender/UI/Base/PendingReports.h"

namespace zarvoroot {

void PendingReports::add(std::vector<Stage> stages) {
    if (stages.empty()) return;
    effects_.emplace_back(std::make_move_iterator(stages.begin()), std::make_move_iterator(stages.end()));
}

void PendingReports::update() {
    // A stage may add effects or clear the facade; walk what was due when the update began.
    std::vector<std::deque<Stage>> due;
    due.swap(effects_);
    std::vector<std::deque<Stage>> later;
    const unsigned clears = clears_;
    for (auto& effect : due) {
        if (clears_ != clears) return;
        Stage stage = std::move(effect.front());
        effect.pop_front();
        if (!effect.empty()) later.push_back(std::move(effect));
        stage();
    }
    if (clears_ != clears) return;
    for (auto& effect : effects_) later.push_back(std::move(effect));
    effects_ = std::move(later);
}

}  // namespace zarvoroot
