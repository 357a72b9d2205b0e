#pragma once
// An image filter: one pass of `Scene` into `Output` with the filter's material. Its values are slots of
// its render object, sent once by Initialize (and, for the size-derived ones of some filters, again on a
// resize); the owner changes them through the post-effect node.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"

namespace zarvoroot::filter {

using SlotValues = std::vector<std::pair<std::string, engine::SlotValue>>;

struct FilterSpec {
    std::string name;
    int order = 0;
    std::vector<const char*> uniforms;
    std::vector<const char*> internals;
    // Values sent once by Initialize.
    SlotValues fixed;
    // Values computed from the size (the filter's _SetParam); empty for most.
    std::function<SlotValues(engine::Vec2)> sized;
    bool resendOnResize = false;
    // A picture loaded into a slot by Initialize: slot and path.
    std::pair<std::string, std::string> picture;
    // The material path, when it is not the usual one under the filter folder.
    std::string material;
};

// "comm:documents/filter/material/" + name + ".material".
std::string materialPath(const std::string& name);

class ImageFilter : public SinglePassScript {
  public:
    explicit ImageFilter(const FilterSpec& spec) : spec_(spec) {}

    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    void Resizeview(engine::Vec2 size) override;
    // Sends the size-derived values; nothing for filters that have none.
    void _SetParam(engine::Vec2 size);

    const FilterSpec& spec() const { return spec_; }
    int Queue = 0;

  private:
    const FilterSpec& spec_;
};

// The twenty filters, by name.
const std::vector<FilterSpec>& filters();
const FilterSpec* findFilter(const std::string& name);

}  // namespace zarvoroot::filter
