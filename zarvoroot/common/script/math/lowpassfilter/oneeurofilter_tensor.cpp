#include "zarvoroot/common/script/math/lowpassfilter/oneeurofilter_tensor.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "zarvoroot/common/script/utility.h"

#include "zarvoroot/common/script/math/lowpassfilter/oneeurofilter.h"

namespace zarvoroot::lowpassfilter {

namespace {
using Tensor = engine::Tensor;

void requireShape(const Tensor& t, const Tensor& like, const char* what) {
    if (t.shape() != like.shape())
        throw engine::TensorError(std::string(what) + " of shape " + Tensor::shapeText(t.shape()) +
                                  " for values of shape " + Tensor::shapeText(like.shape()));
}

constexpr double kLargest = std::numeric_limits<double>::max();

// r / (r + 1) for every r; 1 where r is beyond the double range, so the sample is followed there.
Eigen::ArrayXd factors(const Eigen::ArrayXd& r) {
    return r.isInf().select(1.0, r / (r + 1));
}

// Speeds kept within the double range, so that smoothing them with the next ones stays a number.
Eigen::ArrayXd finiteSpeeds(const Eigen::ArrayXd& v) {
    return v.max(-kLargest).min(kLargest);
}

Tensor withValues(const Tensor& like, const Eigen::ArrayXd& values) {
    Tensor out(like.shape());
    out.flat() = values.matrix();
    return out;
}
}  // namespace

oneeurofilter_tensor::oneeurofilter_tensor(double t0, Tensor x0, std::optional<Tensor> dx0, double min_cutoff,
                                           double beta, double d_cutoff)
    : min_cutoff(min_cutoff),
      beta(beta),
      d_cutoff(d_cutoff),
      x_prev(std::move(x0)),
      dx_prev(dx0 ? std::move(*dx0) : Tensor(x_prev.shape())),
      t_prev(t0) {
    requireShape(dx_prev, x_prev, "a starting speed");
}

double oneeurofilter_tensor::smoothing_factor(double t_e, double cutoff) {
    return oneeurofilter::smoothing_factor(t_e, cutoff);
}

Tensor oneeurofilter_tensor::smoothing_factor_tensor(double t_e, const Tensor& cutoff) {
    return withValues(cutoff, factors(2 * std::numbers::pi * t_e * cutoff.flat().array()));
}

Tensor oneeurofilter_tensor::exponential_smoothing(double a, const Tensor& x, const Tensor& x_prev) {
    requireShape(x, x_prev, "a sample");
    return withValues(x, a * x.flat().array() + (1 - a) * x_prev.flat().array());
}

Tensor oneeurofilter_tensor::exponential_smoothing_tensor(const Tensor& a, const Tensor& x,
                                                          const Tensor& x_prev) {
    requireShape(x, x_prev, "a sample");
    requireShape(a, x, "smoothing factors");
    const auto aa = a.flat().array();
    return withValues(x, aa * x.flat().array() + (1 - aa) * x_prev.flat().array());
}

Tensor oneeurofilter_tensor::filter(double t, const Tensor& x) {
    requireShape(x, x_prev, "a sample");
    if (!std::isfinite(t) || !x.flat().allFinite()) {
        WARNING("oneeurofilter_tensor: a sample that is not finite numbers is ignored");
        return x_prev;
    }
    const double t_e = t - t_prev;
    if (!(t_e > 0)) return x_prev;
    const auto xs = x.flat().array();
    const auto previous = x_prev.flat().array();
    // The steps of the number form, element by element, in one pass over the elements.
    const double a_d = smoothing_factor(t_e, d_cutoff);
    const Eigen::ArrayXd dx_hat =
        finiteSpeeds(a_d * finiteSpeeds((xs - previous) / t_e) + (1 - a_d) * dx_prev.flat().array());
    const Eigen::ArrayXd a = factors(2 * std::numbers::pi * t_e * (min_cutoff + beta * dx_hat.abs()));
    // A blend of the two lies between them, whatever the rounding near the ends of the double range.
    x_prev = withValues(x, (a * xs + (1 - a) * previous).max(xs.min(previous)).min(xs.max(previous)));
    dx_prev = withValues(x, dx_hat);
    t_prev = t;
    return x_prev;
}

}  // namespace zarvoroot::lowpassfilter
