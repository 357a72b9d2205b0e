#include "zarvoroot/common/script/brennutility/dogleg.h"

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

// (Σ |gᵢ|¹⁰)^(1/10), scaled by the largest element so the powers neither overflow nor vanish.
double norm10(const Eigen::VectorXd& g) {
    const double largest = g.cwiseAbs().maxCoeff();
    if (!(largest > 0)) return largest;
    return largest * std::pow((g.cwiseAbs() / largest).array().pow(10).sum(), 0.1);
}

// The solution of A·d = g; the minimum-norm least-squares one when A is singular.
Eigen::VectorXd gaussNewton(const Eigen::MatrixXd& A, const Eigen::VectorXd& g) {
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

}  // namespace

DoglegSummary dogleg(const std::vector<ResidualBlock>& funcs, Tensor& x) {
    DoglegConfig config;
    return dogleg(funcs, x, config);
}

DoglegSummary dogleg(const std::vector<ResidualBlock>& funcs, Tensor& x, DoglegConfig& config) {
    config.ub = 0.9;
    config.lb = 0.05;
    const StackedBlocks blocks(funcs, x.shape());

    Eigen::VectorXd p = x.flat();
    Eigen::VectorXd r = blocks.residuals(p);
    Eigen::MatrixXd j = blocks.jacobian(p, r.size());
    int fevals = 1;
    int iteration = 0;
    Eigen::MatrixXd A = j.transpose() * j;
    Eigen::VectorXd g = -j.transpose() * r;
    std::optional<double> delta;

    std::string message;
    auto stop = [&message](std::string why) {
        if (message.empty()) message = std::move(why);
    };

    while (message.empty()) {
        ++iteration;
        // A zero gradient makes no steepest-descent step (rather than 0/0).
        const double curvature = (j * g).squaredNorm();
        const Eigen::VectorXd d_sd = curvature > 0 ? Eigen::VectorXd(g.squaredNorm() / curvature * g)
                                                   : Eigen::VectorXd::Zero(g.size());
        std::optional<Eigen::VectorXd> d_gn;

        for (bool improved = false; !improved;) {
            Eigen::VectorXd d_dl;
            if (delta && d_sd.norm() >= *delta) {
                d_dl = *delta / d_sd.norm() * d_sd;
            } else {
                if (!d_gn) d_gn = gaussNewton(A, g);
                if (!delta || d_gn->norm() <= *delta) {
                    d_dl = *d_gn;
                    if (!delta) delta = d_gn->norm();
                } else {
                    d_dl = blend(d_sd, *d_gn, *delta);
                }
            }
            // Written so that a step that is not a number (from a Jacobian that is not) stops here too.
            const double smallest = config.e_2 * p.norm();
            if (!(d_dl.norm() > smallest)) {
                stop(format("stopping because of small step size (norm_dl < %.2f)", smallest));
                break;
            }

            const Eigen::VectorXd trial = p + d_dl;
            const Eigen::VectorXd r_trial = blocks.residuals(trial);
            const double before = r.squaredNorm();
            // A trial whose residuals are not all numbers is rejected like one that made things worse.
            double rho = r_trial.allFinite() ? before - r_trial.squaredNorm() : -1;
            if (rho > 0) rho /= 2 * g.dot(d_dl) - d_dl.dot(A * d_dl);

            if (rho > 0) {
                improved = true;
                p = trial;
                if (config.e_3 > 0 && (before - r_trial.squaredNorm()) / before < config.e_3) {
                    stop(format("stopping because improvement < %f", config.e_3));
                } else {
                    r = r_trial;
                    j = blocks.jacobian(p, r.size());
                    ++fevals;
                    A = j.transpose() * j;
                    g = -j.transpose() * r;
                    if (norm10(g) < config.e_1)
                        stop(format("stopping because norm(g, 10) < %.2e", config.e_1));
                }
            }

            if (rho > config.ub)
                delta = std::max(*delta, 2.5 * d_dl.norm());
            else if (rho < config.lb)
                *delta *= 0.25;
            if (!(*delta > config.e_2 * p.norm())) stop("stopping because trust region is too small");
            if (!message.empty() || fevals >= config.max_fevals) break;
        }

        if (iteration >= config.maxiter)
            stop(formatCount("stopping because max number of user-specified iterations (%lld) has been met",
                             config.maxiter));
        else if (fevals >= config.max_fevals)
            stop(formatCount("stopping because max number of user-specified func evals (%lld) has been met",
                             static_cast<long long>(config.max_fevals)));
    }

    LOG(formatCount("total iterate %lld, message: ", iteration) + message);
    x = blocks.tensor(p);
    return {x, iteration, fevals, message};
}

}  // namespace zarvoroot::brennutility
