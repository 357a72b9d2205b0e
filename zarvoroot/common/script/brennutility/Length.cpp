#include "zarvoroot/common/script/brennutility/Length.h"

#include <string>

namespace zarvoroot::brennutility {

namespace {
Eigen::Map<const engine::RowMatrix> points(const Tensor& p, const Length::Pairs& pairs) {
    if (p.dim() != 2 || p.size(1) != 3)
        throw TensorError("points of shape " + Tensor::shapeText(p.shape()) + " are not N by 3");
    for (const auto& [a, b] : pairs)
        if (a < 0 || b < 0 || a >= p.size(0) || b >= p.size(0))
            throw TensorError("a pair (" + std::to_string(a) + ", " + std::to_string(b) + ") of " +
                              std::to_string(p.size(0)) + " points");
    return p.matrix();
}
}  // namespace

Tensor Length::Caculate(const Values& values) {
    const auto P = points(*values[0], indexlist);
    len.resize(static_cast<Eigen::Index>(indexlist.size()));
    for (size_t i = 0; i < indexlist.size(); ++i)
        len(static_cast<Eigen::Index>(i)) = (P.row(indexlist[i].first) - P.row(indexlist[i].second)).norm();
    return Tensor::fromVector(len);
}

Jacobian Length::Derivative(size_t, const Values& values) {
    const auto P = points(*values[0], indexlist);
    Eigen::MatrixXd j = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(indexlist.size()), P.size());
    for (size_t i = 0; i < indexlist.size(); ++i) {
        const auto [a, b] = indexlist[i];
        const Eigen::Index row = static_cast<Eigen::Index>(i);
        const Eigen::RowVector3d d = (P.row(a) - P.row(b)) / len(row);
        j.block<1, 3>(row, 3 * a) += d;
        j.block<1, 3>(row, 3 * b) -= d;
    }
    return j;
}

}  // namespace zarvoroot::brennutility
