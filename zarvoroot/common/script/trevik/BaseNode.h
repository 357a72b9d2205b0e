#pragma once
// The base of every tree node: its fields, the execution step and the init and reset passes, which
// each node does for itself first and then hands to its child and children.
#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/trevik/Tick.h"
#include "zarvoroot/common/script/trevik/tvk.h"

namespace zarvoroot::tvk {

class BaseNode {
  public:
    explicit BaseNode(std::string nodeName = "BaseNode", std::string nodeCategory = "");
    virtual ~BaseNode() = default;
    BaseNode(const BaseNode&) = delete;
    BaseNode& operator=(const BaseNode&) = delete;

    // The only step used to run a node: its tick's status.
    Status _execute(Tick& tick);
    // Wrappers offered to node classes; running a tree never calls them.
    void _enter(Tick& tick) { enter(tick); }
    void _open(Tick& tick);
    Status _tick(Tick& tick) { return this->tick(tick); }
    void _close(Tick& tick);
    void _exit(Tick& tick) { exit(tick); }

    virtual void init(Tick& tick);
    virtual Status tick(Tick& tick);
    virtual void reset(Tick& tick);
    virtual void enter(Tick&) {}
    virtual void open(Tick&) {}
    virtual void close(Tick&) {}
    virtual void exit(Tick&) {}

    // The nodes the passes are handed to: the child, then the children in order.
    virtual std::span<BaseNode* const> links() const { return {}; }

    NodeId id;
    std::string name;
    std::string category;
    std::string title;
    std::string description;
    Json parameters = Json::object();
    Json properties = Json::object();
    bool isOpen = false;

  protected:
    // Hands a pass to one node, counted against the pass's budget.
    static void initNode(BaseNode& node, Tick& tick);
    static void resetNode(BaseNode& node, Tick& tick);

    // This node's memory in the node memory in force (tree scope, node scope = own id).
    const std::any* memory(const Tick& tick, std::string_view key) const;
    void remember(Tick& tick, std::string_view key, std::any value) const;
    // A count or position kept in node memory; 0 when none was stored.
    int64_t memoryCount(const Tick& tick, std::string_view key) const;

    // Property readers: the fallback, with a warning, for a value of the wrong kind.
    double numberProperty(std::string_view key, double fallback) const;
    std::string textProperty(std::string_view key, const std::string& fallback = "") const;
    bool hasProperty(std::string_view key) const;
};

}  // namespace zarvoroot::tvk
