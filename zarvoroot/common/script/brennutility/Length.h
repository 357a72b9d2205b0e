#pragma once
// The distances between pairs of N points (an N by 3 matrix): bone lengths. Points count from 0.
#include <utility>
#include <vector>

#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class Length : public Operator {
  public:
    using Pairs = std::vector<std::pair<Tensor::Index, Tensor::Index>>;

    Length(Node points, Pairs indexlist) : Operator({std::move(points)}), indexlist(std::move(indexlist)) {}

    const Pairs indexlist;

  protected:
    Tensor Caculate(const Values& values) override;
    // One row per pair: the unit vector from the second point to the first, + at the first, - at the second.
    Jacobian Derivative(size_t operand, const Values& values) override;

  private:
    Eigen::VectorXd len;
};

}  // namespace zarvoroot::brennutility
