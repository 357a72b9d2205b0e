#include "zarvoroot/common/script/math/lowpassfilter/oneeurofilter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::lowpassfilter {

namespace {
constexpr double kLargest = std::numeric_limits<double>::max();

// A speed kept within the double range, so that smoothing it with the next one stays a number.
double finiteSpeed(double v) {
    return std::clamp(v, -kLargest, kLargest);
}
}  // namespace

oneeurofilter::oneeurofilter(double t0, double x0, double dx0, double min_cutoff, double beta,
                             double d_cutoff)
    : min_cutoff(min_cutoff), beta(beta), d_cutoff(d_cutoff), x_prev(x0), dx_prev(dx0), t_prev(t0) {}

double oneeurofilter::smoothing_factor(double t_e, double cutoff) {
    const double r = 2 * std::numbers::pi * cutoff * t_e;
    // The limit for a cutoff or a step beyond the double range: the sample is followed.
    if (std::isinf(r)) return 1;
    return r / (r + 1);
}

double oneeurofilter::exponential_smoothing(double a, double x, double x_prev) {
    return a * x + (1 - a) * x_prev;
}

double oneeurofilter::filter(double t, double x) {
    if (!std::isfinite(t) || !std::isfinite(x)) {
        WARNING("oneeurofilter: a sample that is not a finite number is ignored");
        return x_prev;
    }
    const double t_e = t - t_prev;
    if (!(t_e > 0)) return x_prev;
    const double a_d = smoothing_factor(t_e, d_cutoff);
    const double dx = finiteSpeed((x - x_prev) / t_e);
    const double dx_hat = finiteSpeed(exponential_smoothing(a_d, dx, dx_prev));
    const double cutoff = min_cutoff + beta * std::abs(dx_hat);
    const double a = smoothing_factor(t_e, cutoff);
    // A blend of the two lies between them, whatever the rounding near the ends of the double range.
    const double x_hat =
        std::clamp(exponential_smoothing(a, x, x_prev), std::min(x, x_prev), std::max(x, x_prev));
    x_prev = x_hat;
    dx_prev = dx_hat;
    t_prev = t;
    return x_hat;
}

}  // namespace zarvoroot::lowpassfilter
