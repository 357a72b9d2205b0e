#include "zarvoroot/common/script/math/lowpassfilter/oneeurofilter.h"

#include <cmath>
#include <numbers>

namespace zarvoroot::lowpassfilter {

oneeurofilter::oneeurofilter(double t0, double x0, double dx0, double min_cutoff, double beta,
                             double d_cutoff)
    : min_cutoff(min_cutoff), beta(beta), d_cutoff(d_cutoff), x_prev(x0), dx_prev(dx0), t_prev(t0) {}

double oneeurofilter::smoothing_factor(double t_e, double cutoff) {
    const double r = 2 * std::numbers::pi * cutoff * t_e;
    return r / (r + 1);
}

double oneeurofilter::exponential_smoothing(double a, double x, double x_prev) {
    return a * x + (1 - a) * x_prev;
}

double oneeurofilter::filter(double t, double x) {
    const double t_e = t - t_prev;
    if (!(t_e > 0)) return x_prev;
    const double a_d = smoothing_factor(t_e, d_cutoff);
    const double dx = (x - x_prev) / t_e;
    const double dx_hat = exponential_smoothing(a_d, dx, dx_prev);
    const double cutoff = min_cutoff + beta * std::abs(dx_hat);
    const double a = smoothing_factor(t_e, cutoff);
    const double x_hat = exponential_smoothing(a, x, x_prev);
    x_prev = x_hat;
    dx_prev = dx_hat;
    t_prev = t;
    return x_hat;
}

}  // namespace zarvoroot::lowpassfilter
