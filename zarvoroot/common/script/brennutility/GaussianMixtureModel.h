#pragma once
// A Gaussian-mixture prior over poses in the max-mixture form: at any point only the cheapest component
// counts. It answers that component's cost (its negative log density, shifted by one constant for all
// components), a residual row whose squared norm is that cost, and the row's Jacobian, each cached for the
// last point asked.
#include <cstddef>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "platform/math/Tensor.h"

namespace zarvoroot::brennutility {

class GaussianMixtureModel {
  public:
    struct Minimum {
        Eigen::Index maxindex = 0;      // the cheapest component
        double minprob = 0;             // its cost
        Eigen::RowVectorXd minloglike;  // its residual row: eₖ, then sqrt(-log cₖ)
    };

    // Reads the mixture file (a resource path) written by GMM_Json2Tensor. A file that cannot be read or
    // holds no valid mixture, a weight at or below 0, a covariance that is not positive definite or a
    // component whose constant is above 1 (its residual would end with the root of a negative number)
    // fails with TensorError (the last three also with an ERROR line) and leaves the model as it was.
    void Load(const std::string& tensorfile);

    Eigen::Index n() const { return static_cast<Eigen::Index>(means.size()); }
    Eigen::Index dimension() const { return n() ? means.front().size() : 0; }

    // Σ cᵢ·μᵢ.
    Eigen::RowVectorXd MeanPose() const;
    // The answers below fail with TensorError for a point of another dimension or one that is not
    // finite numbers.
    // Σ costᵢ(x).
    double APriori(const Eigen::Ref<const Eigen::RowVectorXd>& x) const;
    // The cheapest component at x (the lower index on equal costs).
    const Minimum& MinAPriori(const Eigen::Ref<const Eigen::RowVectorXd>& x);
    // The (D+1) by D Jacobian of MinAPriori(x)'s row by x, the component held fixed.
    const Eigen::MatrixXd& dx(const Eigen::Ref<const Eigen::RowVectorXd>& x);

    // Computations of MinAPriori that the cache did not answer.
    size_t minimumComputations() const { return computed_; }

    std::vector<Eigen::RowVectorXd> means;
    // Lower-triangular Lᵢ with Lᵢ·Lᵢᵀ = Σᵢ⁻¹.
    std::vector<Eigen::MatrixXd> covrsinvlow;
    // log cᵢ, with cᵢ = wᵢ·m / ((2π)^(D/2)·sqrt(det Σᵢ)) and m the smallest sqrt(det Σᵢ); kept as
    // logarithms, which large mixtures do not underflow.
    std::vector<double> logconsts;

  private:
    // eᵢ = (x - μᵢ)·Lᵢ·sqrt(0.5).
    Eigen::RowVectorXd residual(Eigen::Index i, const Eigen::Ref<const Eigen::RowVectorXd>& x) const;
    void requirePoint(const Eigen::Ref<const Eigen::RowVectorXd>& x) const;

    struct Cache {
        Eigen::RowVectorXd x;
        Minimum minimum;
        Eigen::RowVectorXd dxAt;
        Eigen::MatrixXd j;
        bool hasMinimum = false, hasJacobian = false;
    } cache;
    size_t computed_ = 0;
};

}  // namespace zarvoroot::brennutility
