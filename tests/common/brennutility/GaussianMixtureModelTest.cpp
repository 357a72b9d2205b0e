/*
 * Takes Gaussian mixtures from JSON text through GMM_Json2Tensor into a GaussianMixtureModel and
 * checks the costs, least-squares rows and Jacobians that come back. Components become JSON in
 * source; the fixture's load writes that text into the test's World, converts it and loads the
 * result into the model. Expected numbers come from closed forms, from densities computed directly
 * out of the components, or from central differences. Refused input is checked through exceptions
 * or false returns, the log and the state left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include <Eigen/Cholesky>
#include <Eigen/LU>

#include "TensorCheck.h"
#include "platform/engine/World.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/brennutility/GaussianMixtureModel.h"
#include "zarvoroot/common/script/brennutility/MixGauss.h"
#include "zarvoroot/common/script/brennutility/utility.h"
#include "zarvoroot/common/script/zarvojson.h"

using namespace zarvoroot;
using namespace zarvoroot::brennutility;
using namespace zarvoroot::brennutility::testing;

namespace {

constexpr double pi = std::numbers::pi;

struct Component {
    Eigen::RowVectorXd mean;
    Eigen::MatrixXd covariance;
    double weight;
};

Json source(const std::vector<Component>& components) {
    Json j = {
        {"means", Json::array()}, {"covars", Json::array()}, {"weights", Json::array()}, {"note", "kept"}};
    for (const Component& c : components) {
        j["means"].push_back(std::vector<double>(c.mean.data(), c.mean.data() + c.mean.size()));
        Json rows = Json::array();
        for (Eigen::Index r = 0; r < c.covariance.rows(); ++r) {
            // Eigen matrices store columns first, so a row of the covariance isn't contiguous.
            // Copying it into a row vector makes the pointer range below valid.
            const Eigen::RowVectorXd row = c.covariance.row(r);
            rows.push_back(std::vector<double>(row.data(), row.data() + row.size()));
        }
        j["covars"].push_back(rows);
        j["weights"].push_back(c.weight);
    }
    return j;
}

class Mixture : public ::testing::Test {
  protected:
    // File numbering starts at 1 again in each test, so tests reuse names such as docs:gmm1.json
    // with other contents. Clearing on both sides keeps JSON cached by one test out of the next.
    void SetUp() override { zarvojson::clearCache(); }
    void TearDown() override { zarvojson::clearCache(); }

    // Writes the JSON source, converts it and loads the mixture file (docs:gmm<N>.tensor, N from 1).
    void load(const std::vector<Component>& components) {
        // The number goes up before anything can fail, so a refused mixture never shares a file
        // name with a later one. A failed ASSERT below returns from load only, not from the
        // calling test.
        const std::string name = "docs:gmm" + std::to_string(++loads);
        ASSERT_TRUE(world.files().write(name + ".json", json::dump(source(components))));
        ASSERT_TRUE(GMM_Json2Tensor(name + ".json", name + ".tensor"));
        model->Load(name + ".tensor");
    }
    std::vector<std::string> lines(engine::LogLevel level) {
        std::vector<std::string> out;
        for (const auto& l : world.log().lines())
            if (l.level == level) out.push_back(l.text);
        return out;
    }

    engine::World world;
    int loads = 0;
    std::shared_ptr<GaussianMixtureModel> model = std::make_shared<GaussianMixtureModel>();
};

// With identity covariance in two dimensions and weight 0.5, each coefficient c is 0.5 / (2π) = 1
// / (4π). A component's cost is thus log 4π, about 2.531, plus half the squared distance to its
// mean.
std::vector<Component> twoUnitComponents() {
    return {{Eigen::RowVector2d(0, 0), Eigen::Matrix2d::Identity(), 0.5},
            {Eigen::RowVector2d(2, 0), Eigen::Matrix2d::Identity(), 0.5}};
}

TEST_F(Mixture, TwoUnitComponents) {
    load(twoUnitComponents());
    ASSERT_EQ(model->n(), 2);
    const double log4pi = std::log(4 * pi);

    const auto& atFirst = model->MinAPriori(Eigen::RowVector2d(0, 0));
    EXPECT_EQ(atFirst.maxindex, 0);
    EXPECT_NEAR(atFirst.minprob, log4pi, 1e-12);
    // The row holds the whitened offset times sqrt(0.5), then sqrt(-log c), so its squares sum to
    // the cost.
    EXPECT_TRUE(matricesNear(atFirst.minloglike, Eigen::RowVector3d(0, 0, std::sqrt(log4pi)), 1e-12));

    // Halfway between the means both components cost 0.5 + log 4π; the tie goes to the lower
    // index.
    const auto& between = model->MinAPriori(Eigen::RowVector2d(1, 0));
    EXPECT_EQ(between.maxindex, 0);
    EXPECT_TRUE(
        matricesNear(between.minloglike, Eigen::RowVector3d(std::sqrt(0.5), 0, std::sqrt(log4pi)), 1e-12));

    // Means are weighted by the coefficients, not by the weights: 2 / (4π) = 1 / (2π), where
    // weights alone would give 1.
    EXPECT_TRUE(matricesNear(model->MeanPose(), Eigen::RowVector2d(1 / (2 * pi), 0), 1e-12));
    Eigen::MatrixXd j(3, 2);
    j << std::sqrt(0.5), 0, 0, std::sqrt(0.5), 0, 0;
    EXPECT_TRUE(matricesNear(model->dx(Eigen::RowVector2d(5, -3)), j, 1e-12));
    // APriori adds up the costs of both components: log 4π at the first mean, and 2 + log 4π for
    // the second, which is 2 away.
    EXPECT_NEAR(model->APriori(Eigen::RowVector2d(0, 0)), log4pi + 2 + log4pi, 1e-12);
}

// Scales sqrt(det) count relative to the smallest one in the mixture. That shifts the costs of all
// components by the same log, so the choice of component stays the same and the expected cost is
// the negative log of the weighted density minus log(smallestScale).
TEST_F(Mixture, CostPlusLogOfTheSmallestScaleIsMinusTheLogOfTheWeightedDensity) {
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<Component> components;
    for (double w : {0.2, 0.5, 0.3}) {
        Eigen::Matrix3d a;
        for (Eigen::Index i = 0; i < 9; ++i) a(i) = u(rng);
        components.push_back({Eigen::RowVector3d(u(rng), u(rng), u(rng)),
                              a * a.transpose() + 0.3 * Eigen::Matrix3d::Identity(), w});
    }
    load(components);
    double smallestScale = INFINITY;
    for (const auto& c : components)
        smallestScale = std::min(smallestScale, std::sqrt(c.covariance.determinant()));
    for (int trial = 0; trial < 5; ++trial) {
        const Eigen::RowVector3d x(u(rng), u(rng), u(rng));
        double smallestCost = INFINITY;
        for (const auto& c : components) {
            const Eigen::RowVector3d d = x - c.mean;
            const double density = std::exp(-0.5 * d * c.covariance.inverse() * d.transpose()) /
                                   (std::pow(2 * pi, 1.5) * std::sqrt(c.covariance.determinant()));
            smallestCost = std::min(smallestCost, -std::log(c.weight * density) - std::log(smallestScale));
        }
        const auto& m = model->MinAPriori(x);
        EXPECT_NEAR(m.minprob, smallestCost, 1e-9);
        EXPECT_NEAR(m.minloglike.squaredNorm(), m.minprob, 1e-9);
    }
}

TEST_F(Mixture, JsonRoundTripGivesTheSameMixture) {
    std::vector<Component> components = twoUnitComponents();
    components[1].covariance << 2, 0.5, 0.5, 1;
    load(components);
    for (size_t i = 0; i < components.size(); ++i) {
        EXPECT_EQ(model->means[i], components[i].mean);
        // The stored factor L belongs to the inverse covariance, so L times its transpose has to
        // be inverted to get the source matrix back.
        const Eigen::MatrixXd& L = model->covrsinvlow[i];
        EXPECT_TRUE(L.isLowerTriangular());
        EXPECT_TRUE(matricesNear((L * L.transpose()).inverse(), components[i].covariance, 1e-12));
    }
    const std::optional<std::string> text = world.files().read("docs:gmm1.tensor");
    ASSERT_TRUE(text);
    const Json file = *json::parse(*text);
    EXPECT_EQ(file["note"], "kept");
    EXPECT_EQ(Tensor::fromJson(file["means"][1]), Tensor::matrix({{2, 0}}));
    EXPECT_EQ(lines(engine::LogLevel::Info), (std::vector<std::string>{"[1, 2]", "[1, 2]", "finish"}));
}

TEST_F(Mixture, RepeatedPointsComeFromTheCache) {
    load(twoUnitComponents());
    // This vector is changed in place further down, so the cache has to notice new coordinates at
    // the same address. dx shares the cached minimum with MinAPriori.
    Eigen::RowVector2d x(0.3, 0.4);
    model->MinAPriori(x);
    model->MinAPriori(x);
    model->dx(x);
    EXPECT_EQ(model->minimumComputations(), 1u);
    x(1) = 0.5;
    model->MinAPriori(x);
    EXPECT_EQ(model->minimumComputations(), 2u);
}

TEST_F(Mixture, LargeMixtureDoesNotUnderflow) {
    const Eigen::Index D = 69;
    load({{Eigen::RowVectorXd::Zero(D), 1e-4 * Eigen::MatrixXd::Identity(D, D), 0.5},
          {Eigen::RowVectorXd::Ones(D), Eigen::MatrixXd::Identity(D, D), 0.5}});
    // For the narrow component the exponent is 0.5 · 69 · 0.81 · 1e4 = 279450, and exp(-279450) is
    // 0 in a double, so costs have to be compared as logs. The wide component wins with 0.345 plus
    // about 381.86.
    const auto& m = model->MinAPriori(Eigen::RowVectorXd::Constant(D, 0.9));
    EXPECT_EQ(m.maxindex, 1);
    EXPECT_TRUE(std::isfinite(m.minprob));
    // -log c of the wider component: (D/2)·log 2π + log 2 plus the difference of the log scales.
    const double expected = 0.5 * D * std::log(2 * pi) + std::log(2.0) + 0.5 * D * std::log(1e4);
    EXPECT_NEAR(m.minloglike(D) * m.minloglike(D), expected, 1e-9);
}

TEST_F(Mixture, RefusesBadComponentsAndKeepsTheLoadedMixture) {
    load(twoUnitComponents());
    auto refused = twoUnitComponents();
    refused[1].weight = 0;
    EXPECT_THROW(load(refused), TensorError);
    auto indefinite = twoUnitComponents();
    // Symmetric, but with eigenvalues 3 and -1, so it has no Cholesky factor.
    indefinite[0].covariance << 1, 2, 2, 1;
    EXPECT_THROW(load(indefinite), TensorError);
    // A weight above what the normaliser allows: c = 10/sqrt(2π) is above 1, and sqrt(-log c) not real.
    EXPECT_THROW(load({{Eigen::RowVectorXd::Zero(1), Eigen::MatrixXd::Identity(1, 1), 10}}), TensorError);
    EXPECT_EQ(lines(engine::LogLevel::Error).size(), 3u);
    EXPECT_NE(lines(engine::LogLevel::Error).back().find("above 0"), std::string::npos);
    // The refused loads must leave the model untouched: these are still the components of the
    // first load.
    ASSERT_EQ(model->n(), 2);
    EXPECT_EQ(model->means[1], Eigen::RowVector2d(2, 0));

    EXPECT_THROW(model->Load("docs:missing.tensor"), TensorError);
    ASSERT_TRUE(world.files().write("docs:bad.tensor",
                                    R"({"weights":[1],"covars":[{"shape":[2,2],"data":[1]}],"means":[1]})"));
    EXPECT_THROW(model->Load("docs:bad.tensor"), TensorError);
    EXPECT_THROW(model->MinAPriori(Eigen::RowVector3d(0, 0, 0)), TensorError);
}

TEST_F(Mixture, SourceThatCannotBeReadWritesNothing) {
    EXPECT_FALSE(GMM_Json2Tensor("docs:none.json", "docs:out.tensor"));
    EXPECT_FALSE(world.files().exists("docs:out.tensor"));
    EXPECT_EQ(lines(engine::LogLevel::Error).front().rfind("json file:docs:none.json not exist", 0), 0u);

    ASSERT_TRUE(
        world.files().write("docs:ragged.json", R"({"means":[[1,2]],"covars":[[[1,0],[0]]],"weights":[1]})"));
    EXPECT_FALSE(GMM_Json2Tensor("docs:ragged.json", "docs:out.tensor"));
    EXPECT_FALSE(world.files().exists("docs:out.tensor"));
}

// 23 joints of 3 coordinates flatten to 69, and the constant sqrt(-log c) adds the 70th residual.
// Central differences match the Jacobian only while the same component stays cheapest on both
// sides of the step. A pose of 22 joints has 66 coordinates and is refused.
TEST_F(Mixture, MixGaussOverAPoseOfTwentyThreeJoints) {
    std::mt19937 rng(29);
    std::vector<Component> components;
    for (double w : {0.6, 0.4}) {
        Eigen::MatrixXd a = Eigen::MatrixXd::Random(69, 69) * 0.1;
        components.push_back({Eigen::RowVectorXd::Random(69) * 0.2,
                              a * a.transpose() + 0.05 * Eigen::MatrixXd::Identity(69, 69), w});
    }
    load(components);
    Node pose = leaf(randomTensor({23, 3}, rng, -0.3, 0.3));
    auto prior = std::make_shared<MixGauss>(model, pose);
    EXPECT_EQ(prior->R().shape(), (Tensor::Shape{1, 70}));
    const Eigen::MatrixXd j = prior->D2(*pose).matrix();
    EXPECT_EQ(j.rows(), 70);
    EXPECT_EQ(j.cols(), 69);
    EXPECT_TRUE(matricesNear(j, centralDifferences(*prior, *pose), 1e-6));
    EXPECT_THROW(std::make_shared<MixGauss>(model, leaf(Tensor({22, 3})))->R(), TensorError);
}

}  // namespace
