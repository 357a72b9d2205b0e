/*
 * Evaluates a short arithmetic text in one pass, computing the value while reading and building no
 * tree. Evaluate checks the length, runs a Parser over the text and turns each failure into an
 * ERROR line and an empty result. Inside the parser every precedence level is a method that calls
 * the next tighter one, and all of them share the position, the depth and the first fault. After a
 * fault they hand back zeros, which Run discards.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/SettingExpression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::posteffect {

namespace {

// Recursive descent over the text; the first fault stops it and is kept as the reason.
class Parser {
  public:
    // Keeps a view and a reference, so the text and the variables must outlive the parser.
    Parser(std::string_view text, const SettingExpression::Variables& v) : text_(text), vars_(v) {}

    std::optional<double> Run() {
        double v = Sum();
        Skip();
        // A complete expression may be followed by leftovers, such as the 2 in "1 2" or a stray
        // closing parenthesis; they are refused here.
        if (!fault_ && pos_ < text_.size()) Fail("unexpected character");
        if (fault_) return std::nullopt;
        return v;
    }
    const char* fault() const { return fault_; }

  private:
    // Loops instead of recursing, which groups from the left: 8-3-2 is (8-3)-2 = 3. After a fault
    // Take fails, so the loop ends.
    double Sum() {
        double v = Product();
        for (;;) {
            if (Take('+'))
                v += Product();
            else if (Take('-'))
                v -= Product();
            else
                return v;
        }
    }
    double Product() {
        double v = Negation();
        for (;;) {
            if (Take('*')) {
                v *= Negation();
            } else if (Take('/')) {
                // A zero divisor is no fault here: it gives an infinity or NaN, which Evaluate
                // refuses if it reaches the result.
                v /= Negation();
            } else if (Take('%')) {
                const double d = Negation();
                // -7 % 3 is -7 - floor(-2.33) * 3 = -7 + 9 = 2, while 7 % -3 is -2.
                v = v - std::floor(v / d) * d;
            } else {
                return v;
            }
        }
    }
    // Unary minus, below ^: -2^2 is -(2^2). Every nesting (parentheses, unary minus, the exponent of
    // ^) passes here, so the depth is bounded here.
    double Negation() {
        if (!Enter()) return 0;
        const double v = Take('-') ? -Negation() : Power();
        --depth_;
        return v;
    }
    // ^ groups from the right, and its exponent may carry unary minus: 2^-1 is 0.5.
    double Power() {
        const double base = Primary();
        if (!Take('^')) return base;
        // 2^3^2 reads 3^2 first, through Negation and Power, and gives 2^9 = 512.
        return std::pow(base, Negation());
    }
    double Primary() {
        Skip();
        if (fault_) return 0;
        if (pos_ >= text_.size()) return Fail("expression ends early");
        const char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            const double v = Sum();
            // When Sum has already failed, Take fails as well, but Fail keeps the earlier reason.
            if (!Take(')')) return Fail("missing )");
            return v;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return Number();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return Name();
        return Fail("unexpected character");
    }
    double Number() {
        const size_t start = pos_;
        size_t digits = Digits();
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            digits += Digits();
        }
        // Digits may stand on either side of the point, so .5 and 5. pass while a lone point does
        // not.
        if (digits == 0) return Fail("malformed number");
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            if (Digits() == 0) return Fail("malformed number");
        }
        double v = 0;
        // The form was checked above, so a failure here means a value that a double cannot hold,
        // such as 1e999.
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, v);
        if (error != std::errc() || end != text_.data() + pos_) return Fail("number out of range");
        return v;
    }
    size_t Digits() {
        const size_t start = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        return pos_ - start;
    }
    double Name() {
        const size_t start = pos_;
        while (pos_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
            ++pos_;
        // The whole identifier is taken before comparing, so width2 is an unknown name and not
        // width followed by 2.
        const std::string_view name = text_.substr(start, pos_ - start);
        if (name == "width") return vars_.width;
        if (name == "height") return vars_.height;
        if (name == "pixel") return vars_.pixel;
        return Fail("unknown name");
    }

    void Skip() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    bool Take(char c) {
        if (fault_) return false;
        Skip();
        if (pos_ < text_.size() && text_[pos_] == c) return ++pos_, true;
        return false;
    }
    // Levels 0 to kMaxDepth pass. On refusal the count is taken back here, because Negation then
    // returns before its own decrement.
    bool Enter() {
        if (fault_) return false;
        if (++depth_ > SettingExpression::kMaxDepth) {
            --depth_;
            Fail("nests too deep");
            return false;
        }
        return true;
    }
    // Moving to the end of the text stops the scanning loops, and the 0 lets callers return the
    // failure as a value.
    double Fail(const char* why) {
        if (!fault_) fault_ = why;
        pos_ = text_.size();
        return 0;
    }

    std::string_view text_;
    const SettingExpression::Variables& vars_;
    size_t pos_ = 0;
    int depth_ = -1;  // the outermost term is level 0
    const char* fault_ = nullptr;
};

// Quotes at most 64 characters, which keeps the log line short however long the text is.
void refuse(std::string_view text, const char* why) {
    constexpr size_t shown = 64;
    std::string quoted(text.substr(0, shown));
    if (text.size() > shown) quoted += "...";
    ERROR("glyph setting expression refused (" + std::string(why) + "): " + quoted);
}

}  // namespace

std::optional<double> SettingExpression::Evaluate(std::string_view text, const Variables& variables) {
    if (text.size() > kMaxLength) {
        refuse(text, "too long");
        return std::nullopt;
    }
    Parser parser(text, variables);
    const std::optional<double> v = parser.Run();
    if (!v) {
        // Run returns nothing only after Fail, so the reason is not null here.
        refuse(text, parser.fault());
        return std::nullopt;
    }
    // Only the final value is tested; an overflow such as 10^400 ends here.
    if (!std::isfinite(*v)) {
        refuse(text, "no finite value");
        return std::nullopt;
    }
    return v;
}

}  // namespace zarvoroot::posteffect
