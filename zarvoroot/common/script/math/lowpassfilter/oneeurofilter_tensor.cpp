#include "zarvoroot/common/script/math/lowpassfilter/oneeurofilter_tensor.h"

#include <numbers>
#include <utility>

#include "zarvoroot/common/script/math/lowpassfilter/oneeurofilter.h"

namespace zarvoroot::lowpassfilter {

namespace {
using Tensor = engine::Tensor;

void requireShape(const Tensor& t, const Tensor& like, const char* what) {
    if (t.shape() != like.shape())
        throw engine::TensorError(std::string(what) + " of shape " + Tensor::shapeText(t.shape()) +
                                  " for values of shape " + Tensor::shapeText(like.shape()));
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
    const Eigen::ArrayXd r = 2 * std::numbers::pi * t_e * cutoff.flat().array();
    return withValues(cutoff, r / (r + 1));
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
    const double t_e = t - t_prev;
    if (!(t_e > 0)) return x_prev;
    const auto xs = x.flat().array();
    const auto previous = x_prev.flat().array();
    // The steps of the number form, element by element, in one pass over the elements.
    const double a_d = smoothing_factor(t_e, d_cutoff);
    const Eigen::ArrayXd dx_hat = a_d * (xs - previous) / t_e + (1 - a_d) * dx_prev.flat().array();
    const Eigen::ArrayXd r = 2 * std::numbers::pi * t_e * (min_cutoff + beta * dx_hat.abs());
    const Eigen::ArrayXd a = r / (r + 1);
    x_prev = withValues(x, a * xs + (1 - a) * previous);
    dx_prev = withValues(x, dx_hat);
    t_prev = t;
    return x_prev;
}

}  // namespace zarvoroot::lowpassfilter
