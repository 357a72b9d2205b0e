#pragma once
// The pinhole projection of N points (an N by 3 matrix, camera coordinates) to N image points (N by 2):
// u = fx·x/z + cx, v = fy·y/z + cy.
#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class CameraVeiwProj : public Operator {
  public:
    CameraVeiwProj(double fx, double fy, double cx, double cy, Node points);

    Tensor Proj(const Tensor& points3d);
    // 2N by 3N, one 2 by 3 block per point; of the last projected points when none are given.
    Eigen::MatrixXd DXYZ_Proj(const Tensor* points3d = nullptr) const;

    const double fx, fy, cx, cy;
    // The camera matrix transposed, for points in rows.
    const Eigen::Matrix3d intrinsicMat;

  protected:
    Tensor Caculate(const Values& values) override { return Proj(*values[0]); }
    Jacobian Derivative(size_t operand, const Values& values) override;

  private:
    Tensor input3d;
};

}  // namespace zarvoroot::brennutility
