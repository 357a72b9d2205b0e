#pragma once
// The product of a chain of 4 by 4 transforms, each later factor applied from the left:
// M(n-1) · ... · M(1) · M(0). Evaluated at construction; its Jacobians by single factors come from
// PartialD, not from D2.
#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class sequencialdot : public Operator {
  public:
    explicit sequencialdot(std::vector<Node> factors);

    // The 16 by 16 Jacobian of the product by factor `index`, from the factors of the last evaluation.
    Eigen::MatrixXd PartialD(size_t index) const;
    // The Jacobian of l·r by l (index 0) or by r (index 1), as Multiply gives it.
    static Eigen::MatrixXd DOfMul(size_t index, const Eigen::Ref<const Eigen::MatrixXd>& l,
                                  const Eigen::Ref<const Eigen::MatrixXd>& r);

  protected:
    Tensor Caculate(const Values& values) override;

  private:
    std::vector<Eigen::Matrix4d> paramlist;
};

}  // namespace zarvoroot::brennutility
