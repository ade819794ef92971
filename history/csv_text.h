#pragma once
// The pieces of reading CSV text that the history file, the draw import and the ticket
// register share: the byte order mark, lines with LF or CRLF ends, a line split into its
// fields, decimal fields that cannot overflow, the YYYY-MM-DD form, and a field quoted
// safely for a message.

#include <string>
#include <string_view>
#include <vector>

#include "history/fault.h"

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

/// How a line's fields may be quoted.
enum class Quotes {
    /// None: a quote is a character like any other (the history file).
    none,
    /// Blanks and tabs around a field are dropped, then one pair of quotes around what is
    /// left; a separator always ends a field (the import: ` "12" ` reads as 12).
    aroundTrimmed,
    /// A field that starts with a quote runs to its closing quote, separators included, a
    /// doubled quote inside standing for one; only the separator may follow the closing
    /// quote (the ticket register).
    escaped,
};

/// The fields of one line.
struct LineFields {
    std::vector<std::string> kept;  // the text of the first fields, quotes taken off
    int count = 0;                  // the fields the line has, kept or not
    /// The text of field `column` (1 for the first); empty past those kept.
    std::string_view operator[](int column) const {
        return column >= 1 && column <= static_cast<int>(kept.size())
                   ? std::string_view(kept[static_cast<std::size_t>(column - 1)])
                   : std::string_view();
    }
};

/// `line` split at `separator`, its quotes read as `quotes` says; the text of at most
/// `keep` fields is kept, so that a line of many separators costs no more than their
/// count. The fault, with the column of its field and no line, of a quote that
/// Quotes::escaped refuses: one that does not close, or a closing one followed by
/// anything but the separator. The other two never fail.
Read<LineFields> splitFields(std::string_view line, char separator, Quotes quotes, int keep);

/// A non-empty string of decimal digits, saturated at tooLarge; -1 when it is not one.
int unsignedValue(std::string_view field);

/// True for ten characters DDDD-DD-DD, D a digit.
bool isIsoDateForm(std::string_view field);

/// The field for a message: in double quotes, at most 24 characters (then "..."),
/// anything but printable ASCII shown as '?'.
std::string quoted(std::string_view field);

}  // namespace duzor::csv
