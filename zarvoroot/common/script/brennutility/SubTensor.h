#pragma once
// Rows of a matrix (by row numbers), or single elements of it (by (row, column) pairs) gathered in one row.
// Rows and columns count from 0.
#include <utility>
#include <vector>

#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class SubTensor : public Operator {
  public:
    using Rows = std::vector<Tensor::Index>;
    using Elements = std::vector<std::pair<Tensor::Index, Tensor::Index>>;

    // The k by c matrix of the listed rows of x, in list order.
    SubTensor(Rows rows, Node x) : Operator({std::move(x)}), rows_(std::move(rows)) {}
    // The 1 by k row of the listed elements of x.
    SubTensor(Elements elements, Node x)
        : Operator({std::move(x)}), elements_(std::move(elements)), byElement_(true) {}

  protected:
    Tensor Caculate(const Values& values) override;
    // The selection matrix: a 1 where an element of the value comes from an element of x.
    Jacobian Derivative(size_t operand, const Values& values) override;

  private:
    // The element of x that each element of the value takes, row-major.
    std::vector<Tensor::Index> sources(const Tensor& x) const;

    Rows rows_;
    Elements elements_;
    bool byElement_ = false;
};

}  // namespace zarvoroot::brennutility
