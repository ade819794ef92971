#pragma once
// The pieces of reading CSV text that the history file and the draw import share: the
// byte order mark, lines with LF or CRLF ends, decimal fields that cannot overflow, the
// YYYY-MM-DD form, and a field quoted safely for a message.

#include <string>
#include <string_view>

namespace duzor::csv {

// Any decimal value above every valid one reads as this, so no digit string overflows.
inline constexpr int tooLarge = 1'000'000;

inline constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// `text` without a leading UTF-8 byte order mark.
std::string_view withoutByteOrderMark(std::string_view text);

/// Takes the first line off `text` and returns it without its '\n' or "\r\n".
std::string_view takeLine(std::string_view& text);

/// A non-empty string of decimal digits, saturated at tooLarge; -1 when it is not one.
int unsignedValue(std::string_view field);

/// True for ten characters DDDD-DD-DD, D a digit.
bool isIsoDateForm(std::string_view field);

/// The field for a message: in double quotes, at most 24 characters (then "..."),
/// anything but printable ASCII shown as '?'.
std::string quoted(std::string_view field);

}  // namespace duzor::csv
