/*
 * Builds, checks, reshapes and prints dense tensors, kept as a shape plus one flat vector of
 * doubles in row-major order. The rule that ties the two together, that the product of the shape
 * equals the number of elements, is enforced by the two constructors that take a shape and by the
 * rvalue reshaped; the builders end in one of those constructors. Matrix views are Eigen maps over
 * the tensor's own storage, so nothing is copied and a view must not outlive its tensor. Tensors
 * go out as JSON through toJson and come back through fromJson, which checks the layout again.
 */
#include "platform/math/Tensor.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

namespace engine {

namespace {

// The product starts at 1, so an empty shape counts one element. The builtin stores the product in
// n and returns true when it does not fit in Index, so an impossible shape throws before the
// zero-filling constructor asks for memory.
Tensor::Index elementCount(const Tensor::Shape& shape) {
    Tensor::Index n = 1;
    for (Tensor::Index s : shape) {
        if (s < 0 || __builtin_mul_overflow(n, s, &n))
            throw TensorError("no tensor has the shape " + Tensor::shapeText(shape));
    }
    return n;
}

std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

}  // namespace

// shape_ is declared before data_, so it is already filled when elementCount reads it; the
// parameter has been moved from by then.
Tensor::Tensor(Shape shape)
    : shape_(std::move(shape)), data_(static_cast<size_t>(elementCount(shape_)), 0.0) {}

Tensor::Tensor(Shape shape, std::vector<double> data) : shape_(std::move(shape)), data_(std::move(data)) {
    if (static_cast<Index>(data_.size()) != elementCount(shape_))
        throw TensorError(std::to_string(data_.size()) + " numbers for shape " + shapeText(shape_));
}

Tensor Tensor::vector(std::initializer_list<double> values) {
    return Tensor({static_cast<Index>(values.size())}, std::vector<double>(values));
}

Tensor Tensor::matrix(std::initializer_list<std::initializer_list<double>> rows) {
    const Index r = static_cast<Index>(rows.size());
    const Index c = r ? static_cast<Index>(rows.begin()->size()) : 0;
    std::vector<double> data;
    data.reserve(static_cast<size_t>(r * c));
    for (const auto& row : rows) {
        if (static_cast<Index>(row.size()) != c) throw TensorError("rows of different lengths");
        data.insert(data.end(), row.begin(), row.end());
    }
    return Tensor({r, c}, std::move(data));
}

Tensor Tensor::fromMatrix(const Eigen::Ref<const RowMatrix>& m) {
    Tensor t({m.rows(), m.cols()});
    Eigen::Map<RowMatrix>(t.data(), m.rows(), m.cols()) = m;
    return t;
}

Tensor Tensor::fromVector(const Eigen::Ref<const Eigen::VectorXd>& v) {
    Tensor t({v.size()});
    t.flat() = v;
    return t;
}

Tensor Tensor::fromNested(const nlohmann::ordered_json& value) {
    if (value.is_number()) return scalar(value.get<double>());
    Shape shape;
    // The shape is read along the first item of each level: [[1, 2], [3, 4]] gives [2, 2]. An
    // empty list must stop the descent, since front() needs an element; [[], []] gives [2, 0].
    for (const auto* level = &value; level->is_array(); level = &level->front()) {
        shape.push_back(static_cast<Index>(level->size()));
        if (level->empty()) break;
    }
    std::vector<double> data;
    data.reserve(static_cast<size_t>(elementCount(shape)));
    // Compares the whole value with that first-item shape while collecting the numbers in
    // row-major order. [[1, 2], [3]] fails at depth 1, where a length of 2 is expected and 1 is
    // found. The std::function lets the lambda call itself.
    std::function<void(const nlohmann::ordered_json&, size_t)> walk = [&](const nlohmann::ordered_json& v,
                                                                          size_t depth) {
        if (depth == shape.size()) {
            if (!v.is_number()) throw TensorError("a nested list holds something that is not a number");
            data.push_back(v.get<double>());
            return;
        }
        if (!v.is_array() || static_cast<Index>(v.size()) != shape[depth])
            throw TensorError("a nested list of numbers is not rectangular");
        for (const auto& item : v) walk(item, depth + 1);
    };
    walk(value, 0);
    return Tensor(std::move(shape), std::move(data));
}

Tensor::Index Tensor::size(Index d) const {
    if (d < 0 || d >= dim()) throw TensorError("dimension " + std::to_string(d) + " of " + shapeText(shape_));
    return shape_[static_cast<size_t>(d)];
}

double Tensor::at(Index i, Index j) const {
    if (dim() != 2 || i < 0 || j < 0 || i >= shape_[0] || j >= shape_[1])
        throw TensorError("element (" + std::to_string(i) + ", " + std::to_string(j) + ") of " +
                          shapeText(shape_));
    // With shape [2, 3], element (1, 2) is at 1 * 3 + 2 = 5.
    return data_[static_cast<size_t>(i * shape_[1] + j)];
}

double Tensor::item() const {
    if (numel() != 1) throw TensorError("a number asked of a tensor of shape " + shapeText(shape_));
    return data_[0];
}

Eigen::Map<const RowMatrix> Tensor::view(Index rows, Index cols) const {
    // The signs are tested too because two negative sizes could multiply to the right count, as -2
    // by -3 does for six elements.
    if (rows < 0 || cols < 0 || rows * cols != numel())
        throw TensorError("a " + std::to_string(rows) + " by " + std::to_string(cols) + " view of " +
                          shapeText(shape_));
    return {data_.data(), rows, cols};
}

Eigen::Map<const RowMatrix> Tensor::matrix() const {
    if (dim() != 2) throw TensorError("a matrix asked of a tensor of shape " + shapeText(shape_));
    return view(shape_[0], shape_[1]);
}

Tensor Tensor::reshaped(Shape shape) const& {
    return Tensor(*this).reshaped(std::move(shape));
}

Tensor Tensor::reshaped(Shape shape) && {
    // Checked before shape_ is replaced, so a refused reshape leaves the tensor as it was.
    if (elementCount(shape) != numel())
        throw TensorError("cannot reshape " + shapeText(shape_) + " into " + shapeText(shape));
    shape_ = std::move(shape);
    return std::move(*this);
}

std::string Tensor::shapeText(const Shape& shape) {
    std::string out = "[";
    for (size_t i = 0; i < shape.size(); ++i) out += (i ? ", " : "") + std::to_string(shape[i]);
    return out + "]";
}

std::string Tensor::text() const {
    std::string out = "tensor(shape=" + shapeText(shape_) + ", data=[";
    for (size_t i = 0; i < data_.size(); ++i) out += (i ? ", " : "") + numberText(data_[i]);
    return out + "])";
}

nlohmann::ordered_json Tensor::toJson() const {
    nlohmann::ordered_json out;
    out["shape"] = shape_;
    // The reference points into out, whose ordered object keeps its members in a vector; a key
    // added after this one could move them and leave the reference dangling.
    auto& data = out["data"] = nlohmann::ordered_json::array();
    for (double v : data_) {
        // JSON has no infinities or NaN; they are written as texts and read back.
        if (std::isfinite(v))
            data.push_back(v);
        else
            data.push_back(std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf"));
    }
    return out;
}

bool Tensor::isTensorJson(const nlohmann::ordered_json& value) {
    return value.is_object() && value.size() == 2 && value.contains("shape") && value.contains("data");
}

Tensor Tensor::fromJson(const nlohmann::ordered_json& value) {
    if (!isTensorJson(value) || !value["shape"].is_array() || !value["data"].is_array())
        throw TensorError("not a serialised tensor");
    Shape shape;
    for (const auto& s : value["shape"]) {
        if (!s.is_number_integer() || s.get<int64_t>() < 0) throw TensorError("a tensor size is not a count");
        shape.push_back(s.get<Index>());
    }
    std::vector<double> data;
    data.reserve(value["data"].size());
    for (const auto& v : value["data"]) {
        if (v.is_number())
            data.push_back(v.get<double>());
        else if (v == "nan")
            data.push_back(std::nan(""));
        else if (v == "inf" || v == "-inf")
            data.push_back(v == "inf" ? HUGE_VAL : -HUGE_VAL);
        else
            throw TensorError("a tensor element is not a number");
    }
    // The constructor rejects a data list whose length does not match the shape.
    return Tensor(std::move(shape), std::move(data));
}

}  // namespace engine
