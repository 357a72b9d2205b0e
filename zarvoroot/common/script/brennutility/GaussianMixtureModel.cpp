/*
 * Loads a Gaussian mixture from a JSON table and scores points by their negative log cost. Load
 * checks the components and prepares for each a mean, a triangular factor of the inverse
 * covariance and a log constant, from which residual builds a row. MinAPriori picks the cheapest
 * component and returns a row whose squared norm is that cost; dx gives the row's Jacobian. Both
 * remember their last point in the cache, and a point scored before a successful Load is refused.
 */
#include "zarvoroot/common/script/brennutility/GaussianMixtureModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <Eigen/Cholesky>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::brennutility {

namespace {

using engine::Tensor;
using engine::TensorError;

// The reference leads into the table, which must outlive it.
const Json& list(const Json& table, const char* key) {
    const Json* v = json::find(table, key);
    if (!v || !v->is_array()) throw TensorError(std::string("the mixture has no list \"") + key + "\"");
    return *v;
}

// Logs the refusal of a component and fails.
[[noreturn]] void refuse(const std::string& why) {
    ERROR("mixture refused: " + why);
    throw TensorError("mixture refused: " + why);
}

// Exact equality without a tolerance; the sizes are compared first because Eigen does not allow ==
// between vectors of different length.
bool samePoint(const Eigen::RowVectorXd& cached, const Eigen::Ref<const Eigen::RowVectorXd>& x) {
    return cached.size() == x.size() && cached == x;
}

}  // namespace

void GaussianMixtureModel::Load(const std::string& tensorfile) {
    auto* world = engine::World::currentOrNull();
    std::optional<std::string> text = world ? world->files().read(tensorfile) : std::nullopt;
    if (!text) throw TensorError("the mixture file " + tensorfile + " cannot be read");
    std::optional<Json> table = json::parse(*text, tensorfile);
    if (!table || !table->is_object())
        throw TensorError("the mixture file " + tensorfile + " is not a table");

    const Json& weights = list(*table, "weights");
    const Json& covars = list(*table, "covars");
    const Json& meanList = list(*table, "means");
    const size_t count = weights.size();
    if (count == 0 || covars.size() != count || meanList.size() != count)
        throw TensorError("the mixture has " + std::to_string(count) + " weights, " +
                          std::to_string(covars.size()) + " covariances and " +
                          std::to_string(meanList.size()) + " means");

    // The first covariance sets the dimension that every mean and covariance is then held to.
    const Eigen::Index D = Tensor::fromJson(covars[0]).size(0);
    std::vector<Eigen::RowVectorXd> newMeans;
    std::vector<Eigen::MatrixXd> newLow;
    std::vector<double> logScales, logWeights;
    for (size_t i = 0; i < count; ++i) {
        const std::string which = "component " + std::to_string(i);
        if (!weights[i].is_number()) throw TensorError("the weight of " + which + " is not a number");
        const double w = weights[i].get<double>();
        // Written as a negation so that a weight that is not a number fails as well; the logarithm
        // taken below needs a positive one.
        if (!(w > 0) || !std::isfinite(w)) refuse("the weight of " + which + " is not above 0");
        const Tensor mean = Tensor::fromJson(meanList[i]);
        const Tensor covariance = Tensor::fromJson(covars[i]);
        if (mean.numel() != D || covariance.shape() != Tensor::Shape{D, D})
            throw TensorError("the mean or covariance of " + which + " is not of dimension " +
                              std::to_string(D));

        const Eigen::MatrixXd sigma = covariance.matrix();
        Eigen::LLT<Eigen::MatrixXd> factor(sigma);
        // The factorisation doubles as the test for positive definiteness.
        if (factor.info() != Eigen::Success || !sigma.allFinite())
            refuse("the covariance of " + which + " is not positive definite");
        const Eigen::MatrixXd inverse = factor.solve(Eigen::MatrixXd::Identity(D, D));
        Eigen::LLT<Eigen::MatrixXd> inverseFactor(inverse);
        if (inverseFactor.info() != Eigen::Success)
            refuse("the inverse covariance of " + which + " is not positive definite");

        newMeans.push_back(mean.flat().transpose());
        // With L·Lᵀ = Σ⁻¹, the squared norm of (x - mean)·L equals (x - mean)·Σ⁻¹·(x - mean)ᵀ.
        newLow.push_back(inverseFactor.matrixL());
        // log sqrt(det Σ) = Σ log diag(L of Σ).
        logScales.push_back(factor.matrixLLT().diagonal().array().log().sum());
        logWeights.push_back(std::log(w));
    }

    // Each constant is scaled by the smallest sqrt(det Σ) over its own, a ratio of at most 1.
    // Staying in logarithms avoids overflow and underflow of the determinants.
    const double logSmallest = *std::min_element(logScales.begin(), logScales.end());
    const double logNormal = 0.5 * static_cast<double>(D) * std::log(2 * std::numbers::pi);
    std::vector<double> newConsts;
    for (size_t i = 0; i < count; ++i) {
        // For D = 2, weights of 0.5 and log scales of 0 and 1, logNormal is about 1.838 and the
        // constants come to about -2.531 and -3.531.
        newConsts.push_back(logWeights[i] + logSmallest - logNormal - logScales[i]);
        // The residual row ends with sqrt(-log cᵢ): a constant above 1 (a weight above what the
        // normaliser allows) has no real root.
        if (!(newConsts.back() <= 0))
            refuse("the weight of component " + std::to_string(i) + " makes the logarithm of its constant " +
                   numberText(newConsts.back()) + ", above 0");
    }

    // The members change only after every component has passed, so a failed load leaves the
    // earlier mixture in place.
    means = std::move(newMeans);
    covrsinvlow = std::move(newLow);
    logconsts = std::move(newConsts);
    // Cached results belong to the previous mixture and would otherwise be returned for an equal
    // point.
    cache = Cache{};
}

void GaussianMixtureModel::requirePoint(const Eigen::Ref<const Eigen::RowVectorXd>& x) const {
    // Checked first, so that an unloaded mixture is reported as such and not as a wrong dimension.
    if (n() == 0) throw TensorError("the mixture is not loaded");
    if (x.size() != dimension())
        throw TensorError("a point of " + std::to_string(x.size()) + " elements for a mixture of dimension " +
                          std::to_string(dimension()));
    if (!x.allFinite()) throw TensorError("a point that is not finite numbers for a mixture");
}

Eigen::RowVectorXd GaussianMixtureModel::residual(Eigen::Index i,
                                                  const Eigen::Ref<const Eigen::RowVectorXd>& x) const {
    // The factor sqrt(0.5) makes the squared norm half the quadratic form of the Gaussian
    // exponent. In one dimension with variance 4 and a distance of 2, L is 0.5, the residual about
    // 0.707 and its square 0.5.
    return (x - means[static_cast<size_t>(i)]) * covrsinvlow[static_cast<size_t>(i)] * std::sqrt(0.5);
}

Eigen::RowVectorXd GaussianMixtureModel::MeanPose() const {
    Eigen::RowVectorXd sum = Eigen::RowVectorXd::Zero(dimension());
    for (Eigen::Index i = 0; i < n(); ++i)
        sum += std::exp(logconsts[static_cast<size_t>(i)]) * means[static_cast<size_t>(i)];
    return sum;
}

// Adds up the costs of all components, where MinAPriori takes the least one; nothing is cached
// here.
double GaussianMixtureModel::APriori(const Eigen::Ref<const Eigen::RowVectorXd>& x) const {
    requirePoint(x);
    double sum = 0;
    for (Eigen::Index i = 0; i < n(); ++i)
        sum += residual(i, x).squaredNorm() - logconsts[static_cast<size_t>(i)];
    return sum;
}

const GaussianMixtureModel::Minimum& GaussianMixtureModel::MinAPriori(
    const Eigen::Ref<const Eigen::RowVectorXd>& x) {
    // A hit needs no check, because a point is stored only after requirePoint has accepted it.
    if (cache.hasMinimum && samePoint(cache.x, x)) return cache.minimum;
    requirePoint(x);
    ++computed_;
    Minimum best;
    for (Eigen::Index i = 0; i < n(); ++i) {
        Eigen::RowVectorXd e = residual(i, x);
        const double cost = e.squaredNorm() - logconsts[static_cast<size_t>(i)];
        // The first component always sets the start value; on equal costs the lower index stays.
        if (i == 0 || cost < best.minprob) {
            best.maxindex = i;
            best.minprob = cost;
            best.minloglike = std::move(e);
        }
    }
    best.minloglike.conservativeResize(dimension() + 1);
    // The extra element turns the cost into a pure sum of squares: the squared norm of the whole
    // row equals minprob. Load refuses constants above 0 in the logarithm, so the root is real.
    best.minloglike(dimension()) = std::sqrt(-logconsts[static_cast<size_t>(best.maxindex)]);
    cache.x = x;
    cache.minimum = std::move(best);
    cache.hasMinimum = true;
    // The reference leads into the cache and its contents change with the next different point;
    // copy the result to keep it.
    return cache.minimum;
}

const Eigen::MatrixXd& GaussianMixtureModel::dx(const Eigen::Ref<const Eigen::RowVectorXd>& x) {
    // The Jacobian remembers its own point, because a MinAPriori call for another point moves
    // cache.x on without recomputing cache.j.
    if (cache.hasJacobian && samePoint(cache.dxAt, x)) return cache.j;
    const Eigen::Index k = MinAPriori(x).maxindex;
    const Eigen::Index D = dimension();
    // The last row stays zero, since the appended constant does not depend on x while the same
    // component is chosen.
    cache.j = Eigen::MatrixXd::Zero(D + 1, D);
    // The residual is the row (x - mean)·L·sqrt(0.5), so its derivative, with one row per residual
    // element, is the transposed factor.
    cache.j.topRows(D) = std::sqrt(0.5) * covrsinvlow[static_cast<size_t>(k)].transpose();
    cache.dxAt = x;
    cache.hasJacobian = true;
    return cache.j;
}

}  // namespace zarvoroot::brennutility
