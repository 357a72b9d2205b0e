#pragma once
// The kinematic chain: K local 4 by 4 transforms (K by 4 by 4) and each joint's parent give the joints'
// positions (K by 3), the translation of each joint's global transform
// G(j) = T(root) · ... · T(parent of j) · T(j). Joints count from 0; a root's parent is -1.
#include <memory>
#include <vector>

#include "zarvoroot/common/script/brennutility/sequencialdot.h"

namespace zarvoroot::brennutility {

class ToPoseList : public Operator {
  public:
    ToPoseList(Node transforms, std::vector<int> parentpair)
        : Operator({std::move(transforms)}), parentpair(std::move(parentpair)) {}

    // Joint j, then its parent, the parent's parent, up to and including the root.
    std::vector<int> GetParentList(int j) const;

    const std::vector<int> parentpair;

  protected:
    Tensor Caculate(const Values& values) override;
    // 3K by 16K: the positions by the entries of every local transform.
    Jacobian Derivative(size_t operand, const Values& values) override;

  private:
    std::vector<Node> autolist;
    std::vector<std::shared_ptr<sequencialdot>> autoretlist;
};

}  // namespace zarvoroot::brennutility
