#pragma once
// The files of figures a screen exports (--export-stats): each a name and the function that
// writes its CSV text from the history, and the CSV text those functions build a field at
// a time. A screen lists its files beside its menu; its row in the screen table carries
// the list, and the export walks the rows.

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "history/draw_history.h"

namespace duzor {

/// One file of a screen's figures: "frequency-analyzer.csv" and the text it holds.
struct FigureFile {
    std::string_view name;
    std::string (*csv)(const DrawHistory& history) = nullptr;
};

/// One CSV text built a field at a time, fields separated by commas and never quoted;
/// every row ends with '\n'.
class CsvText {
  public:
    CsvText& field(std::string_view value);
    CsvText& field(long long value);
    /// `prefix` followed by each of 1..33: "with_1" .. "with_33".
    CsvText& numberColumns(std::string_view prefix);
    void endRow();
    std::string take() { return std::move(text_); }

  private:
    std::string text_;
    bool rowStarted_ = false;
};

}  // namespace duzor
