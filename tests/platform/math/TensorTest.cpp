#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Tensor.h"

using engine::Tensor;
using engine::TensorError;
using Json = nlohmann::ordered_json;

namespace {

TEST(Tensor, RowMajorElementsAndViews) {
    const Tensor m = Tensor::matrix({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(m.shape(), (Tensor::Shape{2, 3}));
    EXPECT_EQ(m[4], 5);
    EXPECT_EQ(m.at(1, 0), 4);
    EXPECT_EQ(m.matrix()(0, 2), 3);
    EXPECT_EQ(m.view(3, 2)(1, 0), 3);
    EXPECT_EQ(m.reshaped({6}), Tensor::vector({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Tensor::scalar(2).item(), 2);
    EXPECT_EQ(Tensor().numel(), 1);
    EXPECT_EQ(m.text(), "tensor(shape=[2, 3], data=[1, 2, 3, 4, 5, 6])");
}

TEST(Tensor, MisuseFailsWithTensorErrors) {
    const Tensor m = Tensor::matrix({{1, 2}, {3, 4}});
    EXPECT_THROW(Tensor({2, 2}, {1, 2, 3}), TensorError);
    EXPECT_THROW(Tensor({-1}), TensorError);
    EXPECT_THROW(Tensor({1ll << 40, 1ll << 40}), TensorError);
    EXPECT_THROW(m.at(2, 0), TensorError);
    EXPECT_THROW(m.view(3, 1), TensorError);
    EXPECT_THROW(m.reshaped({3}), TensorError);
    EXPECT_THROW(m.item(), TensorError);
    EXPECT_THROW(Tensor::vector({1, 2}).matrix(), TensorError);
    EXPECT_THROW(Tensor::matrix({{1, 2}, {3}}), TensorError);
}

TEST(Tensor, NestedListsOfNumbers) {
    EXPECT_EQ(Tensor::fromNested(Json::parse("[[1,2],[3,4],[5,6]]")),
              Tensor::matrix({{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_EQ(Tensor::fromNested(Json::parse("[1,2]")), Tensor::vector({1, 2}));
    EXPECT_EQ(Tensor::fromNested(Json::parse("3.5")), Tensor::scalar(3.5));
    for (const char* bad : {"[[1,2],[3]]", "[[1,2],3]", "[1,\"x\"]", "[[1],[[2]]]", "{\"a\":1}"})
        EXPECT_THROW(Tensor::fromNested(Json::parse(bad)), TensorError) << bad;
}

TEST(Tensor, JsonRoundTripKeepsShapeAndEveryElement) {
    const Tensor t({2, 1, 2}, {1.5, -HUGE_VAL, HUGE_VAL, std::nan("")});
    const Json j = t.toJson();
    const Tensor back = Tensor::fromJson(Json::parse(j.dump()));
    EXPECT_EQ(back.shape(), t.shape());
    EXPECT_EQ(back[0], 1.5);
    EXPECT_EQ(back[1], -HUGE_VAL);
    EXPECT_EQ(back[2], HUGE_VAL);
    EXPECT_TRUE(std::isnan(back[3]));
    for (const char* bad : {R"({"shape":[2],"data":[1]})", R"({"shape":[-1],"data":[]})",
                            R"({"shape":[1.5],"data":[1]})", R"({"shape":[1],"data":[true]})",
                            R"({"shape":[1]})", R"([1,2])", R"({"shape":[4294967296,4294967296],"data":[]})"})
        EXPECT_THROW(Tensor::fromJson(Json::parse(bad)), TensorError) << bad;
}

}  // namespace
