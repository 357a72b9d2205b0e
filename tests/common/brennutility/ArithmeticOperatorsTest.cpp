/*
 * Checks the values and Jacobians of operator nodes for products, powers, element selection and
 * chains of 4x4 transforms. Each test wraps tensors as leaves, builds an operator on them, reads
 * the value with R() and mostly asks for the Jacobian with D2(leaf). A Jacobian has one row per
 * element of the value and one column per element of the operand, both counted row by row. Small
 * cases are compared with numbers worked out by hand, the transform chain with central
 * differences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "TensorCheck.h"
#include "zarvoroot/common/script/brennutility/Multiply.h"
#include "zarvoroot/common/script/brennutility/PoseExp.h"
#include "zarvoroot/common/script/brennutility/Power.h"
#include "zarvoroot/common/script/brennutility/SubTensor.h"
#include "zarvoroot/common/script/brennutility/TransFormMat.h"
#include "zarvoroot/common/script/brennutility/sequencialdot.h"

using namespace zarvoroot::brennutility;
using namespace zarvoroot::brennutility::testing;

namespace {

// Builds the Jacobian of a selection: row r has its 1 in column c when output element r copies
// input element c.
Eigen::MatrixXd ones(std::initializer_list<std::pair<int, int>> at, int rows, int cols) {
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(rows, cols);
    for (auto [r, c] : at) m(r, c) = 1;
    return m;
}

TEST(Multiply, MatrixByVector) {
    Node m = leaf(Tensor::matrix({{1, 2, 3}, {4, 5, 6}}));
    Node v = leaf(Tensor::vector({1, 0, -1}));
    Node p = m * v;
    EXPECT_EQ(p->R(), Tensor::vector({-2, -2}));
    // Element i of the product uses only row i of the matrix, so the vector appears in columns 0
    // to 2 for the first row and 3 to 5 for the second.
    Eigen::MatrixXd byMatrix(2, 6);
    byMatrix << 1, 0, -1, 0, 0, 0, 0, 0, 0, 1, 0, -1;
    EXPECT_EQ(p->D2(*m).matrix(), byMatrix);
    EXPECT_EQ(p->D2(*v).matrix(), Eigen::MatrixXd(m->R().matrix()));
}

TEST(Multiply, ShapesOfProducts) {
    std::mt19937 rng(3);
    struct Shapes {
        Tensor::Shape a, b, value;
        Eigen::Index byA, byB;  // Jacobian rows are the value's elements
    };
    // Two vectors of length 3 give a scalar of shape {}, which still counts as one element, so
    // both Jacobians are 1 by 3. The 2x3 by 3x5 case has 10 rows, with 6 and 15 columns.
    for (const Shapes& s : {Shapes{{4, 4}, {4, 4}, {4, 4}, 16, 16}, Shapes{{3}, {3}, {}, 3, 3},
                            Shapes{{2, 3}, {3, 5}, {2, 5}, 6, 15}, Shapes{{3}, {3, 2}, {2}, 3, 6}}) {
        Node a = leaf(randomTensor(s.a, rng)), b = leaf(randomTensor(s.b, rng));
        Node p = a * b;
        EXPECT_EQ(p->R().shape(), s.value);
        const Eigen::MatrixXd ja = p->D2(*a).dense(1), jb = p->D2(*b).dense(1);
        EXPECT_EQ(ja.rows(), p->R().numel());
        EXPECT_EQ(ja.cols(), s.byA);
        EXPECT_EQ(jb.rows(), p->R().numel());
        EXPECT_EQ(jb.cols(), s.byB);
    }
}

TEST(Power, CubeOfAVectorAndTheUselessExponent) {
    Node x = leaf(Tensor::vector({1, -2}));
    Node cube = x ^ 3;
    EXPECT_EQ(cube->R(), Tensor::vector({1, -8}));
    // The derivative is 3x², so 1 gives 3 and -2 gives 12. For the square below it is 2x, which
    // keeps the sign: 2 and -4.
    EXPECT_EQ(cube->D2(*x).matrix(), Eigen::MatrixXd(Eigen::Vector2d(3, 12).asDiagonal()));
    EXPECT_EQ((x ^ 2)->D2(*x).matrix(), Eigen::MatrixXd(Eigen::Vector2d(2, -4).asDiagonal()));
    // Caught by hand because the message is compared as well as the type.
    try {
        (void)(x ^ 1);
        FAIL() << "the exponent 1 was taken";
    } catch (const TensorError& e) {
        EXPECT_STREQ(e.what(), "useless pow");
    }
}

TEST(PoseExp, ValueAndJacobians) {
    Node a = leaf(Tensor::matrix({{0, 1}}));
    Node b = leaf(Tensor::matrix({{2, 0}}));
    auto e = std::make_shared<PoseExp>(a, b);
    // The numbers fit exp(a * b) taken element by element. Both products are 0, so both values are
    // 1, the derivative by a is b, and the derivative by b is a.
    EXPECT_EQ(e->R(), Tensor::matrix({{1, 1}}));
    EXPECT_EQ(e->D2(*a).matrix(), Eigen::MatrixXd(Eigen::Vector2d(2, 0).asDiagonal()));
    EXPECT_EQ(e->D2(*b).matrix(), Eigen::MatrixXd(Eigen::Vector2d(0, 1).asDiagonal()));
}

TEST(SubTensor, SelectsRowsOrElements) {
    Node x = leaf(Tensor::matrix({{1, 2}, {3, 4}, {5, 6}}));
    // Rows come out in the order asked for, not in index order. Row 2 holds flat elements 4 and 5,
    // which is where the first two ones of the Jacobian stand.
    auto rows = std::make_shared<SubTensor>(SubTensor::Rows{2, 0}, x);
    EXPECT_EQ(rows->R(), Tensor::matrix({{5, 6}, {1, 2}}));
    EXPECT_EQ(rows->D2(*x).matrix(), ones({{0, 4}, {1, 5}, {2, 0}, {3, 1}}, 4, 6));

    // Each pair is row and column: (1, 0) is flat element 1 * 2 + 0 = 2 and (0, 1) is element 1.
    // The result is a single row.
    auto elements = std::make_shared<SubTensor>(SubTensor::Elements{{1, 0}, {0, 1}}, x);
    EXPECT_EQ(elements->R(), Tensor::matrix({{3, 2}}));
    EXPECT_EQ(elements->D2(*x).matrix(), ones({{0, 2}, {1, 1}}, 2, 6));

    EXPECT_THROW(std::make_shared<SubTensor>(SubTensor::Rows{3}, x)->R(), TensorError);
    // A negative index is an error and does not count from the end.
    EXPECT_THROW(std::make_shared<SubTensor>(SubTensor::Elements{{0, -1}}, x)->R(), TensorError);
}

Tensor transform(std::mt19937& rng) {
    const Tensor r = randomTensor({3}, rng), p = randomTensor({3}, rng);
    return Tensor::fromMatrix(TransFormMat::CaculateOne(r.flat(), p.flat()));
}

TEST(sequencialdot, ProductAppliesLaterFactorsFromTheLeft) {
    std::mt19937 rng(5);
    Node m1 = leaf(transform(rng)), m2 = leaf(transform(rng)), m3 = leaf(transform(rng));
    sequencialdot chain({m1, m2, m3});
    // The list is in order of application: m1 acts first and so stands rightmost in the product.
    const Eigen::Matrix4d expected = m3->R().view(4, 4) * m2->R().view(4, 4) * m1->R().view(4, 4);
    EXPECT_TRUE(matricesNear(chain.R().view(4, 4), expected, 1e-12));

    sequencialdot single({m1});
    // A single factor is the product itself, so its derivative is the identity over the 16
    // entries. This operator gives its derivatives by position through PartialD, and D2 throws.
    EXPECT_EQ(single.PartialD(0), Eigen::MatrixXd::Identity(16, 16));
    EXPECT_THROW(single.PartialD(1), TensorError);
    EXPECT_THROW(single.D2(*m1), TensorError);
    EXPECT_THROW(sequencialdot::DOfMul(2, Eigen::Matrix4d::Identity(), Eigen::Matrix4d::Identity()),
                 TensorError);
}

TEST(sequencialdot, PartialDerivativesMatchCentralDifferences) {
    std::mt19937 rng(6);
    std::vector<Node> factors = {leaf(transform(rng)), leaf(transform(rng)), leaf(transform(rng))};
    // The three positions differ in kind: the first factor has the others on its left, the middle
    // one has neighbours on both sides, the last has them on its right.
    for (size_t i = 0; i < factors.size(); ++i) {
        auto chain = std::make_shared<sequencialdot>(factors);
        const Eigen::MatrixXd partial = chain->PartialD(i);
        EXPECT_TRUE(matricesNear(partial, centralDifferences(*chain, *factors[i]), 1e-6)) << "factor " << i;
    }
}

}  // namespace
