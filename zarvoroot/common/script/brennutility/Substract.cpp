/*
 * Subtracts in flat element order, so a 2 by 3 minus a 6 by 1 is a 2 by 3. The derivative is
 * constant and needs no values.
 */
#include "zarvoroot/common/script/brennutility/Substract.h"

#include "zarvoroot/common/script/brennutility/elementwise.h"

namespace zarvoroot::brennutility {

Tensor Substract::Caculate(const Values& values) {
    return combined(*values[0], *values[1], "a difference",
                    [](const auto& a, const auto& b) { return a - b; });
}

Jacobian Substract::Derivative(size_t operand, const Values&) {
    if (operand > 1) notDifferentiated("Substract", operand);
    return operand == 0 ? 1.0 : -1.0;
}

}  // namespace zarvoroot::brennutility
