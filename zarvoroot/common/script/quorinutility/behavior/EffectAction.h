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

}  // namespace zarvoroot::behavior
