#pragma once
// The base of the effect actions and conditions: properties kept from construction, and the object
// a scope put under a key, with one log line per node while it is missing.
#include <string>

#include "zarvoroot/common/script/quorinutility/behavior/MissingLog.h"
#include "zarvoroot/common/script/quorinutility/behavior/ScopeKeys.h"
#include "zarvoroot/common/script/trevik/Action.h"

namespace zarvoroot::behavior {

template <class Base = tvk::Action>
class EffectNode : public Base {
  protected:
    EffectNode(std::string nodeName, const Json& props) : Base(std::move(nodeName)) {
        this->properties = props;
    }

    template <class T>
    T* need(const tvk::Tick& tick, const char* key) {
        T* p = scoped<T>(tick, key);
        if (!p) missing_(this->name, key);
        return p;
    }

    MissingLog missing_;
};

using EffectAction = EffectNode<tvk::Action>;

// The base of the actions that act on the object one scope key holds; without it they fail.
template <class Object>
class ObjectAction : public EffectAction {
  public:
    tvk::Status tick(tvk::Tick& tick) final {
        Object* object = need<Object>(tick, key_);
        return object ? act(*object, tick) : tvk::Status::FAILURE;
    }

  protected:
    ObjectAction(std::string nodeName, const Json& props, const char* scopeKey)
        : EffectAction(std::move(nodeName), props), key_(scopeKey) {}
    virtual tvk::Status act(Object& object, tvk::Tick& tick) = 0;

  private:
    const char* key_;
};

}  // namespace zarvoroot::behavior
