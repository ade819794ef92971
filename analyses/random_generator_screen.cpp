// The Random Numbers Generator screen: the random set as large dot-matrix digits.
#include "analyses/random_generator_screen.h"

#include <algorithm>
#include <array>

#include "shell/command_ids.h"
#include "shell/screen_words.h"

namespace duzor {
namespace {

// Each digit as seven row patterns, top row first. Pattern p sets the columns given by the
// three binary digits of p + 1, the left column taking the highest: 0 = ..#, 1 = .#.,
// 2 = .##, 3 = #.., 4 = #.#, 5 = ##., 6 = ###.
constexpr std::array<std::array<int, digitRows>, 10> digitPatterns{{
    {6, 4, 4, 4, 4, 4, 6},  // 0
    {1, 1, 1, 1, 1, 1, 1},  // 1
    {6, 4, 0, 1, 3, 3, 6},  // 2
    {6, 4, 0, 2, 0, 4, 6},  // 3
    {3, 4, 4, 6, 0, 0, 0},  // 4
    {6, 3, 3, 6, 0, 4, 6},  // 5
    {6, 4, 3, 3, 6, 4, 6},  // 6
    {6, 0, 0, 1, 1, 3, 3},  // 7
    {6, 4, 6, 1, 6, 4, 6},  // 8
    {6, 4, 6, 0, 0, 4, 6},  // 9
}};

struct BoxStyle {
    Rgb box;
    Rgb digit;
};

constexpr std::array<BoxStyle, 6> boxStyles{{{colour::yellow, colour::blue},
                                             {colour::green, colour::orange},
                                             {colour::cyan, colour::magenta},
                                             {colour::magenta, colour::yellow},
                                             {colour::red, colour::green},
                                             {colour::blue, colour::red}}};

// Box k alternates between the top row (even k) and the bottom row (odd k).
constexpr int boxOffset(int box) {
    return box % 2 == 0 ? 0 : 198;
}

enum class Place { tens, units };

// The left edge of column q of a digit cell in box k; each cell is 10 x 20 pixels.
constexpr int digitCellLeft(int box, Place place, int column) {
    return 100 * box + (place == Place::tens ? 34 : 77) + 10 * column;
}
constexpr int digitCellTop(int box, int row) {
    return boxOffset(box) + 19 * row + 28;
}

void drawDigit(DrawingSurface& s, int box, Place place, int digit, Rgb colour) {
    const Pen pen = solidPen(1, colour);
    for (int r = 0; r < digitRows; ++r) {
        const int top = digitCellTop(box, r);
        for (int q = 0; q < digitColumns; ++q) {
            if (!digitCellSet(digit, r, q)) {
                continue;
            }
            const int left = digitCellLeft(box, place, q);
            // Ten one-pixel lines covering rows top..top + 19: a line stops short of
            // its end point, and a cell overlaps the one below by a row.
            for (int x = left; x < left + 10; ++x) {
                s.drawLine({x, top}, {x, top + 20}, pen);
            }
        }
    }
}

}  // namespace

bool digitCellSet(int digit, int row, int column) {
    const int pattern =
        digitPatterns[static_cast<std::size_t>(digit)][static_cast<std::size_t>(row)];
    return ((pattern + 1) & (4 >> column)) != 0;
}

RandomGeneratorWindow::RandomGeneratorWindow(ScreenServices& services,
                                             const ScreenIdentity& identity)
    : ScreenWindow(services, identity,
                   {{cmdNewRandomSet, "Generate New Random Numbers", 7, 386, 410, 50},
                    {cmdExit, "Exit", 417, 386, 215, 50}}) {}

void RandomGeneratorWindow::paint(DrawingSurface& s) const {
    s.drawBox({1, 1}, {636, 438}, 3, colour::magenta);
    RandomNumbers numbers = shared().randomNumbers;  // shown ascending
    std::sort(numbers.begin(), numbers.end());
    for (int k = 0; k < static_cast<int>(numbers.size()); ++k) {
        const BoxStyle& style = boxStyles[static_cast<std::size_t>(k)];
        const int h = boxOffset(k);
        s.fillBox({100 * k + 8, h + 10}, {100 * k + 130, h + 180}, 5, style.box);
        const int v = numbers[static_cast<std::size_t>(k)];
        if (v / 10 > 0) {
            drawDigit(s, k, Place::tens, v / 10, style.digit);
        }
        drawDigit(s, k, Place::units, v % 10, style.digit);
    }
}

std::string RandomGeneratorWindow::description() const {
    return std::string(title()) + ": six random numbers, " +
           numbersInWords(shared().randomNumbers) + ".";
}

}  // namespace duzor
