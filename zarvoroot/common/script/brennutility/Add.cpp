/*
 * Adds two operand tensors through combined; the Jacobian by either operand is the scalar 1, and a
 * higher operand index goes to notDifferentiated.
 */
#include "zarvoroot/common/script/brennutility/Add.h"

#include "zarvoroot/common/script/brennutility/elementwise.h"

namespace zarvoroot::brennutility {

Tensor Add::Caculate(const Values& values) {
    return combined(*values[0], *values[1], "a sum", [](const auto& a, const auto& b) { return a + b; });
}

Jacobian Add::Derivative(size_t operand, const Values&) {
    if (operand > 1) notDifferentiated("Add", operand);
    return 1.0;
}

}  // namespace zarvoroot::brennutility
