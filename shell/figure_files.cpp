// The CSV text of a screen's figures.
#include "shell/figure_files.h"

namespace duzor {

CsvText& CsvText::field(std::string_view value) {
    if (!rowStarted_) {
        rowStarted_ = true;
    } else {
        text_ += ',';
    }
    text_ += value;
    return *this;
}

CsvText& CsvText::field(long long value) {
    return field(std::to_string(value));
}

CsvText& CsvText::numberColumns(std::string_view prefix) {
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        field(std::string(prefix) + std::to_string(n));
    }
    return *this;
}

void CsvText::endRow() {
    text_ += '\n';
    rowStarted_ = false;
}

}  // namespace duzor
