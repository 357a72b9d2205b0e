#pragma once
// Effects of a facade that stands in for widgets not drawn yet: each stage runs at the facade's next
// update, so a report owed by a view call reaches the match controller a frame later, inside the
// render controller's update, as a drawn animation's end would. Stages added while stages run wait for
// the update after.
#include <deque>
#include <functional>
#include <vector>

namespace zarvoroot {

class PendingReports {
  public:
    using Stage = std::function<void()>;

    // An effect of one or more stages, one per update.
    void add(std::vector<Stage> stages);
    void add(Stage stage) { add(std::vector<Stage>{std::move(stage)}); }
    // Runs the first stage of every effect that was due before this update.
    void update();
    // Drops every effect, also the rest of those running in this update.
    void clear() {
        effects_.clear();
        ++clears_;
    }
    bool empty() const { return effects_.empty(); }

  private:
    std::vector<std::deque<Stage>> effects_;
    unsigned clears_ = 0;
};

}  // namespace zarvoroot
