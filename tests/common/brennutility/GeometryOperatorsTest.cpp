/*
 * Runs geometry operators over leaf nodes and compares the value from R() and the Jacobian from
 * D2(node) with numbers written out here. A Jacobian has one row per output entry and one column
 * per entry of the given node, both flattened row by row. Rotations are also compared with Ceres
 * and Eigen and turned back into vectors by Decompose. Parent lists or point pairs that don't fit
 * the input must raise TensorError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include <ceres/rotation.h>
#include <Eigen/Geometry>

#include "TensorCheck.h"
#include "zarvoroot/common/script/brennutility/CameraVeiwProj.h"
#include "zarvoroot/common/script/brennutility/Length.h"
#include "zarvoroot/common/script/brennutility/Rodrigues.h"
#include "zarvoroot/common/script/brennutility/RotationTerms.h"
#include "zarvoroot/common/script/brennutility/ToPoseList.h"
#include "zarvoroot/common/script/brennutility/TransFormMat.h"
#include "zarvoroot/common/script/brennutility/zVariations.h"

using namespace zarvoroot::brennutility;
using namespace zarvoroot::brennutility::testing;

namespace {

constexpr double pi = std::numbers::pi;

// The first point lands at u = 500 · 0.2 / 2 + 320 = 370 and v = 400 · (-0.1) / 2 + 240 = 220.
TEST(CameraVeiwProj, ProjectsOnePointAndGivesItsBlock) {
    Node points = leaf(Tensor::matrix({{0.2, -0.1, 2}, {1, 1, 4}}));
    auto proj = std::make_shared<CameraVeiwProj>(500, 400, 320, 240, points);
    const Tensor& uv = proj->R();
    ASSERT_EQ(uv.shape(), (Tensor::Shape{2, 2}));
    EXPECT_NEAR(uv.at(0, 0), 370, 1e-12);
    EXPECT_NEAR(uv.at(0, 1), 220, 1e-12);
    const Eigen::MatrixXd j = proj->D2(*points).matrix();
    ASSERT_EQ(j.rows(), 4);
    ASSERT_EQ(j.cols(), 6);
    // The last column is the derivative by depth: -500 · 0.2 / 2² = -25 and 400 · 0.1 / 2² = 10.
    // The blocks off the diagonal are zero since a pixel depends on its own point alone.
    Eigen::Matrix<double, 2, 3> block;
    block << 250, 0, -25, 0, 200, 10;
    EXPECT_TRUE(matricesNear(j.topLeftCorner(2, 3), block, 1e-12));
    EXPECT_TRUE(j.topRightCorner(2, 3).isZero());
    EXPECT_TRUE(j.bottomLeftCorner(2, 3).isZero());
}

TEST(Rodrigues, ZeroVectorQuarterTurnAndSuccessiveValues) {
    Node r = leaf(Tensor::vector({0, 0, 0}));
    auto rot = std::make_shared<Rodrigues>(r);
    EXPECT_EQ(rot->R(), Tensor::fromMatrix(Eigen::Matrix3d::Identity()));
    // At zero the derivative of the matrix is the cross-product matrix of each unit axis. Row 1 is
    // entry (0, 1), which changes as -z, hence 0, 0, -1.
    Eigen::MatrixXd e(9, 3);
    e << 0, 0, 0, 0, 0, -1, 0, 1, 0, 0, 0, 1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 1, 0, 0, 0, 0, 0;
    EXPECT_EQ(rot->D2(*r).matrix(), e);

    // The operator stays the same object while its leaf gets new values, so R() must not hand back
    // the matrix of the earlier vector.
    r->V(Tensor::vector({0, 0, pi / 2}));
    const Eigen::Vector3d turned = rot->R().view(3, 3) * Eigen::Vector3d(1, 0, 0);
    EXPECT_TRUE(matricesNear(turned, Eigen::Vector3d(0, 1, 0), 1e-12));
    r->V(Tensor::vector({pi, 0, 0}));
    EXPECT_TRUE(
        matricesNear(rot->R().view(3, 3), Eigen::Vector3d(1, -1, -1).asDiagonal().toDenseMatrix(), 1e-12));
}

// Rotation vectors at ordinary angles, near 0 and near a half turn.
std::vector<Eigen::Vector3d> rotationVectors() {
    // Close to a half turn the sine is tiny, about 1e-9 in the fourth case, so the antisymmetric
    // part of the matrix hardly tells the axis. At exactly π both signs of the axis describe the
    // same matrix.
    std::vector<Eigen::Vector3d> out = {{0.3, -0.5, 0.7},
                                        {1e-7, 2e-7, -1e-7},
                                        {1e-4, 0, 0},
                                        {0, 0, pi - 1e-9},
                                        Eigen::Vector3d(1, 2, 2).normalized() * (pi - 1e-5),
                                        {pi, 0, 0},
                                        Eigen::Vector3d(-1, 1, 0).normalized() * pi};
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-1, 1), angle(0, pi);
    for (int i = 0; i < 8; ++i)
        out.push_back(Eigen::Vector3d(u(rng), u(rng), u(rng)).normalized() * angle(rng));
    return out;
}

// Rotation vectors of one rotation: equal, or both half turns about opposite axes.
::testing::AssertionResult sameRotation(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
    // (π, 0, 0) and (-π, 0, 0) pass through the second condition. At π - 1e-5 the norm is too far
    // from π for it, so there the sign of the axis must match.
    if ((a - b).norm() < 1e-6 || (std::abs(a.norm() - pi) < 1e-6 && (a + b).norm() < 1e-6))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.transpose() << " and " << b.transpose();
}

TEST(Rodrigues, AgreesWithCeresAndEigenAndDecomposesBack) {
    for (const Eigen::Vector3d& v : rotationVectors()) {
        auto rot = std::make_shared<Rodrigues>(leaf(Tensor::fromVector(v)));
        const Eigen::Matrix3d R = rot->R().view(3, 3);
        Eigen::Matrix3d ceresR;
        // Eigen::Matrix3d stores columns first. Filled row by row it would hold the transpose,
        // which is the inverse rotation.
        ceres::AngleAxisToRotationMatrix(v.data(), ceres::ColumnMajorAdapter3x3(ceresR.data()));
        const Eigen::Matrix3d eigenR = v.norm() > 0
                                           ? Eigen::AngleAxisd(v.norm(), v.normalized()).toRotationMatrix()
                                           : Eigen::Matrix3d::Identity();
        // Below the small-angle threshold the matrix is the identity, off by at most the angle.
        const double tolerance = v.norm() <= RotationTerms::EPSILON ? RotationTerms::EPSILON : 1e-9;
        EXPECT_TRUE(matricesNear(R, ceresR, tolerance)) << v.transpose();
        EXPECT_TRUE(matricesNear(R, eigenR, tolerance)) << v.transpose();

        const Eigen::Vector3d back = Rodrigues::Decompose(R);
        EXPECT_TRUE(back.allFinite()) << v.transpose();
        EXPECT_TRUE(sameRotation(back, v));
        Eigen::Vector3d ceresBack;
        ceres::RotationMatrixToAngleAxis(ceres::ColumnMajorAdapter3x3(R.data()), ceresBack.data());
        EXPECT_TRUE(sameRotation(back, ceresBack));
        EXPECT_TRUE(sameRotation(back, Eigen::AngleAxisd(R).angle() * Eigen::AngleAxisd(R).axis()));
    }
    EXPECT_EQ(Rodrigues::Decompose(Eigen::Matrix3d::Identity()), Eigen::Vector3d::Zero());
}

TEST(Rodrigues, DecomposeOfAnExactHalfTurnHasItsAxis) {
    // This matrix is symmetric, so differences of opposite entries are zero and the axis has to
    // come from the diagonal.
    const Eigen::Matrix3d halfTurnAboutY = Eigen::Vector3d(-1, 1, -1).asDiagonal();
    EXPECT_TRUE(sameRotation(Rodrigues::Decompose(halfTurnAboutY), Eigen::Vector3d(0, pi, 0)));
    // Rounding can push the cosine just below -1.
    Eigen::Matrix3d pushed = Eigen::Vector3d(1, -1, -1).asDiagonal();
    // The cosine, (trace - 1) / 2, is now about -1 - 1e-15, outside the domain of acos, which
    // returns NaN there.
    pushed(1, 1) = pushed(2, 2) = -1 - 1e-15;
    EXPECT_TRUE(sameRotation(Rodrigues::Decompose(pushed), Eigen::Vector3d(pi, 0, 0)));
}

TEST(TransFormMat, ZeroRotationWithAPosition) {
    Node rotations = leaf(Tensor::matrix({{0, 0, 0}}));
    Node positions = leaf(Tensor::matrix({{1, 2, 3}}));
    auto t = std::make_shared<TransFormMat>(rotations, positions);
    EXPECT_EQ(t->R().shape(), (Tensor::Shape{1, 4, 4}));
    Eigen::Matrix4d expected = Eigen::Matrix4d::Identity();
    expected.topRightCorner<3, 1>() = Eigen::Vector3d(1, 2, 3);
    EXPECT_EQ(Eigen::Matrix4d(t->R().view(4, 4)), expected);
    const Eigen::MatrixXd j = t->D2(*rotations).matrix();
    ASSERT_EQ(j.rows(), 16);
    ASSERT_EQ(j.cols(), 3);
    // Flattened row by row, 3, 7 and 11 are the translation column and 12 to 15 the constant
    // bottom row; neither depends on the rotation.
    for (int row : {3, 7, 11, 12, 13, 14, 15}) EXPECT_TRUE(j.row(row).isZero()) << row;
    EXPECT_THROW(t->D2(*positions), TensorError);
}

// Builds one 4 x 4 transform per offset, with zero rotation. Joint i starts at element 16 · i and
// is written row by row.
Tensor translations(std::initializer_list<Eigen::Vector3d> offsets) {
    Tensor out({static_cast<Eigen::Index>(offsets.size()), 4, 4});
    Eigen::Index i = 0;
    for (const auto& o : offsets)
        Eigen::Map<Eigen::Matrix<double, 4, 4, Eigen::RowMajor>>(out.data() + 16 * i++) =
            TransFormMat::CaculateOne(Eigen::Vector3d::Zero(), o);
    return out;
}

TEST(ToPoseList, ChainsTranslations) {
    Node local = leaf(translations({{1, 0, 0}, {0, 1, 0}}));
    // Parent -1 marks a root. Joint 1 hangs on joint 0, so its position is (1, 0, 0) + (0, 1, 0) =
    // (1, 1, 0), and its parent list starts with the joint itself.
    auto pose = std::make_shared<ToPoseList>(local, std::vector<int>{-1, 0});
    EXPECT_EQ(pose->R(), Tensor::matrix({{1, 0, 0}, {1, 1, 0}}));
    EXPECT_EQ(pose->GetParentList(1), (std::vector<int>{1, 0}));
    EXPECT_EQ(pose->D2(*local).matrix().rows(), 6);
    EXPECT_EQ(pose->D2(*local).matrix().cols(), 32);
}

TEST(ToPoseList, RefusesParentsOutsideTheJointsAndCycles) {
    Node local = leaf(translations({{1, 0, 0}, {0, 1, 0}}));
    // With two joints, parent 2 is out of range, {1, 0} makes each joint the other's ancestor, and
    // the last list is one parent short.
    EXPECT_THROW(std::make_shared<ToPoseList>(local, std::vector<int>{-1, 2})->R(), TensorError);
    EXPECT_THROW(std::make_shared<ToPoseList>(local, std::vector<int>{1, 0})->R(), TensorError);
    EXPECT_THROW(std::make_shared<ToPoseList>(local, std::vector<int>{-1})->R(), TensorError);
}

TEST(Length, DistanceAndItsRow) {
    Node points = leaf(Tensor::matrix({{0, 0, 0}, {3, 4, 0}}));
    auto len = std::make_shared<Length>(points, Length::Pairs{{0, 1}});
    EXPECT_EQ(len->R(), Tensor::vector({5}));
    Eigen::MatrixXd row(1, 6);
    // The row is the unit vector (3, 4, 0) / 5, negated for the pair's first point and as it is
    // for the second.
    row << -0.6, -0.8, 0, 0.6, 0.8, 0;
    EXPECT_TRUE(matricesNear(len->D2(*points).matrix(), row, 1e-12));
    EXPECT_THROW(std::make_shared<Length>(points, Length::Pairs{{0, 2}})->R(), TensorError);
}

TEST(zVariations, DepthDecreaseAgainstThePreviousPositions) {
    Node previous = leaf(Tensor::matrix({{0, 0, 2}, {0, 0, 3}}));
    Node current = leaf(Tensor::matrix({{5, 5, 1.5}, {1, 1, 3}}));
    auto z = std::make_shared<zVariations>(previous, current);
    // The previous positions are kept even when their node gets another value or goes away.
    previous->V(Tensor::matrix({{9, 9, 9}, {9, 9, 9}}));
    previous.reset();
    EXPECT_EQ(z->R(), Tensor::vector({0.5, 0}));
    Eigen::MatrixXd j = Eigen::MatrixXd::Zero(2, 6);
    // The value is previous z minus current z, 2 - 1.5 = 0.5, so only columns 2 and 5, the current
    // depths, hold a -1.
    j(0, 2) = j(1, 5) = -1;
    EXPECT_EQ(z->D2(*current).matrix(), j);
}

}  // namespace
