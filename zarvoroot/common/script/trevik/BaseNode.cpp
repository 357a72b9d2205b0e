/*
 * Supplies the default behaviour of tree nodes: running a step, passing init and reset down the
 * links, and reading node memory and properties. Every visit made through _execute, initNode or
 * resetNode is first paid for from the tick's budget, which bounds a whole pass.
 */
#include "zarvoroot/common/script/trevik/BaseNode.h"

#include "zarvoroot/common/script/trevik/BehaviorTree.h"
#include "zarvoroot/common/script/trevik/Blackboard.h"

namespace zarvoroot::tvk {

BaseNode::BaseNode(std::string nodeName, std::string nodeCategory)
    : id(createUUID()), name(std::move(nodeName)), category(std::move(nodeCategory)) {}

Status BaseNode::_execute(Tick& tick) {
    // With the budget spent the node is not ticked at all and counts as still running.
    if (!tick.spend()) return Status::RUNNING;
    return this->tick(tick);
}

void BaseNode::_open(Tick& tick) {
    isOpen = true;
    open(tick);
}

void BaseNode::_close(Tick& tick) {
    isOpen = false;
    close(tick);
}

void BaseNode::init(Tick& tick) {
    // An override that does not call this base version stops the pass at its own node. links()
    // must hold no null pointers.
    for (BaseNode* n : links()) initNode(*n, tick);
}

Status BaseNode::tick(Tick&) {
    return Status::NONE;
}

void BaseNode::reset(Tick& tick) {
    for (BaseNode* n : links()) resetNode(*n, tick);
}

void BaseNode::initNode(BaseNode& node, Tick& tick) {
    if (tick.spend()) node.init(tick);
}

void BaseNode::resetNode(BaseNode& node, Tick& tick) {
    if (tick.spend()) node.reset(tick);
}

const std::any* BaseNode::memory(const Tick& tick, std::string_view key) const {
    return tick.nodestage->get(key, tick.tree->id, &id);
}

void BaseNode::remember(Tick& tick, std::string_view key, std::any value) const {
    tick.nodestage->set(key, std::move(value), tick.tree->id, &id);
}

int64_t BaseNode::memoryCount(const Tick& tick, std::string_view key) const {
    const std::any* v = memory(tick, key);
    // The cast needs the exact type: a count stored as a plain int reads as 0.
    const int64_t* n = v ? std::any_cast<int64_t>(v) : nullptr;
    return n ? *n : 0;
}

double BaseNode::numberProperty(std::string_view key, double fallback) const {
    return json::getNumber(properties, key, fallback);
}

std::string BaseNode::textProperty(std::string_view key, const std::string& fallback) const {
    return json::getString(properties, key, fallback);
}

bool BaseNode::hasProperty(std::string_view key) const {
    const Json* v = json::find(properties, key);
    return v && !v->is_null();
}

}  // namespace zarvoroot::tvk
