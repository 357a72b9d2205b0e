#include "zarvoroot/common/script/brennutility/MixGauss.h"

namespace zarvoroot::brennutility {

MixGauss::MixGauss(std::shared_ptr<GaussianMixtureModel> model, Node pose)
    : Operator({std::move(pose)}), model_(std::move(model)) {
    if (!model_) throw TensorError("a mixture prior needs its model");
}

Eigen::Map<const Eigen::RowVectorXd> MixGauss::row(const Tensor& pose) const {
    if (pose.numel() != model_->dimension())
        throw TensorError("a pose of shape " + Tensor::shapeText(pose.shape()) +
                          " for a mixture of dimension " + std::to_string(model_->dimension()));
    return {pose.data(), pose.numel()};
}

Tensor MixGauss::Caculate(const Values& values) {
    const Eigen::RowVectorXd& r = model_->MinAPriori(row(*values[0])).minloglike;
    return Tensor({1, r.size()}, std::vector<double>(r.data(), r.data() + r.size()));
}

Jacobian MixGauss::Derivative(size_t, const Values& values) {
    return model_->dx(row(*values[0]));
}

}  // namespace zarvoroot::brennutility
