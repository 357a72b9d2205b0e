#pragma once
// The one completion a candy widget owes the facade, and the rules it follows: the operation under way
// holds it, and it is reported once, when that operation ends; an operation that takes the widget over
// while it is held reports it first, as the end of what it cut short; a clear of the screen drops it
// unreported, so that no end of one game reaches the next.
#include <functional>

namespace zarvoroot {

class CandyCompletion {
  public:
    using Done = std::function<void()>;

    // The completion of the operation that starts now, in place of any held.
    void hold(Done done) { done_ = std::move(done); }
    bool pending() const { return static_cast<bool>(done_); }
    // The operation has ended. The completion is taken out before it runs, so that it may hold the
    // completion of whatever it starts on the same widget.
    void report();
    // Another operation takes the widget: the held completion is reported, and so is each one its report
    // holds in turn (a fall cut short still lands and bounces), up to `rounds` reports; `cutShort` runs
    // before each. Whatever is held after that is dropped.
    void takeOver(const std::function<void()>& cutShort, int rounds);
    // Left unreported.
    void drop() { done_ = nullptr; }

  private:
    Done done_;
};

}  // namespace zarvoroot
