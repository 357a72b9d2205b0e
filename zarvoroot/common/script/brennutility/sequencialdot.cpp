/*
 * Multiplies a chain of 4 by 4 matrices and differentiates the product by one chosen factor.
 * Caculate leaves its factors in paramlist, and PartialD reads them there, so its answer belongs
 * to the latest evaluation. PartialD folds the factors on either side of the chosen one into
 * single matrices, which leaves one or two plain products for DOfMul to differentiate.
 */
#include "zarvoroot/common/script/brennutility/sequencialdot.h"

#include <string>

#include "zarvoroot/common/script/brennutility/Multiply.h"

namespace zarvoroot::brennutility {

sequencialdot::sequencialdot(std::vector<Node> factors) : Operator(std::move(factors)) {
    // Without this check an empty chain would evaluate to the identity. R() is called in this body
    // because a virtual call from the base constructor would not reach this class's Caculate.
    if (paramcache.empty()) throw TensorError("a chain product needs a factor");
    R();
}

Tensor sequencialdot::Caculate(const Values& values) {
    paramlist.clear();
    Eigen::Matrix4d product = Eigen::Matrix4d::Identity();
    for (const Tensor* m : values) {
        if (m->numel() != 16)
            throw TensorError("a chain factor of shape " + Tensor::shapeText(m->shape()) + " is not 4 by 4");
        paramlist.push_back(m->view(4, 4));
        // The new factor goes on the left: after M(0) and M(1) the product is M(1) · M(0).
        product = paramlist.back() * product;
    }
    return Tensor::fromMatrix(product);
}

Eigen::MatrixXd sequencialdot::DOfMul(size_t index, const Eigen::Ref<const Eigen::MatrixXd>& l,
                                      const Eigen::Ref<const Eigen::MatrixXd>& r) {
    if (index == 0) return Multiply::byLeft(l, r);
    if (index == 1) return Multiply::byRight(l, r);
    throw TensorError("a product has no factor " + std::to_string(index + 1));
}

Eigen::MatrixXd sequencialdot::PartialD(size_t index) const {
    const size_t n = paramlist.size();
    if (index >= n)
        throw TensorError("a chain of " + std::to_string(n) + " has no factor " + std::to_string(index + 1));
    if (n == 1) return Eigen::MatrixXd::Identity(16, 16);
    Eigen::Matrix4d before = Eigen::Matrix4d::Identity();  // M(index-1) · ... · M(0)
    for (size_t i = 0; i < index; ++i) before = paramlist[i] * before;
    Eigen::Matrix4d after = Eigen::Matrix4d::Identity();  // M(n-1) · ... · M(index+1)
    for (size_t i = index + 1; i < n; ++i) after = paramlist[i] * after;
    if (index == 0) return DOfMul(1, after, paramlist[0]);
    if (index == n - 1) return DOfMul(0, paramlist[n - 1], before);
    // The chain rule over (after · M) · before. For n = 3 and index 1 this is the Jacobian of
    // (M(2) · M(1)) · M(0) by its left operand, times that of M(2) · M(1) by M(1). The two ends of
    // the chain need only one of these terms.
    return DOfMul(0, after * paramlist[index], before) * DOfMul(1, after, paramlist[index]);
}

}  // namespace zarvoroot::brennutility
