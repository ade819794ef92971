#pragma once
// Reading the date panel's calendar back from a RecordingSurface: the box and the day
// text of each of the 42 cells, found where the panel's layout puts them.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../support/drawing_print.h"
#include "surface/recording_surface.h"

namespace duzor {

// Cell (r, q), row r 1..6 from the top, column q 1..7 from Sunday: its box corners and
// where its day text starts.
struct CalendarCellRow {
    const char* name;
    Point boxFrom;
    Point boxTo;
    Point textAt;
};

// clang-format off
inline constexpr std::array<CalendarCellRow, 42> calendarCells{{
    {"r1 q1", {25, 91}, {54, 116}, {28, 96}},
    {"r1 q2", {65, 91}, {94, 116}, {68, 96}},
    {"r1 q3", {105, 91}, {134, 116}, {108, 96}},
    {"r1 q4", {145, 91}, {174, 116}, {148, 96}},
    {"r1 q5", {185, 91}, {214, 116}, {188, 96}},
    {"r1 q6", {225, 91}, {254, 116}, {228, 96}},
    {"r1 q7", {265, 91}, {294, 116}, {268, 96}},
    {"r2 q1", {25, 127}, {54, 152}, {28, 132}},
    {"r2 q2", {65, 127}, {94, 152}, {68, 132}},
    {"r2 q3", {105, 127}, {134, 152}, {108, 132}},
    {"r2 q4", {145, 127}, {174, 152}, {148, 132}},
    {"r2 q5", {185, 127}, {214, 152}, {188, 132}},
    {"r2 q6", {225, 127}, {254, 152}, {228, 132}},
    {"r2 q7", {265, 127}, {294, 152}, {268, 132}},
    {"r3 q1", {25, 163}, {54, 188}, {28, 168}},
    {"r3 q2", {65, 163}, {94, 188}, {68, 168}},
    {"r3 q3", {105, 163}, {134, 188}, {108, 168}},
    {"r3 q4", {145, 163}, {174, 188}, {148, 168}},
    {"r3 q5", {185, 163}, {214, 188}, {188, 168}},
    {"r3 q6", {225, 163}, {254, 188}, {228, 168}},
    {"r3 q7", {265, 163}, {294, 188}, {268, 168}},
    {"r4 q1", {25, 199}, {54, 224}, {28, 204}},
    {"r4 q2", {65, 199}, {94, 224}, {68, 204}},
    {"r4 q3", {105, 199}, {134, 224}, {108, 204}},
    {"r4 q4", {145, 199}, {174, 224}, {148, 204}},
    {"r4 q5", {185, 199}, {214, 224}, {188, 204}},
    {"r4 q6", {225, 199}, {254, 224}, {228, 204}},
    {"r4 q7", {265, 199}, {294, 224}, {268, 204}},
    {"r5 q1", {25, 235}, {54, 260}, {28, 240}},
    {"r5 q2", {65, 235}, {94, 260}, {68, 240}},
    {"r5 q3", {105, 235}, {134, 260}, {108, 240}},
    {"r5 q4", {145, 235}, {174, 260}, {148, 240}},
    {"r5 q5", {185, 235}, {214, 260}, {188, 240}},
    {"r5 q6", {225, 235}, {254, 260}, {228, 240}},
    {"r5 q7", {265, 235}, {294, 260}, {268, 240}},
    {"r6 q1", {25, 271}, {54, 296}, {28, 276}},
    {"r6 q2", {65, 271}, {94, 296}, {68, 276}},
    {"r6 q3", {105, 271}, {134, 296}, {108, 276}},
    {"r6 q4", {145, 271}, {174, 296}, {148, 276}},
    {"r6 q5", {185, 271}, {214, 296}, {188, 276}},
    {"r6 q6", {225, 271}, {254, 296}, {228, 276}},
    {"r6 q7", {265, 271}, {294, 296}, {268, 276}},
}};
// clang-format on

inline const CalendarCellRow& cellAt(int r, int q) {
    return calendarCells.at(static_cast<std::size_t>(7 * (r - 1) + q - 1));
}

/// The colours of the width-3 boxes drawn on the cell, in drawing order.
inline std::vector<Rgb> boxColoursOf(const RecordingSurface& surface, const CalendarCellRow& cell) {
    std::vector<Rgb> colours;
    for (const DrawOp& op : surface.opsOfKind(DrawOp::Kind::box)) {
        if (op.from == cell.boxFrom && op.to == cell.boxTo && op.pen.width == 3) {
            colours.push_back(op.pen.colour);
        }
    }
    return colours;
}

/// The names of the cells boxed in red; every cell must get exactly one box.
inline std::vector<std::string> redCells(const RecordingSurface& surface) {
    std::vector<std::string> red;
    for (const CalendarCellRow& cell : calendarCells) {
        const std::vector<Rgb> colours = boxColoursOf(surface, cell);
        EXPECT_EQ(colours.size(), 1U)
            << cell.name << ": boxes drawn at (" << cell.boxFrom.x << ", " << cell.boxFrom.y
            << ")-(" << cell.boxTo.x << ", " << cell.boxTo.y << ")";
        if (!colours.empty() && colours.back() == colour::red) {
            red.emplace_back(cell.name);
        }
    }
    return red;
}

}  // namespace duzor
