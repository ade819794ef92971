// Exact amounts of money: reading and writing them.
#include "player/money.h"

#include <algorithm>

#include "history/csv_text.h"

namespace duzor {
namespace {

// Reads decimals into whole millionths and writes them back in integer arithmetic, so no amount
// picks up a binary fraction; amountValue alone leaves it. Digits are produced by hand, last one
// first, because std::to_string has no 128-bit overload; zero still gives "0", and the value must
// not be negative. amountText therefore takes the sign off first, and exactAmountText picks the
// number of decimals and leaves the writing to it.
std::string digitsOf(Micros value) {
    std::string text;
    do {
        text += static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value > 0);
    std::reverse(text.begin(), text.end());
    return text;
}

Micros powerOfTen(int exponent) {
    Micros power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

}  // namespace

std::optional<Micros> amountOfText(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // Without a point, point + 1 would wrap to 0 and the whole text would count as its own
    // fraction.
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const bool digitsOnly = std::all_of(whole.begin(), whole.end(), csv::isDigit) &&
                            std::all_of(fraction.begin(), fraction.end(), csv::isDigit);
    if (!digitsOnly || whole.empty() || (point != std::string_view::npos && fraction.empty()) ||
        whole.size() > static_cast<std::size_t>(amountWholeDigits) ||
        fraction.size() > static_cast<std::size_t>(amountDecimals)) {
        return std::nullopt;
    }
    Micros amount = 0;
    for (const char c : whole) {
        amount = amount * 10 + (c - '0');
    }
    Micros micros = 0;
    // Missing decimals count as zeros: "0.5" gives 5 and then five zeros, 500000.
    for (std::size_t i = 0; i < static_cast<std::size_t>(amountDecimals); ++i) {
        micros = micros * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    }
    return amount * microsPerUnit + micros;
}

std::string amountText(Micros amount, int decimals) {
    decimals = std::clamp(decimals, 0, amountDecimals);
    const bool negative = amount < 0;
    const Micros magnitude = negative ? -amount : amount;
    const Micros step = powerOfTen(amountDecimals - decimals);
    // 12.345 at two decimals: step is 10000, (12345000 + 5000) / 10000 = 1235, written "12.35".
    const Micros rounded = (magnitude + step / 2) / step;  // in units of 10^-decimals
    const Micros unit = powerOfTen(decimals);
    // The sign depends on the rounded value, so -0.001 at two decimals is "0.00", not "-0.00".
    std::string text = negative && rounded > 0 ? "-" : "";
    text += digitsOf(rounded / unit);
    if (decimals > 0) {
        const std::string fraction = digitsOf(rounded % unit);
        text += '.';
        // 12.05 leaves a remainder of 5, which needs one zero in front.
        text += std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

std::string exactAmountText(Micros amount, int minDecimals) {
    int decimals = amountDecimals;
    // 0.125 is 125000: it divides by 10, 100 and 1000 but not by 10000, so three decimals stay.
    while (decimals > minDecimals && amount % powerOfTen(amountDecimals - decimals + 1) == 0) {
        --decimals;
    }
    return amountText(amount, decimals);
}

double amountValue(Micros amount) {
    return static_cast<double>(amount) / static_cast<double>(microsPerUnit);
}

}  // namespace duzor
