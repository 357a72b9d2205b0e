#pragma once
// Where a point-file parser hands each parsed line: the receiving side's agent, called with the slot
// that its registration returned. The effect frame's service-callback registry is one such agent.
#include <functional>
#include <map>
#include <vector>

#include "zarvoroot/common/script/videodecet/actioninfo.h"
#include "zarvoroot/common/script/videodecet/faceinfo.h"

namespace zarvoroot {

// The results of one line of a point file.
struct ParsedLine {
    std::vector<faceinfo> faces;
    // For each face in turn, its face action (if any), then its hand (if any).
    std::vector<actioninfo> actions;
    // The body format's numbers, without the line's last one.
    std::vector<double> values;
};

class ParseAgent {
  public:
    virtual ~ParseAgent() = default;
    virtual void CallbackFunction(int index, ParsedLine line) = 0;
};

// An agent of receiving functions by slot, registered in order.
class FunctionAgent : public ParseAgent {
  public:
    using Receiver = std::function<bool(ParsedLine&)>;
    int RegisterCallback(Receiver f) {
        receivers_.push_back(std::move(f));
        return static_cast<int>(receivers_.size());
    }
    void CallbackFunction(int index, ParsedLine line) override {
        if (index >= 1 && static_cast<size_t>(index) <= receivers_.size() && receivers_[index - 1])
            receivers_[index - 1](line);
    }

  private:
    std::vector<Receiver> receivers_;
};

}  // namespace zarvoroot
