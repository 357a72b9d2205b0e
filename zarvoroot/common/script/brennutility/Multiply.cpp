#include "zarvoroot/common/script/brennutility/Multiply.h"

#include "zarvoroot/common/script/brennutility/linalg.h"

namespace zarvoroot::brennutility {

namespace {

Eigen::Map<const engine::RowMatrix> leftMatrix(const Tensor& a) {
    if (a.dim() == 1) return a.view(1, a.numel());
    const Tensor::Index cols = a.shape().back();
    return a.view(cols ? a.numel() / cols : 0, cols);
}

Eigen::Map<const engine::RowMatrix> rightMatrix(const Tensor& b) {
    if (b.dim() == 1) return b.view(b.numel(), 1);
    const Tensor::Index rows = b.shape().front();
    return b.view(rows, rows ? b.numel() / rows : 0);
}

Tensor scaled(double s, const Tensor& t) {
    Tensor out(t.shape());
    out.flat() = s * t.flat();
    return out;
}

Eigen::MatrixXd column(const Tensor& t) {
    return t.flat();
}

}  // namespace

Tensor Multiply::product(const Tensor& a, const Tensor& b) {
    if (a.dim() == 0) return scaled(a.item(), b);
    if (b.dim() == 0) return scaled(b.item(), a);
    const auto A = leftMatrix(a);
    const auto B = rightMatrix(b);
    if (A.cols() != B.rows())
        throw TensorError("a product of " + Tensor::shapeText(a.shape()) + " and " +
                          Tensor::shapeText(b.shape()));
    Tensor::Shape shape(a.shape().begin(), a.shape().end() - 1);
    shape.insert(shape.end(), b.shape().begin() + 1, b.shape().end());
    Tensor out(std::move(shape));
    Eigen::Map<engine::RowMatrix>(out.data(), A.rows(), B.cols()).noalias() = A * B;
    return out;
}

Eigen::MatrixXd Multiply::byLeft(const Eigen::Ref<const Eigen::MatrixXd>& A,
                                 const Eigen::Ref<const Eigen::MatrixXd>& B) {
    return kron(Eigen::MatrixXd::Identity(A.rows(), A.rows()), B.transpose());
}

Eigen::MatrixXd Multiply::byRight(const Eigen::Ref<const Eigen::MatrixXd>& A,
                                  const Eigen::Ref<const Eigen::MatrixXd>& B) {
    if (B.cols() == 1) return A;
    return kron(A, Eigen::MatrixXd::Identity(B.cols(), B.cols()));
}

Tensor Multiply::Caculate(const Values& values) {
    return product(*values[0], *values[1]);
}

Jacobian Multiply::Derivative(size_t operand, const Values& values) {
    const Tensor& a = *values[0];
    const Tensor& b = *values[1];
    if (operand > 1) notDifferentiated("Multiply", operand);
    if (a.dim() == 0) return operand == 0 ? Jacobian(column(b)) : Jacobian(a.item());
    if (b.dim() == 0) return operand == 0 ? Jacobian(b.item()) : Jacobian(column(a));
    const Eigen::MatrixXd A = leftMatrix(a);
    const Eigen::MatrixXd B = rightMatrix(b);
    return operand == 0 ? byLeft(A, B) : byRight(A, B);
}

}  // namespace zarvoroot::brennutility
