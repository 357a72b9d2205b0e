#pragma once
// The engine's tensor library: dense double-precision tensors of any number of dimensions, stored in
// row-major order (last index fastest), viewed as Eigen matrices where linear algebra is done, and
// serialised as JSON. Misuse (mismatched shapes, indices out of range, malformed input) raises
// TensorError.
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <nlohmann/json.hpp>

namespace engine {

class TensorError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using RowMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

class Tensor {
  public:
    using Index = Eigen::Index;
    using Shape = std::vector<Index>;

    // A tensor without dimensions holds one number, 0.
    Tensor() : data_(1, 0.0) {}
    // Zeros of the given shape.
    explicit Tensor(Shape shape);
    Tensor(Shape shape, std::vector<double> data);

    static Tensor scalar(double v) { return Tensor({}, {v}); }
    static Tensor vector(std::initializer_list<double> values);
    static Tensor matrix(std::initializer_list<std::initializer_list<double>> rows);
    static Tensor fromMatrix(const Eigen::Ref<const RowMatrix>& m);
    static Tensor fromVector(const Eigen::Ref<const Eigen::VectorXd>& v);
    // A nested list of numbers, one level per dimension; a plain number gives a tensor without dimensions.
    static Tensor fromNested(const nlohmann::ordered_json& value);

    const Shape& shape() const { return shape_; }
    Index dim() const { return static_cast<Index>(shape_.size()); }
    Index size(Index d) const;
    Index numel() const { return static_cast<Index>(data_.size()); }

    double* data() { return data_.data(); }
    const double* data() const { return data_.data(); }
    double operator[](Index i) const { return data_[static_cast<size_t>(i)]; }
    double& operator[](Index i) { return data_[static_cast<size_t>(i)]; }
    // Element (i, j) of a two-dimensional tensor, checked.
    double at(Index i, Index j) const;
    double item() const;

    // The elements as one column.
    Eigen::Map<const Eigen::VectorXd> flat() const { return {data_.data(), numel()}; }
    Eigen::Map<Eigen::VectorXd> flat() { return {data_.data(), numel()}; }
    // The elements as a matrix of `rows` by `cols` (their product must be numel()).
    Eigen::Map<const RowMatrix> view(Index rows, Index cols) const;
    // A two-dimensional tensor as its matrix.
    Eigen::Map<const RowMatrix> matrix() const;

    // The same elements under another shape of as many elements.
    Tensor reshaped(Shape shape) const&;
    Tensor reshaped(Shape shape) &&;

    // Same shape and every element equal.
    bool operator==(const Tensor& other) const { return shape_ == other.shape_ && data_ == other.data_; }

    // "tensor(shape=[2, 3], data=[...])" with numbers in their shortest form.
    std::string text() const;
    static std::string shapeText(const Shape& shape);

    // {"shape": [...], "data": [...]}; fromJson checks both.
    nlohmann::ordered_json toJson() const;
    static Tensor fromJson(const nlohmann::ordered_json& value);
    static bool isTensorJson(const nlohmann::ordered_json& value);

  private:
    Shape shape_;
    std::vector<double> data_;
};

}  // namespace engine
