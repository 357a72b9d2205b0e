#pragma once
// The one-euro filter of a tensor, element by element, each element with its own adaptive cutoff. Every
// sample has the shape of the starting value; the filter keeps tensors of its own and never writes into
// those handed to it.
#include <optional>

#include "platform/math/Tensor.h"

namespace zarvoroot::lowpassfilter {

class oneeurofilter_tensor {
  public:
    using Tensor = engine::Tensor;

    // A starting speed that is absent is zero; one that is given must have x0's shape.
    oneeurofilter_tensor(double t0, Tensor x0, std::optional<Tensor> dx0 = std::nullopt,
                         double min_cutoff = 1, double beta = 0, double d_cutoff = 1);

    // The filtered value of the sample x at time t, a new tensor of x's shape. A sample at or before the
    // last time, and one whose time or any element is not a finite number (with a warning), leaves the
    // filter as it was and gives the last value.
    Tensor filter(double t, const Tensor& x);

    static double smoothing_factor(double t_e, double cutoff);
    // r / (r + 1) with r = 2π·cutoff·t_e, for every cutoff.
    static Tensor smoothing_factor_tensor(double t_e, const Tensor& cutoff);
    static Tensor exponential_smoothing(double a, const Tensor& x, const Tensor& x_prev);
    // a·x + (1 - a)·x_prev element by element.
    static Tensor exponential_smoothing_tensor(const Tensor& a, const Tensor& x, const Tensor& x_prev);

    double min_cutoff;
    double beta;
    double d_cutoff;
    Tensor x_prev;
    Tensor dx_prev;
    double t_prev;
};

}  // namespace zarvoroot::lowpassfilter
