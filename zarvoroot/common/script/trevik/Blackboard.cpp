/*
 * Reads and writes both go through select, which turns the two optional scopes into one map. Only
 * storing a non-empty value lets it create scopes, so reads and removals leave no empty memories
 * behind.
 */
#include "zarvoroot/common/script/trevik/Blackboard.h"

namespace zarvoroot::tvk {

Blackboard::Memory* Blackboard::select(std::optional<int64_t> treeScope, const NodeId* nodeScope,
                                       bool create) {
    // A node scope given without a tree scope is ignored here.
    if (!treeScope) return &base_;
    auto tree = trees_.find(*treeScope);
    if (tree == trees_.end()) {
        if (!create) return nullptr;
        tree = trees_.try_emplace(*treeScope).first;
    }
    if (!nodeScope) return &tree->second.memory;
    auto node = tree->second.nodes.find(*nodeScope);
    if (node == tree->second.nodes.end()) {
        if (!create) return nullptr;
        node = tree->second.nodes.try_emplace(*nodeScope).first;
    }
    return &node->second;
}

const Blackboard::Memory* Blackboard::find(std::optional<int64_t> treeScope, const NodeId* nodeScope) const {
    // With create false select only looks up, so nothing is modified through the cast.
    return const_cast<Blackboard*>(this)->select(treeScope, nodeScope, false);
}

void Blackboard::set(std::string_view key, std::any value, std::optional<int64_t> treeScope,
                     const NodeId* nodeScope) {
    if (!value.has_value()) {
        if (Memory* m = select(treeScope, nodeScope, false)) {
            if (auto it = m->find(key); it != m->end()) m->erase(it);
        }
        return;
    }
    Memory& m = *select(treeScope, nodeScope, true);
    if (auto it = m.find(key); it != m.end()) {
        it->second = std::move(value);
    } else {
        m.emplace(std::string(key), std::move(value));
    }
}

// The pointer leads into the map: a later set on the same key changes the value seen through it,
// and removing the key leaves it dangling.
const std::any* Blackboard::get(std::string_view key, std::optional<int64_t> treeScope,
                                const NodeId* nodeScope) const {
    const Memory* m = find(treeScope, nodeScope);
    if (!m) return nullptr;
    auto it = m->find(key);
    return it == m->end() ? nullptr : &it->second;
}

}  // namespace zarvoroot::tvk
