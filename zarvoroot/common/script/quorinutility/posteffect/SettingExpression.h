#pragma once
// The arithmetic of the glyph effect's line settings: decimal numbers, the names `width`, `height` and
// `pixel`, + - * / % ^, unary minus and parentheses. ^ binds tightest and groups from the right, then
// unary minus, then * / % (the remainder floored, its sign following the divisor), then + -, both
// grouping from the left. Texts come from outside: they are read without unbounded recursion, and one
// that is too long, nests too deep or is not such an expression is refused with an ERROR line.
#include <cstddef>
#include <optional>
#include <string_view>

namespace zarvoroot::posteffect {

class SettingExpression {
  public:
    // The values of the names, in one axis's layout unit.
    struct Variables {
        double width = 1, height = 1, pixel = 1;
    };

    static constexpr size_t kMaxLength = 1024;
    // Nested parentheses, unary minus signs and powers together.
    static constexpr int kMaxDepth = 64;

    // The expression's value; nothing, with an ERROR line, when the text cannot be evaluated or gives
    // no finite number.
    static std::optional<double> Evaluate(std::string_view text, const Variables& variables);
};

}  // namespace zarvoroot::posteffect
