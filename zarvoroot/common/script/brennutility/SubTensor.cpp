/*
 * Copies chosen elements of a matrix into a new tensor. Both the value and the Jacobian are driven
 * by one list of flat source positions from sources(), so they cannot disagree about which element
 * goes where.
 */
#include "zarvoroot/common/script/brennutility/SubTensor.h"

#include <string>

namespace zarvoroot::brennutility {

namespace {
void requireInRange(Tensor::Index i, Tensor::Index count, const char* what) {
    if (i < 0 || i >= count)
        throw TensorError(std::string(what) + " " + std::to_string(i) + " out of range " +
                          std::to_string(count));
}
}  // namespace

// Checks every index before using it, as a column that is too large would otherwise land silently
// in the next row. With 3 columns, element (1, 2) is at 1 * 3 + 2 = 5. Repeated rows or elements
// are kept, each with its own place in the value.
std::vector<Tensor::Index> SubTensor::sources(const Tensor& x) const {
    if (x.dim() != 2) throw TensorError("a selection from a tensor of shape " + Tensor::shapeText(x.shape()));
    const Tensor::Index R = x.size(0), c = x.size(1);
    std::vector<Tensor::Index> out;
    if (byElement_) {
        for (const auto& [row, col] : elements_) {
            requireInRange(row, R, "row");
            requireInRange(col, c, "column");
            out.push_back(row * c + col);
        }
        return out;
    }
    for (Tensor::Index row : rows_) {
        requireInRange(row, R, "row");
        for (Tensor::Index j = 0; j < c; ++j) out.push_back(row * c + j);
    }
    return out;
}

Tensor SubTensor::Caculate(const Values& values) {
    const Tensor& x = *values[0];
    const std::vector<Tensor::Index> from = sources(x);
    Tensor out(byElement_ ? Tensor::Shape{1, static_cast<Tensor::Index>(from.size())}
                          : Tensor::Shape{static_cast<Tensor::Index>(rows_.size()), x.size(1)});
    for (size_t i = 0; i < from.size(); ++i) out[static_cast<Tensor::Index>(i)] = x[from[i]];
    return out;
}

Jacobian SubTensor::Derivative(size_t operand, const Values& values) {
    if (operand != 0) notDifferentiated("SubTensor", operand);
    // The selection is linear, so only the shape of x matters here, not its elements.
    const std::vector<Tensor::Index> from = sources(*values[0]);
    Eigen::MatrixXd j = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(from.size()), values[0]->numel());
    // One 1 per row; a source listed twice has a 1 in two rows of the same column.
    for (size_t i = 0; i < from.size(); ++i) j(static_cast<Eigen::Index>(i), from[i]) = 1;
    return j;
}

}  // namespace zarvoroot::brennutility
