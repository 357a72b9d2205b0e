#pragma once
// The new-frame callbacks of a detector, in the order they were added. Callers own their callbacks; a
// weak list drops a callback once its owner has released it, a strong list keeps it alive.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace zarvoroot {

using NewFrameCallback = std::shared_ptr<const std::function<void()>>;

class FrameCallbackList {
  public:
    explicit FrameCallbackList(bool weak = true) : weak_(weak) {}

    void add(const NewFrameCallback& f) {
        if (!f) return;
        entries_.push_back({f, weak_ ? nullptr : f});
    }
    // Removes every entry of that callback.
    void remove(const NewFrameCallback& f) {
        std::erase_if(entries_, [&](const Entry& e) { return e.weak.lock() == f; });
    }
    void clear() { entries_.clear(); }
    // Calls the live callbacks in order, dropping those whose owner is gone.
    void callAll() {
        std::erase_if(entries_, [](const Entry& e) { return e.weak.expired(); });
        // A callback may add or remove callbacks: call a snapshot.
        std::vector<NewFrameCallback> live;
        live.reserve(entries_.size());
        for (const Entry& e : entries_)
            if (auto f = e.weak.lock()) live.push_back(std::move(f));
        for (const auto& f : live) (*f)();
    }
    size_t size() const {
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                 [](const Entry& e) { return !e.weak.expired(); }));
    }

  private:
    struct Entry {
        std::weak_ptr<const std::function<void()>> weak;
        NewFrameCallback strong;
    };
    bool weak_;
    std::vector<Entry> entries_;
};

}  // namespace zarvoroot
