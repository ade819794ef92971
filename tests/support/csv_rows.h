#pragma once
// The rows of an exported CSV text for the tests of a screen's figures, and the shape that
// every such text has: a header naming each column once, then rows of its width.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace duzor {

using CsvRow = std::vector<std::string>;

/// The rows of a CSV text (no quoting: the export writes none), the header first.
inline std::vector<CsvRow> csvRows(const std::string& text) {
    std::vector<CsvRow> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        CsvRow row;
        const std::string line = text.substr(start, end - start);
        std::size_t from = 0;
        for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos;
             from = comma + 1) {
            row.push_back(line.substr(from, comma - from));
        }
        row.push_back(line.substr(from));
        rows.push_back(row);
    }
    EXPECT_EQ(start, text.size()) << "the text ends without '\\n'";
    return rows;
}

/// Checks that `text` is a header of distinct, non-empty column names, then rows of the
/// header's width; returns its rows, the header first.
inline std::vector<CsvRow> csvOfItsShape(const std::string& text) {
    const std::vector<CsvRow> rows = csvRows(text);
    EXPECT_FALSE(rows.empty());
    if (rows.empty()) {
        return rows;
    }
    const std::set<std::string> names(rows[0].begin(), rows[0].end());
    EXPECT_EQ(names.size(), rows[0].size()) << "column names repeat";
    EXPECT_FALSE(names.contains("")) << "a column without a name";
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].size(), rows[0].size()) << "row " << r;
    }
    return rows;
}

/// The figures of one screen: the header's first columns, and how many rows and columns.
struct CsvShape {
    std::string headerStart;
    std::size_t rows = 0;  // without the header
    std::size_t columns = 0;
};

/// Checks that `text` has that shape (and every text's shape); returns its rows.
inline std::vector<CsvRow> csvOfShape(const std::string& text, const CsvShape& shape) {
    EXPECT_EQ(text.rfind(shape.headerStart, 0), 0U) << text.substr(0, 80);
    std::vector<CsvRow> rows = csvOfItsShape(text);
    EXPECT_EQ(rows.size(), shape.rows + 1);
    if (!rows.empty()) {
        EXPECT_EQ(rows[0].size(), shape.columns);
    }
    return rows;
}

}  // namespace duzor
