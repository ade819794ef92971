#pragma once
// Amounts of money as the ticket register and the ledger keep them: exact millionths of
// the currency unit, read from a decimal with a point ("2", "0.50") and written with a
// fixed number of decimals rounded half away from zero.

#include <optional>
#include <string>
#include <string_view>

namespace duzor {

// Millionths of the currency unit. 128 bits: a stake times 38,760 lines (a system of 20) times
// every draw of the calendar cannot overflow it.
__extension__ typedef __int128 Micros;

inline constexpr Micros microsPerUnit = 1'000'000;
// The most digits an amount may have before and after its point.
inline constexpr int amountWholeDigits = 12;
inline constexpr int amountDecimals = 6;

/// Digits with an optional point and more digits ("2", "2.5", "0.125"): at most
/// amountWholeDigits before the point and amountDecimals after it. Nothing for anything
/// else (a sign, ".5", "5.", "1,5", "1e3", blanks).
std::optional<Micros> amountOfText(std::string_view text);

/// `amount` with exactly `decimals` (0..6) digits after the point, rounded half away from
/// zero, a "-" before a negative one: "12.50", "-0.01".
std::string amountText(Micros amount, int decimals);

/// `amount` with as few decimals as keep it exact, but at least `minDecimals`: the
/// register writes a stake of 0.125 as "0.125" and one of 2 as "2.00".
std::string exactAmountText(Micros amount, int minDecimals = 2);

/// The amount as a real (for expectations, which are reals anyway).
double amountValue(Micros amount);

}  // namespace duzor
