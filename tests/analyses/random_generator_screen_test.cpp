// The Random Numbers Generator screen: the set sorted at paint and drawn as dot-matrix digits.
#include "analyses/random_generator_screen.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "../support/fixtures.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// The glyphs as the layout shows them, rows top to bottom; "" for an empty place.
const std::array<std::string, 10> glyphs{
    "###,#.#,#.#,#.#,#.#,#.#,###", ".#.,.#.,.#.,.#.,.#.,.#.,.#.", "###,#.#,..#,.#.,#..,#..,###",
    "###,#.#,..#,.##,..#,#.#,###", "#..,#.#,#.#,###,..#,..#,..#", "###,#..,#..,###,..#,#.#,###",
    "###,#.#,#..,#..,###,#.#,###", "###,..#,..#,.#.,.#.,#..,#..", "###,#.#,###,.#.,###,#.#,###",
    "###,#.#,###,..#,..#,#.#,###"};

// Box k: its corners and colours, and the top-left corners of its tens and units places.
struct Box {
    const char* name;
    Point a;
    Point b;
    Rgb border;
    Rgb digit;
    Point tens;
    Point units;
};
// clang-format off
const std::array<Box, 6> boxes{{
    {"box 0", {8, 10}, {130, 180}, colour::yellow, colour::blue, {34, 28}, {77, 28}},
    {"box 1", {108, 208}, {230, 378}, colour::green, colour::orange, {134, 226}, {177, 226}},
    {"box 2", {208, 10}, {330, 180}, colour::cyan, colour::magenta, {234, 28}, {277, 28}},
    {"box 3", {308, 208}, {430, 378}, colour::magenta, colour::yellow, {334, 226}, {377, 226}},
    {"box 4", {408, 10}, {530, 180}, colour::red, colour::green, {434, 28}, {477, 28}},
    {"box 5", {508, 208}, {630, 378}, colour::blue, colour::red, {534, 226}, {577, 226}},
}};
// clang-format on

// Reads back the glyph drawn in box k at the place whose top-left corner is `place`: a
// cell of 10 by 20 pixels, 10 apart across and 19 down (a cell overlaps the one below by
// a row), is set when all ten of its columns are drawn in the digit colour as lines of 20
// pixels (a line stops short of its end point).
std::string glyphAt(const RecordingSurface& s, int k, Point place) {
    const Box& box = boxes[static_cast<std::size_t>(k)];
    std::set<std::tuple<int, int, int>> columns;  // x, top, bottom
    for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::line)) {
        if (op.pen == solidPen(1, box.digit)) {
            columns.insert({op.from.x, op.from.y, op.to.y});
        }
    }
    std::string glyph;
    bool any = false;
    for (int r = 0; r < 7; ++r) {
        const int top = place.y + 19 * r;
        for (int q = 0; q < 3; ++q) {
            const int x0 = place.x + 10 * q;
            bool set = true;
            for (int x = x0; x < x0 + 10; ++x) {
                set = set && columns.contains({x, top, top + 20});
            }
            glyph += set ? '#' : '.';
            any = any || set;
        }
        glyph += r < 6 ? "," : "";
    }
    return any ? glyph : "";
}

std::string tensOf(const RecordingSurface& s, int k) {
    return glyphAt(s, k, boxes[static_cast<std::size_t>(k)].tens);
}
std::string unitsOf(const RecordingSurface& s, int k) {
    return glyphAt(s, k, boxes[static_cast<std::size_t>(k)].units);
}

RecordingSurface paintSet(TestApp& t, RandomNumbers set) {
    t.press(cmdLaunchRandomGenerator);
    t.shared().randomNumbers = set;
    return t.paintTop();
}

TEST(RandomGeneratorScreen, ShowsTheSetAscendingAndLeavesTheStateAsItWas) {
    TestApp t;
    const RecordingSurface s = paintSet(t, {33, 4, 17, 9, 1, 25});
    EXPECT_EQ(t.shared().randomNumbers, (RandomNumbers{33, 4, 17, 9, 1, 25}));
    const std::array<std::pair<int, int>, 6> shown{
        {{-1, 1}, {-1, 4}, {-1, 9}, {1, 7}, {2, 5}, {3, 3}}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(boxes[static_cast<std::size_t>(k)].name);
        const auto [tens, units] = shown[static_cast<std::size_t>(k)];
        EXPECT_EQ(tensOf(s, k), tens < 0 ? "" : glyphs[static_cast<std::size_t>(tens)]);
        EXPECT_EQ(unitsOf(s, k), glyphs[static_cast<std::size_t>(units)]);
    }
}

TEST(RandomGeneratorScreen, TensWithUnitsZeroShowTheZeroGlyph) {
    TestApp t;
    const RecordingSurface s = paintSet(t, {30, 28, 7, 20, 16, 10});
    const std::array<std::pair<int, int>, 6> shown{
        {{-1, 7}, {1, 0}, {1, 6}, {2, 0}, {2, 8}, {3, 0}}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(boxes[static_cast<std::size_t>(k)].name);
        const auto [tens, units] = shown[static_cast<std::size_t>(k)];
        EXPECT_EQ(tensOf(s, k), tens < 0 ? "" : glyphs[static_cast<std::size_t>(tens)]);
        EXPECT_EQ(unitsOf(s, k), glyphs[static_cast<std::size_t>(units)]);
    }
}

TEST(RandomGeneratorScreen, SixBoxesInTheirColoursAndRows) {
    TestApp t;
    const RecordingSurface s = paintSet(t, {1, 2, 3, 4, 5, 6});
    const auto filled = s.opsOfKind(DrawOp::Kind::filledBox);
    ASSERT_EQ(filled.size(), 6U);
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(boxes[k].name);
        EXPECT_EQ(filled[k].from, boxes[k].a);
        EXPECT_EQ(filled[k].to, boxes[k].b);
        EXPECT_EQ(filled[k].pen.colour, boxes[k].border);
        EXPECT_EQ(filled[k].pen.width, 5);
    }
    EXPECT_TRUE(s.texts().empty());
    EXPECT_FALSE(s.drawsOutsideClientArea());
}

TEST(RandomGeneratorScreen, NewSetRepaintsWithSixDistinctNumbers) {
    TestApp t;
    t.press(cmdLaunchRandomGenerator);
    const std::size_t before = t.windows.repaints.size();
    t.press(cmdNewRandomSet);
    EXPECT_EQ(t.windows.repaints.size(), before + 1);
    // The command leaves the set ascending before the repaint; the paint only reads it.
    const RandomNumbers& n = t.shared().randomNumbers;
    EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
    EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), 6U);
}

}  // namespace
}  // namespace duzor
