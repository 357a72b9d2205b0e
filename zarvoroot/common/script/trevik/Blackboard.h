#pragma once
// Scoped key-value memory: a base memory, and per tree scope a tree memory holding per node scope a
// node memory. Serves as the shared blackboard of a driver and as the node memory of a tree or person.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "zarvoroot/common/script/trevik/tvk.h"

namespace zarvoroot::tvk {

class Blackboard {
  public:
    // Stores value under key in the memory the scopes select; an empty value removes the key.
    // No tree scope selects the base memory, a tree scope alone that tree's memory, both that node's.
    void set(std::string_view key, std::any value, std::optional<int64_t> treeScope = std::nullopt,
             const NodeId* nodeScope = nullptr);
    // The value stored under key in the selected memory, or nullptr.
    const std::any* get(std::string_view key, std::optional<int64_t> treeScope = std::nullopt,
                        const NodeId* nodeScope = nullptr) const;

    // The value under key when it holds a T, else nullptr.
    template <class T>
    const T* getAs(std::string_view key, std::optional<int64_t> treeScope = std::nullopt,
                   const NodeId* nodeScope = nullptr) const {
        const std::any* v = get(key, treeScope, nodeScope);
        return v ? std::any_cast<T>(v) : nullptr;
    }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Memory = std::unordered_map<std::string, std::any, Hash, std::equal_to<>>;
    struct TreeMemory {
        Memory memory;
        std::unordered_map<NodeId, Memory> nodes;
    };

    Memory* select(std::optional<int64_t> treeScope, const NodeId* nodeScope, bool create);
    const Memory* find(std::optional<int64_t> treeScope, const NodeId* nodeScope) const;

    Memory base_;
    std::unordered_map<int64_t, TreeMemory> trees_;
};

}  // namespace zarvoroot::tvk
