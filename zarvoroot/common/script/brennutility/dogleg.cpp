#include "zarvoroot/common/script/brennutility/dogleg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include <Eigen/Cholesky>
#include <Eigen/QR>

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::brennutility {

namespace {

// The blocks evaluated at a point and stacked in list order.
class StackedBlocks {
  public:
    StackedBlocks(const std::vector<ResidualBlock>& funcs, Tensor::Shape shape)
        : funcs_(funcs), shape_(std::move(shape)) {}

    Eigen::VectorXd residuals(const Eigen::VectorXd& point) const {
        const Tensor at = tensor(point);
        std::vector<Tensor> parts;
        Eigen::Index rows = 0;
        for (const ResidualBlock& b : funcs_) {
            parts.push_back(b.fx(at));
            rows += parts.back().numel();
        }
        Eigen::VectorXd r(rows);
        Eigen::Index row = 0;
        for (const Tensor& part : parts) {
            r.segment(row, part.numel()) = part.flat();
            row += part.numel();
        }
        return r;
    }

    Eigen::MatrixXd jacobian(const Eigen::VectorXd& point, Eigen::Index rows) const {
        const Tensor at = tensor(point);
        Eigen::MatrixXd j(rows, point.size());
        Eigen::Index row = 0;
        for (const ResidualBlock& b : funcs_) {
            const Eigen::MatrixXd part = b.dx(at);
            if (part.cols() != point.size() || row + part.rows() > rows)
                throw engine::TensorError("a residual block's Jacobian of " + std::to_string(part.rows()) +
                                          " by " + std::to_string(part.cols()) +
                                          " does not fit its residuals");
            j.middleRows(row, part.rows()) = part;
            row += part.rows();
        }
        if (row != rows) throw engine::TensorError("the Jacobians have fewer rows than the residuals");
        return j;
    }

    Tensor tensor(const Eigen::VectorXd& point) const {
        return Tensor(shape_, std::vector<double>(point.data(), point.data() + point.size()));
    }

  private:
    const std::vector<ResidualBlock>& funcs_;
    Tensor::Shape shape_;
};

constexpr double kLargestRadius = std::numeric_limits<double>::max();

// The Euclidean norm, scaled so that elements beyond the square root of the double range do not
// overflow it.
double length(const Eigen::VectorXd& v) {
    return v.stableNorm();
}

// (Σ |gᵢ|¹⁰)^(1/10), scaled by the largest element so the powers neither overflow nor vanish.
double norm10(const Eigen::VectorXd& g) {
    if (g.size() == 0) return 0;
    const double largest = g.cwiseAbs().maxCoeff();
    if (!(largest > 0)) return largest;
    return largest * std::pow((g.cwiseAbs() / largest).array().pow(10).sum(), 0.1);
}

// (|g|² / |j·g|²)·g, taken as a ratio of norms so that large gradients do not overflow it. There is no
// steepest-descent step (zero) for a zero gradient (rather than 0/0) or one that is not a finite number;
// the dog leg then runs along the Gauss-Newton step alone.
Eigen::VectorXd steepestDescent(const Eigen::MatrixXd& j, const Eigen::VectorXd& g) {
    const double curvature = length(j * g);
    if (!(curvature > 0)) return Eigen::VectorXd::Zero(g.size());
    const double scale = length(g) / curvature;
    Eigen::VectorXd d_sd = scale * scale * g;
    if (!d_sd.allFinite()) return Eigen::VectorXd::Zero(g.size());
    return d_sd;
}

// The solution of A·d = g; the minimum-norm least-squares one when A is singular. A system that is not
// finite has no solution, which the step-size stop then ends on.
Eigen::VectorXd gaussNewton(const Eigen::MatrixXd& A, const Eigen::VectorXd& g) {
    if (!A.allFinite() || !g.allFinite())
        return Eigen::VectorXd::Constant(g.size(), std::numeric_limits<double>::quiet_NaN());
    Eigen::LLT<Eigen::MatrixXd> llt(A);
    if (llt.info() == Eigen::Success) {
        Eigen::VectorXd d = llt.solve(g);
        if (d.allFinite()) return d;
    }
    return Eigen::CompleteOrthogonalDecomposition<Eigen::MatrixXd>(A).solve(g);
}

// The point where the segment from d_sd to d_gn leaves the trust region of radius delta.
Eigen::VectorXd blend(const Eigen::VectorXd& d_sd, const Eigen::VectorXd& d_gn, double delta) {
    const Eigen::VectorXd diff = d_gn - d_sd;
    const double sd2 = d_sd.squaredNorm();
    const double beta = (delta * delta - sd2) /
                        (d_sd.dot(diff) + std::sqrt(diff.squaredNorm() * delta * delta +
                                                    std::pow(d_gn.dot(d_sd), 2) - d_gn.squaredNorm() * sd2));
    return d_sd + beta * diff;
}

// The actual decrease of the squared norm over the one the linear model predicts; the actual decrease
// alone when it is none. A ratio that is not a number (residuals that are not numbers, or squared norms
// beyond the double range) comes out as -1: a rejection that shrinks the radius. A ratio of +∞ needs a
// trial whose squared norm is finite and smaller, so it stands: an improvement.
double gainRatio(const Eigen::VectorXd& r, const Eigen::VectorXd& r_trial, const Eigen::VectorXd& g,
                 const Eigen::MatrixXd& A, const Eigen::VectorXd& d_dl) {
    double rho = r.squaredNorm() - r_trial.squaredNorm();
    if (rho > 0) rho /= 2 * g.dot(d_dl) - d_dl.dot(A * d_dl);
    return std::isnan(rho) ? -1 : rho;
}

// A radius within the double range: an infinite one would never shrink. One that is not a number is
// none at all.
double finiteRadius(double delta) {
    if (std::isnan(delta)) return 0;
    return std::min(delta, kLargestRadius);
}

// The radius after a trial of ratio rho and a step of that length.
double nextRadius(double delta, double rho, double stepLength, const DoglegConfig& config) {
    if (rho > config.ub) return finiteRadius(std::max(delta, 2.5 * stepLength));
    if (rho < config.lb) return delta * 0.25;
    return delta;
}

std::string format(const char* pattern, double value) {
    char buf[160];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

std::string formatCount(const char* pattern, long long value) {
    char buf[160];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

// One call's working state and the steps of the method over it.
class DoglegRun {
  public:
    DoglegRun(const std::vector<ResidualBlock>& funcs, const Tensor& x, const DoglegConfig& config)
        : blocks_(funcs, x.shape()), config_(config), p_(x.flat()) {
        r_ = blocks_.residuals(p_);
        linearise();
    }

    DoglegSummary solve(Tensor& x) {
        while (message_.empty()) iterate();
        LOG(formatCount("total iterate %lld, message: ", iteration_) + message_);
        x = blocks_.tensor(p_);
        return {x, iteration_, fevals_, message_};
    }

  private:
    // The Jacobian, the normal matrix and the descent direction at the current point, whose residuals
    // are r_; one counted evaluation.
    void linearise() {
        j_ = blocks_.jacobian(p_, r_.size());
        ++fevals_;
        A_ = j_.transpose() * j_;
        g_ = -j_.transpose() * r_;
    }

    void iterate() {
        ++iteration_;
        search(steepestDescent(j_, g_));
        if (iteration_ >= config_.maxiter)
            stop(formatCount("stopping because max number of user-specified iterations (%lld) has been met",
                             config_.maxiter));
        else if (fevals_ >= config_.max_fevals)
            stop(formatCount("stopping because max number of user-specified func evals (%lld) has been met",
                             static_cast<long long>(config_.max_fevals)));
    }

    // Tries shorter and shorter steps until one improves, a stop, or the evaluations allowed are spent.
    // Every rejection quarters a finite radius, and a radius of 0 stops, so the search ends.
    void search(const Eigen::VectorXd& d_sd) {
        std::optional<Eigen::VectorXd> d_gn;
        for (;;) {
            const Eigen::VectorXd d_dl = formStep(d_sd, d_gn);
            if (stepIsSmall(d_dl)) return;
            const bool improved = tryStep(d_dl);
            radiusIsTooSmall();
            if (!message_.empty() || improved || fevals_ >= config_.max_fevals) return;
        }
    }

    // The dog-leg step inside the radius; the Gauss-Newton step is solved once per search, when needed.
    Eigen::VectorXd formStep(const Eigen::VectorXd& d_sd, std::optional<Eigen::VectorXd>& d_gn) {
        if (delta_ && length(d_sd) >= *delta_) return *delta_ / length(d_sd) * d_sd;
        if (!d_gn) d_gn = gaussNewton(A_, g_);
        if (!delta_) delta_ = finiteRadius(length(*d_gn));
        if (length(*d_gn) <= *delta_) return *d_gn;
        return blend(d_sd, *d_gn, *delta_);
    }

    // Written so that a step that is not a number stops here too, and a zero step stops whatever e_2.
    bool stepIsSmall(const Eigen::VectorXd& d_dl) {
        const double smallest = config_.e_2 * length(p_);
        if (length(d_dl) > std::max(smallest, 0.0)) return false;
        stop(format("stopping because of small step size (norm_dl < %.2f)", smallest));
        return true;
    }

    // Evaluates the trial point; takes it when it improves, and moves the radius by its ratio.
    bool tryStep(const Eigen::VectorXd& d_dl) {
        const Eigen::VectorXd trial = p_ + d_dl;
        const Eigen::VectorXd r_trial = blocks_.residuals(trial);
        const double rho = gainRatio(r_, r_trial, g_, A_, d_dl);
        const bool improved = rho > 0;
        if (improved) accept(trial, r_trial);
        delta_ = nextRadius(*delta_, rho, length(d_dl), config_);
        return improved;
    }

    void accept(const Eigen::VectorXd& trial, const Eigen::VectorXd& r_trial) {
        const double before = r_.squaredNorm();
        p_ = trial;
        if (config_.e_3 > 0 && (before - r_trial.squaredNorm()) / before < config_.e_3) {
            stop(format("stopping because improvement < %f", config_.e_3));
            return;
        }
        r_ = r_trial;
        linearise();
        if (norm10(g_) < config_.e_1) stop(format("stopping because norm(g, 10) < %.2e", config_.e_1));
    }

    // Also stops on a radius of 0, whatever e_2.
    void radiusIsTooSmall() {
        if (!(*delta_ > std::max(config_.e_2 * length(p_), 0.0)))
            stop("stopping because trust region is too small");
    }

    void stop(std::string why) {
        if (message_.empty()) message_ = std::move(why);
    }

    const StackedBlocks blocks_;
    const DoglegConfig& config_;
    Eigen::VectorXd p_, r_, g_;
    Eigen::MatrixXd j_, A_;
    std::optional<double> delta_;
    int fevals_ = 0;
    int iteration_ = 0;
    std::string message_;
};

}  // namespace

DoglegSummary dogleg(const std::vector<ResidualBlock>& funcs, Tensor& x) {
    DoglegConfig config;
    return dogleg(funcs, x, config);
}

DoglegSummary dogleg(const std::vector<ResidualBlock>& funcs, Tensor& x, DoglegConfig& config) {
    config.ub = 0.9;
    config.lb = 0.05;
    return DoglegRun(funcs, x, config).solve(x);
}

}  // namespace zarvoroot::brennutility
