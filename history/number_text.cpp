// Number texts: integer widths, fixed-point reals, padding.
#include "history/number_text.h"

#include <cmath>

namespace duzor {

// Builds number texts from whole-number digits: integerText passes them to padded, which never
// shortens a text, and fixedText scales a real to an integer and splits that at the point.
std::string padded(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

std::string integerText(long long value, int width) {
    return padded(std::to_string(value), width);
}

std::string fixedText(double value, int decimals) {
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10.0;
    }
    // std::round rounds halves away from zero.
    const auto scaled = static_cast<long long>(std::round(std::fabs(value) * scale));
    // For -0.125 with 2 decimals, 12.5 rounds to 13, and 13 / 100 and 13 % 100 give "-0.13".
    const auto unit = static_cast<long long>(scale);
    std::string text = value < 0 ? "-" : "";
    text += std::to_string(scaled / unit);
    if (decimals > 0) {
        std::string fraction = std::to_string(scaled % unit);
        text += '.';
        // Restores zeros lost in the remainder: 3.05 leaves 5, written "05".
        text += std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

}  // namespace duzor
