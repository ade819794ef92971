#pragma once
// The number texts every screen writes: integers right-aligned in a width, reals in
// fixed point rounded half away from zero, texts padded with blanks in front.

#include <string>

namespace duzor {

/// The decimal text of `value` right-aligned in `width` characters (blanks in front);
/// longer when the digits need more.
std::string integerText(long long value, int width = 0);

/// `value` in fixed point with exactly `decimals` digits after the point, rounded half
/// away from zero, "0" before the point when |value| < 1, and a leading "-" for any
/// negative value, also when every rounded digit is zero ("-0.00").
std::string fixedText(double value, int decimals);

/// `text` with blanks put in front until it has at least `width` characters.
std::string padded(std::string text, int width);

}  // namespace duzor
