/*
 * A node holds plain pointers to its parent, children and components and deletes none of them, so
 * they must outlive their links.
 */
#pragma once
// A scene-graph node: a name, a parent, children and attached components.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Components.h"

namespace engine {

using EntityId = uint32_t;

class Entity {
public:
    Entity(EntityId id, std::string name) : id_(id), name_(std::move(name)) {}

    EntityId id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    Entity* parent() const { return parent_; }
    const std::vector<Entity*>& children() const { return children_; }
    void attachChild(Entity* child);
    void detachChild(Entity* child);

    void attachComponent(Component* c);
    const std::vector<Component*>& components() const { return components_; }
    // Returns the first match in attachment order, or null; the cast also accepts a base type, so
    // get<Component>() yields the component attached first.
    template <class T>
    T* get() const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }

private:
    EntityId id_;
    std::string name_;
    // Null for a root or detached node; only attachChild and detachChild change it.
    Entity* parent_ = nullptr;
    std::vector<Entity*> children_;
    std::vector<Component*> components_;
};

}  // namespace engine
