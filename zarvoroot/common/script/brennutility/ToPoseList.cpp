/*
 * Multiplies the local transforms along each joint's path to the root and reads the position from
 * the product. Caculate keeps one product node per joint in autoretlist, and Derivative takes its
 * partials from those nodes, so Caculate must have run first on the same values.
 */
#include "zarvoroot/common/script/brennutility/ToPoseList.h"

#include <string>

namespace zarvoroot::brennutility {

std::vector<int> ToPoseList::GetParentList(int j) const {
    const int k = static_cast<int>(parentpair.size());
    std::vector<int> chain;
    while (j >= 0) {
        if (j >= k) throw TensorError("joint " + std::to_string(j) + " of " + std::to_string(k));
        // A chain without repeats has at most k joints, so needing one more means a cycle. With
        // parents {1, 0}, joint 0 gives the chain 0, 1 and then asks for 0 again, which throws
        // instead of looping forever.
        if (static_cast<int>(chain.size()) == k) throw TensorError("the parents of the joints form a cycle");
        chain.push_back(j);
        j = parentpair[static_cast<size_t>(j)];
    }
    return chain;
}

Tensor ToPoseList::Caculate(const Values& values) {
    const Tensor& transforms = *values[0];
    const Eigen::Index k = static_cast<Eigen::Index>(parentpair.size());
    if (transforms.numel() != 16 * k)
        throw TensorError("transforms of shape " + Tensor::shapeText(transforms.shape()) + " for " +
                          std::to_string(k) + " joints");
    // Drops the nodes of the previous evaluation, so that index j in both lists stays joint j.
    autolist.clear();
    for (Eigen::Index i = 0; i < k; ++i)
        autolist.push_back(leaf(Tensor(
            {4, 4}, std::vector<double>(transforms.data() + 16 * i, transforms.data() + 16 * (i + 1)))));
    autoretlist.clear();
    Tensor out({k, 3});
    for (Eigen::Index j = 0; j < k; ++j) {
        std::vector<Node> factors;
        // Factors go in from the joint to the root; Derivative relies on this order when it uses a
        // chain position as the operand number.
        for (int q : GetParentList(static_cast<int>(j))) factors.push_back(autolist[static_cast<size_t>(q)]);
        autoretlist.push_back(std::make_shared<sequencialdot>(std::move(factors)));
        const Tensor& g = autoretlist.back()->R();
        for (int r = 0; r < 3; ++r) out[3 * j + r] = g[4 * r + 3];
    }
    return out;
}

Jacobian ToPoseList::Derivative(size_t operand, const Values&) {
    if (operand != 0) notDifferentiated("ToPoseList", operand);
    const Eigen::Index k = static_cast<Eigen::Index>(parentpair.size());
    // Only the translation entries (3, 7, 11 of the row-major product) of each chain reach the value.
    Eigen::MatrixXd j = Eigen::MatrixXd::Zero(3 * k, 16 * k);
    for (Eigen::Index i = 0; i < k; ++i) {
        const std::vector<int> chain = GetParentList(static_cast<int>(i));
        for (size_t pos = 0; pos < chain.size(); ++pos) {
            const Eigen::MatrixXd partial = autoretlist[static_cast<size_t>(i)]->PartialD(pos);
            // Joint chain[pos] owns the 16 columns from 16 * chain[pos]. If joint 2 has parent 1,
            // pos 1 fills rows 6 to 8 and columns 16 to 31; joints off the chain keep zeros.
            for (int r = 0; r < 3; ++r) j.block(3 * i + r, 16 * chain[pos], 1, 16) += partial.row(4 * r + 3);
        }
    }
    return j;
}

}  // namespace zarvoroot::brennutility
