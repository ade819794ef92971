// The history as CSV text.
#include "history/history_file.h"

#include <chrono>
#include <cstdio>

namespace duzor {

std::string isoDateOfDraw(int index) {
    using namespace std::chrono;
    const sys_days first = year{1995} / February / 4;
    const year_month_day date{first + days{7 * (index / 2) + 4 * (index % 2)}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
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
