#pragma once
// The Gaussian-mixture prior as an expression node over a pose of K rotation vectors (K by 3, K·3 the
// mixture's dimension): the residual row of the pose's cheapest component, 1 by (K·3 + 1).
#include <memory>

#include "zarvoroot/common/script/brennutility/GaussianMixtureModel.h"
#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class MixGauss : public Operator {
  public:
    MixGauss(std::shared_ptr<GaussianMixtureModel> model, Node pose);

  protected:
    Tensor Caculate(const Values& values) override;
    // (K·3 + 1) by K·3, whatever is asked.
    Jacobian Derivative(size_t operand, const Values& values) override;

  private:
    Eigen::Map<const Eigen::RowVectorXd> row(const Tensor& pose) const;

    std::shared_ptr<GaussianMixtureModel> model_;
};

}  // namespace zarvoroot::brennutility
