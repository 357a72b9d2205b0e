/*
 * Pins down when nodes of the expression graph recompute, which Jacobian requests they answer, and
 * the results of det, kron and logdet. Storing into a leaf marks it as changed and reading it
 * clears the mark. An operator evaluates lazily: it computes on the first read after a change
 * below it and otherwise returns what it kept. The counters of CountingDouble make those
 * evaluations visible.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TensorCheck.h"
#include "zarvoroot/common/script/brennutility/Add.h"
#include "zarvoroot/common/script/brennutility/Substract.h"
#include "zarvoroot/common/script/brennutility/linalg.h"

using namespace zarvoroot::brennutility;
using namespace zarvoroot::brennutility::testing;

namespace {

// Doubles its operand, counting how often its value and its Jacobian are computed.
class CountingDouble : public Operator {
  public:
    explicit CountingDouble(Node x) : Operator({std::move(x)}) {}
    int values = 0;
    int jacobians = 0;

  protected:
    Tensor Caculate(const Values& v) override {
        ++values;
        Tensor out(v[0]->shape());
        out.flat() = 2 * v[0]->flat();
        return out;
    }
    Jacobian Derivative(size_t, const Values&) override {
        ++jacobians;
        // A plain number stands for that multiple of the identity, which the tests read back
        // through scale().
        return 2.0;
    }
};

TEST(AutoTensor, LeafChangeMarkFollowsStoresAndReads) {
    AutoTensor a(Tensor::vector({1, 2}));
    EXPECT_TRUE(a.IsChanged());
    const Tensor& first = a.R();
    EXPECT_FALSE(a.IsChanged());
    EXPECT_EQ(&a.R(), &first);
    a.VFromBrenn(Tensor::vector({3, 4}));
    EXPECT_TRUE(a.IsChanged());
    // text() counts as a read, so it clears the mark just as R() does.
    EXPECT_EQ(a.text(), "tensor(shape=[2], data=[3, 4])");
    EXPECT_FALSE(a.IsChanged());
    EXPECT_DOUBLE_EQ(a.D2(a).scale(), 1);
}

TEST(AutoTensor, SharedTensorKeepsItsStorage) {
    auto value = std::make_shared<const Tensor>(Tensor::vector({5}));
    AutoTensor a(value);
    // Equal addresses show that the leaf refers to the caller's tensor and holds no copy of it.
    EXPECT_EQ(&a.R(), value.get());
    EXPECT_EQ(a.shared(), value);
}

TEST(AutoTensor, ValuesAndJacobiansAreComputedOncePerEvaluation) {
    Node x = leaf(Tensor::vector({1, 2, 3}));
    auto twice = std::make_shared<CountingDouble>(x);
    // Adding zeros changes no value but puts a second operator on top, so the caching is checked
    // through two levels.
    Node root = twice + leaf(Tensor::vector({0, 0, 0}));
    for (int consumer = 0; consumer < 3; ++consumer) {
        EXPECT_EQ(root->R(), Tensor::vector({2, 4, 6}));
        EXPECT_DOUBLE_EQ(root->D2(*x).scale(), 2);
        EXPECT_DOUBLE_EQ(twice->D2(*x).scale(), 2);
    }
    EXPECT_EQ(twice->values, 1);
    EXPECT_EQ(twice->jacobians, 1);

    // The store is made on the leaf, yet the root two levels up must report the change.
    x->V(Tensor::vector({1, 1, 1}));
    EXPECT_TRUE(root->IsChanged());
    EXPECT_EQ(root->R(), Tensor::vector({2, 2, 2}));
    root->D2(*x);
    EXPECT_EQ(twice->values, 2);
    EXPECT_EQ(twice->jacobians, 2);
}

TEST(AutoTensor, NewOperandsAreEvaluatedOnTheNextRead) {
    auto op = std::make_shared<CountingDouble>(leaf(Tensor::vector({1})));
    EXPECT_EQ(op->R(), Tensor::vector({2}));
    op->V({leaf(Tensor::vector({7}))});
    // Replacing the operands computes nothing by itself, so the count stays at 1 until R() is
    // called.
    EXPECT_EQ(op->values, 1);
    EXPECT_EQ(op->R(), Tensor::vector({14}));
    EXPECT_EQ(op->values, 2);
}

TEST(AutoTensor, JacobianOfADirectOperandIsItsLocalDerivative) {
    Node a = leaf(Tensor::vector({1, 2})), b = leaf(Tensor::vector({1, 2}));
    Node diff = a - b;
    // Equal values are still two operands: each keeps its own sign.
    EXPECT_DOUBLE_EQ(diff->D2(*a).scale(), 1);
    EXPECT_DOUBLE_EQ(diff->D2(*b).scale(), -1);
    // Operands are found by node, not by value, and their positions count from 0.
    EXPECT_EQ(std::static_pointer_cast<Operator>(diff)->FindDParam(*b), std::vector<size_t>{1});
}

TEST(AutoTensor, JacobianRequestsThatNoSingleOperandAnswersFail) {
    Node a = leaf(Tensor::vector({1, 2}));
    Node twiceA = a + a;
    // The same node stands at both positions, so no single local derivative answers the request.
    // It throws and does not add the two up.
    EXPECT_THROW(twiceA->D2(*a), TensorError);
    EXPECT_EQ(twiceA->R(), Tensor::vector({2, 4}));  // the value was still brought up to date
    AutoTensor stranger(Tensor::vector({1, 2}));
    // The stranger holds the same numbers as a but is not an operand of the sum.
    EXPECT_THROW((a + leaf(Tensor::vector({0, 0})))->D2(stranger), TensorError);
}

TEST(AutoTensor, MismatchedShapesFailInTheTensorLibrary) {
    EXPECT_THROW((leaf(Tensor::vector({1, 2})) + leaf(Tensor::vector({1, 2, 3})))->R(), TensorError);
    EXPECT_THROW((leaf(Tensor({2, 3})) * leaf(Tensor({2, 3})))->R(), TensorError);
}

TEST(LinearAlgebra, DeterminantIsAbsoluteAndProductOfSingularValues) {
    Eigen::Matrix2d flip;
    flip << 0, 2, 3, 0;
    // The signed determinant is 0 * 0 - 2 * 3 = -6, and det returns its absolute value.
    EXPECT_NEAR(det(flip), 6, 1e-12);
    EXPECT_NEAR(det(Eigen::Matrix3d::Identity()), 1, 1e-12);
    EXPECT_NEAR(det(Eigen::Matrix2d::Zero()), 0, 1e-12);
    EXPECT_THROW(det(Eigen::MatrixXd(2, 3)), TensorError);
}

TEST(LinearAlgebra, KroneckerProductLayout) {
    Eigen::Matrix2d a;
    a << 1, 2, 3, 4;
    Eigen::Matrix3d b;
    b << 1, 0, 2, 0, 1, 0, 5, 0, 1;
    // Block (i, j) of the result is a(i, j) times b. For example k(3, 0) is a(1, 0) * b(0, 0) = 3.
    const Eigen::MatrixXd k = kron(a, b);
    ASSERT_EQ(k.rows(), 6);
    ASSERT_EQ(k.cols(), 6);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) EXPECT_EQ(k(3 * i + r, 3 * j + c), a(i, j) * b(r, c));
    EXPECT_EQ(kron(Eigen::MatrixXd::Ones(1, 1), b), Eigen::MatrixXd(b));
}

TEST(LinearAlgebra, LogDeterminantWithItsFallBack) {
    Eigen::Matrix2d spd;
    spd << 4, 1, 1, 3;
    // The determinant is 4 * 3 - 1 * 1 = 11.
    EXPECT_NEAR(logdet(spd), std::log(11.0), 1e-12);
    Eigen::Matrix2d indefinite;
    indefinite << 1, 2, 2, 1;  // eigenvalues 3 and -1
    // The determinant is -3, which has no real logarithm, so the result is that of its absolute
    // value.
    EXPECT_NEAR(logdet(indefinite), std::log(3.0), 1e-12);
    // Compared exactly, because the difference of two infinities is not a number and EXPECT_NEAR
    // would fail.
    EXPECT_EQ(logdet(Eigen::Matrix2d::Zero()), -HUGE_VAL);
}

}  // namespace
