/*
 * Pins the robust cost and the signed square root to values worked out by hand, together with
 * their slopes. The robust cost is tested through methods that take the input as an argument, and
 * then as a node whose Jacobian comes from D2. A separate test ties the combined root to the plain
 * cost by squaring it. Zero gets its own expectations, since the usual slope formula divides by
 * zero there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TensorCheck.h"
#include "zarvoroot/common/script/brennutility/Robustifer.h"
#include "zarvoroot/common/script/brennutility/SignedSqrt.h"

using namespace zarvoroot::brennutility;
using namespace zarvoroot::brennutility::testing;

namespace {

struct RobustCase {
    double x, value, slope, root, rootSlope;
};

TEST(Robustifer, ValuesAndSlopesWithUnitScale) {
    // The methods below get x as an argument, so the operand given here merely completes the node.
    const Robustifer rho(1, leaf(Tensor::vector({0})));
    const double h = std::sqrt(0.5);
    // The numbers fit x * |x| / (1 + x * x): for x = 2 that is 4 / 5 = 0.8. The slope of the root
    // is slope / (2 * |root|), here 0.16 / 1.789 = 0.0894. At x = 0 that would be 0 / 0, and the
    // expected limit is 1.
    for (const RobustCase& c : {RobustCase{1, 0.5, 0.5, h, 0.5 / (2 * h)},
                                RobustCase{-1, -0.5, 0.5, -h, 0.5 / (2 * h)}, RobustCase{0, 0, 0, 0, 1},
                                RobustCase{2, 0.8, 4.0 / 25, 2 / std::sqrt(5.0), 1 / std::pow(5.0, 1.5)}}) {
        const Tensor x = Tensor::vector({c.x});
        EXPECT_NEAR(rho.Robustify(x)[0], c.value, 1e-12) << c.x;
        EXPECT_NEAR(rho.PD_X_Robustify(x)(0), c.slope, 1e-12) << c.x;
        EXPECT_NEAR(rho.SignedSqrt_Robustify(x)[0], c.root, 1e-12) << c.x;
        EXPECT_NEAR(rho.PD_X_SignedSqrt_Robustify(x)(0), c.rootSlope, 1e-12) << c.x;
    }
    // By the same formula 10000 / 10001 is about 0.99990001: close to the bound of 1 without
    // reaching it.
    const double far = rho.Robustify(Tensor::vector({100}))[0];
    EXPECT_LT(far, 1);
    EXPECT_GT(far, 0.9999);
}

TEST(Robustifer, SquareOfTheSignedRootIsTheRobustValue) {
    const Robustifer rho(2.5, leaf(Tensor::vector({0})));
    const Tensor x = Tensor::vector({-7, -0.3, 0.01, 4});
    const Eigen::ArrayXd root = rho.SignedSqrt_Robustify(x).flat().array();
    // Multiplying by the absolute value keeps the sign, which a plain square would lose for -7 and
    // -0.3.
    EXPECT_TRUE(matricesNear((root * root.abs()).matrix(), rho.Robustify(x).flat(), 1e-12));
}

TEST(Robustifer, MatrixOperandGivesADiagonalJacobian) {
    Node x = leaf(Tensor::matrix({{1, -2}, {0, 3}}));
    auto rho = std::make_shared<Robustifer>(1, x);
    EXPECT_EQ(rho->R().shape(), (Tensor::Shape{2, 2}));
    // The operator works element by element, so four inputs give a 4x4 matrix with nothing off the
    // diagonal.
    const Eigen::MatrixXd j = rho->D2(*x).matrix();
    ASSERT_EQ(j.rows(), 4);
    EXPECT_TRUE(j.isDiagonal());
    EXPECT_NEAR(j(0, 0), 0.5, 1e-12);
}

TEST(SignedSqrt, ValuesAndSlopes) {
    Node v = leaf(Tensor::vector({-4, 0, 9}));
    auto root = std::make_shared<SignedSqrt>(v);
    EXPECT_EQ(root->R(), Tensor::vector({-2, 0, 3}));
    // The slopes are 1 / (2 * 2) and 1 / (2 * 3). At zero the expected slope is 0 in place of an
    // unbounded one, unlike the combined root of the robust cost, which gives 1 there.
    EXPECT_TRUE(matricesNear(root->D2(*v).matrix(),
                             Eigen::Vector3d(0.25, 0, 1.0 / 6).asDiagonal().toDenseMatrix(), 1e-12));

    Node m = leaf(Tensor::matrix({{1, 4}, {-9, 16}}));
    EXPECT_EQ(std::make_shared<SignedSqrt>(m)->D2(*m).matrix().rows(), 4);
}

}  // namespace
