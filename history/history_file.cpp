// The history as CSV text.
#include "history/history_file.h"

#include <cstdio>

#include "history/draw_dates.h"

namespace duzor {

std::string isoDateOfDraw(int index) {
    const DrawDate date = dateOfDraw(index);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string historyToCsv(const DrawHistory& history) {
    std::string csv;
    const auto archive = history.drawArchive();
    csv.reserve(40 * (archive.size() + 1));
    csv += historyCsvHeader;
    csv += '\n';
    for (std::size_t i = 0; i < archive.size(); ++i) {
        csv += std::to_string(i);
        csv += ',';
        csv += isoDateOfDraw(static_cast<int>(i));
        for (const std::uint8_t n : archive[i].numbers) {
            csv += ',';
            csv += std::to_string(n);
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace duzor
