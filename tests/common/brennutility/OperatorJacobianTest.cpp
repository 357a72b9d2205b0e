// Every operator's Jacobian, alone and chained, against central differences and Ceres' gradient checker
// on random inputs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TensorCheck.h"
#include "zarvoroot/common/script/brennutility/Add.h"
#include "zarvoroot/common/script/brennutility/CameraVeiwProj.h"
#include "zarvoroot/common/script/brennutility/Length.h"
#include "zarvoroot/common/script/brennutility/Multiply.h"
#include "zarvoroot/common/script/brennutility/PoseExp.h"
#include "zarvoroot/common/script/brennutility/Power.h"
#include "zarvoroot/common/script/brennutility/Robustifer.h"
#include "zarvoroot/common/script/brennutility/Rodrigues.h"
#include "zarvoroot/common/script/brennutility/SignedSqrt.h"
#include "zarvoroot/common/script/brennutility/SubTensor.h"
#include "zarvoroot/common/script/brennutility/Substract.h"
#include "zarvoroot/common/script/brennutility/ToPoseList.h"
#include "zarvoroot/common/script/brennutility/TransFormMat.h"
#include "zarvoroot/common/script/brennutility/zVariations.h"

using namespace zarvoroot::brennutility;
using namespace zarvoroot::brennutility::testing;

namespace {

// The leaves of a case and the node whose Jacobian by leaves[wrt] is checked.
struct Expression {
    // The nodes here are shared with root, so setting a leaf through V changes what root.R()
    // returns. A tensor that takes part in the expression but is left out of this list stays
    // constant.
    std::vector<Node> leaves;
    Node root;
};

struct Case {
    std::string name;
    // Called again in each trial with the same generator, so a case that draws from it gets new
    // numbers every time.
    std::function<Expression(std::mt19937&)> build;
    // Index into Expression::leaves, read with at(), so a value past the end throws. Cases with
    // one operand leave it out and get 0.
    size_t wrt = 0;
};

Tensor random(Tensor::Shape shape, std::mt19937& rng, double low = -1, double high = 1) {
    return randomTensor(std::move(shape), rng, low, high);
}

// Points in front of the camera.
Tensor pointsAhead(Eigen::Index n, std::mt19937& rng) {
    Tensor p = random({n, 3}, rng);
    // Index 3 * i + 2 is the last coordinate of row i. Taking 2 + |z| turns a drawn -0.4 into 2.4
    // and keeps the depths between 2 and 3, well away from zero.
    for (Eigen::Index i = 0; i < n; ++i) p[3 * i + 2] = 2 + std::abs(p[3 * i + 2]);
    return p;
}

// Local transforms of a small chain with rotations and offsets.
Tensor chainTransforms(Eigen::Index k, std::mt19937& rng) {
    Tensor out({k, 4, 4});
    for (Eigen::Index i = 0; i < k; ++i) {
        const Tensor r = random({3}, rng), p = random({3}, rng);
        // A 4x4 block takes 16 consecutive values, so block i begins at 16 * i. The map writes
        // straight into out, and its row-major layout has to match the tensor's element order.
        Eigen::Map<Eigen::Matrix<double, 4, 4, Eigen::RowMajor>>(out.data() + 16 * i) =
            TransFormMat::CaculateOne(r.flat(), p.flat());
    }
    return out;
}

// The same node goes into the list of leaves and into op. A second leaf with equal values would
// not do, because moving it would leave the result of op unchanged.
Expression unary(Tensor x, const std::function<Node(Node)>& op) {
    Node a = leaf(std::move(x));
    return {{a}, op(a)};
}

// Both operands become leaves whichever one is checked, so two cases can build the same expression
// and differ in wrt alone.
Expression binary(Tensor x, Tensor y, const std::function<Node(Node, Node)>& op) {
    Node a = leaf(std::move(x)), b = leaf(std::move(y));
    return {{a, b}, op(a, b)};
}

// A case checks the Jacobian by a single operand, which is why many operators appear twice. The
// lambdas run later, inside the test body, so building this list draws no numbers.
std::vector<Case> cases() {
    return {
        {"AddFirst",
         [](auto& g) {
             // A 2x3 matrix plus a flat vector of 6: the operands agree in element count, not in
             // shape. C++ leaves open which of the two random calls draws first, so no check may
             // rely on particular values.
             return binary(random({2, 3}, g), random({6}, g), std::plus<Node>());
         },
         0},
        {"AddSecond",
         [](auto& g) {
             return binary(random({2, 3}, g), random({6}, g), std::plus<Node>());
         },
         1},
        {"SubstractFirst", [](auto& g) { return binary(random({4}, g), random({4}, g), std::minus<Node>()); },
         0},
        {"SubstractSecond",
         [](auto& g) { return binary(random({4}, g), random({4}, g), std::minus<Node>()); }, 1},
        {"MultiplyMatrixByMatrixLeft",
         [](auto& g) {
             // 2x3 times 3x4 gives 2x4, so the Jacobian by the left operand has 8 rows and 6
             // columns. With three different dimensions, mixed-up indices tend to show as a wrong
             // shape.
             return binary(random({2, 3}, g), random({3, 4}, g), std::multiplies<Node>());
         },
         0},
        {"MultiplyMatrixByMatrixRight",
         [](auto& g) {
             // By the right operand of the same product the Jacobian is 8 rows by 12 columns.
             return binary(random({2, 3}, g), random({3, 4}, g), std::multiplies<Node>());
         },
         1},
        {"MultiplySquareRight",
         [](auto& g) {
             // With equal dimensions a transposed block would still have the right shape, so here
             // the values alone have to reveal it.
             return binary(random({4, 4}, g), random({4, 4}, g), std::multiplies<Node>());
         },
         1},
        {"MultiplyMatrixByVectorLeft",
         [](auto& g) {
             // Two results by six matrix elements: result i depends on row i alone, so half of the
             // entries are zero.
             return binary(random({2, 3}, g), random({3}, g), std::multiplies<Node>());
         },
         0},
        {"MultiplyMatrixByVectorRight",
         [](auto& g) {
             return binary(random({2, 3}, g), random({3}, g), std::multiplies<Node>());
         },
         1},
        {"MultiplyDotProduct",
         [](auto& g) { return binary(random({3}, g), random({3}, g), std::multiplies<Node>()); }, 1},
        {"MultiplyNumberByMatrix",
         [](auto& g) {
             // The checked leaf is a single number, so the Jacobian is one column that holds the
             // matrix elements.
             return binary(Tensor::scalar(0.7), random({2, 2}, g), std::multiplies<Node>());
         },
         0},
        {"MultiplyMatrixByNumber",
         [](auto& g) {
             // Here the matrix is the checked leaf, so the Jacobian is 4x4 with -1.5 on its
             // diagonal.
             return binary(random({2, 2}, g), Tensor::scalar(-1.5), std::multiplies<Node>());
         },
         0},
        {"PowerSquare", [](auto& g) { return unary(random({5}, g), [](Node x) { return x ^ 2; }); }},
        {"PowerCube", [](auto& g) { return unary(random({5}, g), [](Node x) { return x ^ 3; }); }},
        {"PowerRoot", [](auto& g) { return unary(random({3}, g, 0.5, 2), [](Node x) { return x ^ 0.5; }); }},
        {"PoseExpFirst",
         [](auto& g) {
             return binary(random({1, 4}, g), random({1, 4}, g),
                           [](Node a, Node b) { return std::make_shared<PoseExp>(a, b); });
         },
         0},
        {"PoseExpSecond",
         [](auto& g) {
             return binary(random({1, 4}, g), random({1, 4}, g),
                           [](Node a, Node b) { return std::make_shared<PoseExp>(a, b); });
         },
         1},
        {"SubTensorRows",
         [](auto& g) {
             return unary(random({4, 3}, g), [](Node x) {
                 // Row 2 is picked twice and out of order, so the columns of that row have entries
                 // in two places of the result, and row 0 lands between them.
                 return std::make_shared<SubTensor>(SubTensor::Rows{2, 0, 2}, x);
             });
         }},
        {"SubTensorElements",
         [](auto& g) {
             return unary(random({4, 3}, g), [](Node x) {
                 // Row and column pairs: in a 4x3 tensor {3, 2} is flat element 11 and {0, 1} is
                 // flat element 1, again not in ascending order.
                 return std::make_shared<SubTensor>(SubTensor::Elements{{3, 2}, {0, 1}}, x);
             });
         }},
        {"CameraVeiwProj",
         [](auto& g) {
             return unary(pointsAhead(3, g),
                          [](Node p) { return std::make_shared<CameraVeiwProj>(500, 400, 320, 240, p); });
         }},
        {"Rodrigues",
         [](auto& g) {
             // Components within 1 keep the length of the vector below 1.74, far from a half turn,
             // which the next case covers.
             return unary(random({3}, g), [](Node r) { return std::make_shared<Rodrigues>(r); });
         }},
        {"RodriguesNearHalfTurn",
         [](auto&) {
             // The length is about 3.14002, some 0.0016 short of pi. The inputs are fixed, so the
             // generator is ignored and the three trials repeat the same check.
             return unary(Tensor::vector({0, 3.14, 0.01}),
                          [](Node r) { return std::make_shared<Rodrigues>(r); });
         }},
        {"TransFormMat",
         [](auto& g) {
             return binary(random({3, 3}, g), random({3, 3}, g),
                           [](Node r, Node p) { return std::make_shared<TransFormMat>(r, p); });
         },
         0},
        {"ToPoseList",
         [](auto& g) {
             return unary(chainTransforms(4, g), [](Node t) {
                 // Every entry is -1 or an earlier index, and 0 occurs twice, so the chain
                 // branches: 1 and 3 hang on 0, and 2 hangs on 1.
                 return std::make_shared<ToPoseList>(t, std::vector<int>{-1, 0, 1, 0});
             });
         }},
        {"Length",
         [](auto& g) {
             return unary(random({4, 3}, g), [](Node p) {
                 // Point 0 comes first in one pair and second in another, so derivatives for both
                 // ends of a pair reach its columns.
                 return std::make_shared<Length>(p, Length::Pairs{{0, 1}, {3, 1}, {2, 0}});
             });
         }},
        {"zVariations",
         [](auto& g) {
             // This operand is a leaf too, but it is not listed in the expression, so it is held
             // constant while p varies.
             Node previous = leaf(random({3, 3}, g));
             return unary(random({3, 3}, g),
                          [previous](Node p) { return std::make_shared<zVariations>(previous, p); });
         }},
        {"Robustifer",
         [](auto& g) {
             // Drawing from -3 to 3 gives inputs of both signs, smaller and larger in size than
             // the 1.5 passed to the operator.
             return unary(random({2, 3}, g, -3, 3),
                          [](Node x) { return std::make_shared<Robustifer>(1.5, x); });
         }},
        {"SignedSqrt",
         [](auto&) {
             // Fixed values of both signs, clear of zero: the slope of a square root grows without
             // bound there, and finite differences would not settle.
             return unary(Tensor::matrix({{-4, 0.5}, {2, -0.3}}),
                          [](Node x) { return std::make_shared<SignedSqrt>(x); });
         }},
        {"ChainedProjectionOfRotatedPoints",
         [](auto& g) {
             // Points rotated by a rotation vector and shifted, then projected: the camera fit's residual.
             Node r = leaf(random({3}, g, -0.5, 0.5));
             Node points = leaf(pointsAhead(3, g));
             Node ones = leaf(Tensor::matrix({{1}, {1}, {1}}));
             Node t = leaf(random({1, 3}, g));
             // Points are rows, so the rotation multiplies from the right. The 3x1 column of ones
             // times the 1x3 shift repeats the shift in three rows, one for each point.
             Node moved = (points * std::make_shared<Rodrigues>(r)) + (ones * t);
             Node proj = std::make_shared<CameraVeiwProj>(500, 400, 320, 240, moved);
             // Only r and t are offered as leaves; the points, the ones and the 3x2 targets stay
             // constant. With wrt 0 the derivative by r must pass through the product, the sum,
             // the projection and the robust cost.
             return Expression{{r, t},
                               std::make_shared<Robustifer>(40, proj - leaf(random({3, 2}, g, 200, 400)))};
         },
         0},
        {"ChainedBoneLengthsOfAPose",
         [](auto& g) {
             Node rotations = leaf(random({3, 3}, g));
             Node positions = leaf(random({3, 3}, g));
             // The local transforms are chained before lengths are taken, so a rotation near the
             // root can move the joints after it.
             Node pose = std::make_shared<ToPoseList>(std::make_shared<TransFormMat>(rotations, positions),
                                                      std::vector<int>{-1, 0, 1});
             return Expression{
                 {rotations, positions},
                 std::make_shared<SignedSqrt>(std::make_shared<Length>(pose, Length::Pairs{{0, 2}, {1, 2}}))};
         },
         0},
    };
}

class OperatorJacobian : public ::testing::TestWithParam<Case> {};

// Checks the analytic Jacobian from D2 against two independent numeric ones, which guards against
// an error in either numeric method.
TEST_P(OperatorJacobian, MatchesCentralDifferencesAndCeres) {
    // Each case starts from the same fixed seed, so a failure can be repeated and adding a case
    // leaves the inputs of the others alone.
    std::mt19937 rng(2024);
    for (int trial = 0; trial < 3; ++trial) {
        Expression e = GetParam().build(rng);
        // A reference into a node owned by e, which therefore has to live until the end of the
        // trial.
        AutoTensor& leafNode = *e.leaves.at(GetParam().wrt);
        const Eigen::Index n = leafNode.R().numel();
        // Taken before the leaf is moved and stored as a dense matrix of n columns, so the
        // perturbations below cannot alter it.
        const Eigen::MatrixXd analytic = e.root->D2(leafNode).dense(n);
        // Both numeric helpers put the leaf back, so the second check sees the same point as the
        // first.
        EXPECT_TRUE(matricesNear(analytic, centralDifferences(*e.root, leafNode), 1e-6)) << "trial " << trial;
        EXPECT_TRUE(matricesNear(analytic, ceresCheckedJacobian(*e.root, leafNode), 1e-6))
            << "trial " << trial;
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Operators, OperatorJacobian, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
