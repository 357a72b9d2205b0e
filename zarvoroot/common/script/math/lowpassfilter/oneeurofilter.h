#pragma once
// The one-euro filter of one number: a first-order low pass whose cutoff frequency rises with the filtered
// speed of the signal, so a still signal is smoothed strongly and a fast one follows with little lag.
// Frequencies are in cycles per unit of time.
namespace zarvoroot::lowpassfilter {

class oneeurofilter {
  public:
    explicit oneeurofilter(double t0, double x0, double dx0 = 0, double min_cutoff = 1, double beta = 0,
                           double d_cutoff = 1);

    // The filtered value of the sample x at time t. A sample at or before the last time, and one whose
    // time or value is not a finite number (with a warning), leaves the filter as it was and gives the
    // last value.
    double filter(double t, double x);

    // r / (r + 1) with r = 2π·cutoff·t_e.
    static double smoothing_factor(double t_e, double cutoff);
    // a·x + (1 - a)·x_prev.
    static double exponential_smoothing(double a, double x, double x_prev);

    double min_cutoff;
    double beta;
    double d_cutoff;
    double x_prev;
    double dx_prev;
    double t_prev;
};

}  // namespace zarvoroot::lowpassfilter
