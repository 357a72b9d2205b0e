#pragma once
// A first-in, first-out queue of any values. Positions count from 1; the store is reused from
// position 1 each time the queue runs empty, and a taken element's place is not cleared.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace detail {
// The debug line of a take from an empty queue.
void queueEmpty();
}  // namespace detail

template <class T = Json>
class Queue {
  public:
    void enQueue(T element) {
        if (size_ == 0) {
            head = rear = 1;
            put(1, std::move(element));
        } else {
            put(++rear, std::move(element));
        }
        ++size_;
    }

    std::optional<T> deQueue() {
        if (size_ == 0) {
            detail::queueEmpty();
            return std::nullopt;
        }
        T element = queue[static_cast<size_t>(head - 1)];
        ++head;
        --size_;
        return element;
    }

    void clear() {
        queue.clear();
        size_ = 0;
        head = rear = -1;
    }

    bool isEmpty() const { return size_ == 0; }
    int64_t size() const { return size_; }

    // The elements from head to rear as "{a,b,c}"; needs elements that convert to Json.
    std::string printElement() const {
        std::string text = "{";
        for (int64_t p = head; size_ > 0 && p <= rear; ++p) {
            if (p > head) text += ",";
            text += textForm(Json(queue[static_cast<size_t>(p - 1)]));
        }
        return text + "}";
    }

    int64_t head = -1;
    int64_t rear = -1;
    int64_t size_ = 0;
    std::vector<T> queue;

  private:
    void put(int64_t position, T element) {
        size_t i = static_cast<size_t>(position - 1);
        if (i < queue.size())
            queue[i] = std::move(element);
        else
            queue.push_back(std::move(element));
    }
};

}  // namespace zarvoroot
