// The shared pieces of reading CSV text.
#include "history/csv_text.h"

#include <algorithm>
#include <utility>

namespace duzor::csv {

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }
    return text;
}

// Cuts the first line off `text`, without its line end: "a\r\nb" gives "a" and leaves "b". Without
// a newline the rest is taken whole. Empty text gives an empty line too, so the caller has to test
// for the end itself.
std::string_view takeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

namespace {

std::string_view trimmedAndUnquoted(std::string_view field) {
    const std::size_t first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    field = field.substr(first, field.find_last_not_of(" \t") - first + 1);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
        field = field.substr(1, field.size() - 2);
    }
    return field;
}

std::string separatorName(char separator) {
    return separator == ','   ? "a comma"
           : separator == ';' ? "a semicolon"
                              : quoted({&separator, 1});
}

}  // namespace

Read<LineFields> splitFields(std::string_view line, char separator, Quotes quotes, int keep) {
    LineFields fields;
    fields.kept.reserve(static_cast<std::size_t>(keep));
    std::size_t at = 0;
    while (true) {
        const int column = fields.count + 1;
        std::string text;
        if (quotes == Quotes::escaped && at < line.size() && line[at] == '"') {
            ++at;
            while (true) {
                if (at >= line.size()) {
                    return faultAt(0, column, "a closing quote at the end of the field");
                }
                if (line[at] == '"') {
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        text += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                text += line[at++];
            }
            if (at < line.size() && line[at] != separator) {
                return faultAt(0, column, separatorName(separator) + " after the closing quote");
            }
        } else {
            const std::size_t end = std::min(line.find(separator, at), line.size());
            if (fields.count < keep) {
                const std::string_view field = line.substr(at, end - at);
                text = quotes == Quotes::aroundTrimmed ? trimmedAndUnquoted(field) : field;
            }
            at = end;
        }
        if (fields.count < keep) {
            fields.kept.push_back(std::move(text));
        }
        ++fields.count;
        if (at >= line.size()) {
            return fields;
        }
        ++at;  // the separator
    }
}

int unsignedValue(std::string_view field) {
    if (field.empty()) {
        return -1;
    }
    int value = 0;
    for (const char c : field) {
        if (!isDigit(c)) {
            return -1;
        }
        // Capping before the multiplication keeps long digit runs from overflowing, while later
        // characters are still checked.
        value = value >= tooLarge ? tooLarge : value * 10 + (c - '0');
    }
    return value;
}

// Checks the form only: 2023-13-45 passes.
bool isIsoDateForm(std::string_view field) {
    if (field.size() != 10 || field[4] != '-' || field[7] != '-') {
        return false;
    }
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!isDigit(field[i])) {
            return false;
        }
    }
    return true;
}

// Bytes outside printable ASCII become '?', and a field of 30 characters shows its first 24 and
// "...".
std::string quoted(std::string_view field) {
    constexpr std::size_t shown = 24;
    std::string text = "\"";
    for (const char c : field.substr(0, shown)) {
        text += c >= ' ' && c <= '~' ? c : '?';
    }
    text += field.size() > shown ? "...\"" : "\"";
    return text;
}

}  // namespace duzor::csv
