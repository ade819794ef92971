// QtSurface pixel by pixel: lines and boxes in exactly the program's colours with no
// antialiasing, a wide pen covering the same offsets across a line whatever its slope,
// lines short of their end point and filled boxes short of their right and bottom edges,
// dotted lines lighting every other pixel from their start, and the opaque cell of a text.
#include "qt/window/qt_surface.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>
#include <set>
#include <vector>

namespace duzor {
namespace {

QRgb rgbOf(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

QImage paintOn(const std::function<void(DrawingSurface&)>& draw,
               Rgb background = colour::lightGrey) {
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(rgbOf(background));
    QPainter painter(&image);
    {
        QtSurface surface(painter);
        draw(surface);
    }
    painter.end();
    return image;
}

bool isLit(const QImage& image, int x, int y, Rgb colour) {
    return image.pixel(x, y) == rgbOf(colour);
}

TEST(QtSurface, LinesAndBoxesUseExactlyTheProgramColours) {
    const std::vector<Rgb> used{colour::lightGrey, colour::red,    colour::navy,
                                colour::darkGreen, colour::orange, colour::violet};
    const QImage image = paintOn([&](DrawingSurface& s) {
        for (int w = 1; w <= 5; ++w) {
            s.drawLine({10, 10 * w}, {190, 10 * w + 7}, solidPen(w, colour::red));
            s.drawLine({20 * w, 60}, {20 * w + 13, 115}, solidPen(w, colour::navy));
        }
        s.drawLine({120, 60}, {190, 110}, dottedPen(colour::orange));
        s.moveTo({130, 100});
        s.lineTo({140, 90}, solidPen(4, colour::violet));
        s.lineTo({150, 97}, solidPen(4, colour::violet));
        s.drawBox({150, 62}, {170, 80}, 4, colour::darkGreen);
        s.fillBox({172, 62}, {195, 80}, 5, colour::red);
    });
    std::set<QRgb> allowed;
    for (const Rgb c : used) {
        allowed.insert(rgbOf(c));
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_TRUE(allowed.contains(image.pixel(x, y)))
                << "a blended colour at (" << x << ", " << y << ")";
        }
    }
}

// Width w covers the offsets -(w-1)/2 .. w/2 across a line, on an axis-parallel line and
// on a slanted one alike (a slanted line of even width used to sit one pixel up/left).
TEST(QtSurface, AWidePenCoversTheSameOffsetsAcrossWhateverTheSlope) {
    for (int w = 1; w <= 5; ++w) {
        SCOPED_TRACE(w);
        const int low = -(w - 1) / 2;
        const int high = w / 2;
        const QImage image = paintOn([w](DrawingSurface& s) {
            s.drawLine({10, 30}, {90, 30}, solidPen(w, colour::red));   // horizontal
            s.drawLine({10, 60}, {190, 61}, solidPen(w, colour::red));  // slightly slanted
            s.drawLine({120, 10}, {120, 50}, solidPen(w, colour::blue));
            s.drawLine({150, 10}, {151, 110}, solidPen(w, colour::blue));
        });
        auto coveredRows = [&](int x, int around) {
            std::vector<int> rows;
            for (int y = around - 4; y <= around + 4; ++y) {
                if (isLit(image, x, y, colour::red)) {
                    rows.push_back(y - around);
                }
            }
            return rows;
        };
        auto coveredColumns = [&](int y, int around) {
            std::vector<int> columns;
            for (int x = around - 4; x <= around + 4; ++x) {
                if (isLit(image, x, y, colour::blue)) {
                    columns.push_back(x - around);
                }
            }
            return columns;
        };
        std::vector<int> expected;
        for (int offset = low; offset <= high; ++offset) {
            expected.push_back(offset);
        }
        EXPECT_EQ(coveredRows(50, 30), expected) << "horizontal";
        EXPECT_EQ(coveredRows(40, 60), expected) << "slanted";
        EXPECT_EQ(coveredColumns(30, 120), expected) << "vertical";
        EXPECT_EQ(coveredColumns(25, 150), expected) << "steep";
    }
}

// Every other pixel, counted from the start point, in any direction and slope (a slanted
// dotted line used to light one pixel in three).
TEST(QtSurface, DottedLinesLightEveryOtherPixelFromTheStart) {
    struct Row {
        const char* name;
        Point from;
        Point to;
    };
    const std::vector<Row> rows{{"rightward", {10, 5}, {21, 5}},
                                {"leftward", {21, 8}, {10, 8}},
                                {"downward", {5, 10}, {5, 21}},
                                {"upward", {7, 21}, {7, 10}},
                                {"diagonal", {30, 10}, {50, 30}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage image = paintOn(
            [&row](DrawingSurface& s) { s.drawLine(row.from, row.to, dottedPen(colour::red)); });
        const int length =
            std::max(std::abs(row.to.x - row.from.x), std::abs(row.to.y - row.from.y));
        const int dx = row.to.x > row.from.x ? 1 : row.to.x < row.from.x ? -1 : 0;
        const int dy = row.to.y > row.from.y ? 1 : row.to.y < row.from.y ? -1 : 0;
        for (int i = 0; i <= length; ++i) {
            EXPECT_EQ(isLit(image, row.from.x + i * dx, row.from.y + i * dy, colour::red),
                      i % 2 == 0)
                << "pixel " << i << " from the start";
        }
    }
}

// Lines stop short of their end point: the bar of a number at the minimum, drawn from
// y 355 to 356, is one pixel high; a bar of height h is h pixels; a line to its own
// start draws nothing.
TEST(QtSurface, ALineStopsShortOfItsEndPoint) {
    const QImage image = paintOn([](DrawingSurface& s) {
        s.drawLine({20, 100}, {20, 101}, solidPen(3, colour::purple));
        s.drawLine({40, 100}, {40, 90}, solidPen(3, colour::purple));
        s.drawLine({60, 100}, {60, 100}, solidPen(3, colour::purple));
        s.drawLine({70, 50}, {80, 50}, solidPen(1, colour::purple));
    });
    auto litRows = [&image](int x) {
        std::vector<int> rows;
        for (int y = 80; y < 110; ++y) {
            if (isLit(image, x, y, colour::purple)) {
                rows.push_back(y);
            }
        }
        return rows;
    };
    EXPECT_EQ(litRows(20), std::vector<int>{100});
    EXPECT_EQ(litRows(40), (std::vector<int>{91, 92, 93, 94, 95, 96, 97, 98, 99, 100}));
    EXPECT_TRUE(litRows(60).empty());
    EXPECT_TRUE(isLit(image, 79, 50, colour::purple));
    EXPECT_FALSE(isLit(image, 80, 50, colour::purple));
}

// A filled box ends before its right and bottom edges: the chart frame fillBox (1, 1)-
// (637, 439) is the frame drawBox (1, 1)-(636, 438) of the other screens, and a Patterns
// mark fillBox (3k + 5, 10v + 28)-(3k + 6, 10v + 33) is one pixel wide, rows 28..32.
TEST(QtSurface, AFilledBoxEndsBeforeItsRightAndBottomEdges) {
    const QImage filled = paintOn([](DrawingSurface& s) {
        s.fillBox({10, 10}, {61, 51}, 3, colour::red);
    });
    const QImage outlined = paintOn([](DrawingSurface& s) {
        s.drawBox({10, 10}, {60, 50}, 3, colour::red);
    });
    EXPECT_EQ(filled, outlined);

    const QImage mark = paintOn([](DrawingSurface& s) {
        s.fillBox({20, 28}, {21, 33}, 1, colour::yellow);
    });
    for (int y = 20; y < 40; ++y) {
        for (int x = 15; x < 26; ++x) {
            EXPECT_EQ(isLit(mark, x, y, colour::yellow), x == 20 && y >= 28 && y <= 32)
                << "(" << x << ", " << y << ")";
        }
    }
}

TEST(QtSurface, TheCornersOfAWideOutlineAreWhole) {
    const QImage image = paintOn([](DrawingSurface& s) {
        s.drawBox({20, 20}, {80, 60}, 5, colour::magenta);
    });
    for (const Point corner : {Point{18, 18}, Point{82, 18}, Point{18, 62}, Point{82, 62}}) {
        EXPECT_TRUE(isLit(image, corner.x, corner.y, colour::magenta))
            << "(" << corner.x << ", " << corner.y << ")";
    }
    EXPECT_FALSE(isLit(image, 17, 17, colour::magenta));
    EXPECT_FALSE(isLit(image, 23, 23, colour::magenta));
}

// A text stands on an opaque light grey cell as wide as the text and 16 pixels high, with
// its glyphs inside; nothing around the cell changes.
TEST(QtSurface, ATextStandsOnAnOpaqueCellOfItsOwnWidth) {
    const Point at{20, 30};
    const QImage image =
        paintOn([at](DrawingSurface& s) { s.putText(at, "Data is VALID 1995", colour::blue); },
                colour::red);
    const int width = QFontMetrics(programFont(), &image).horizontalAdvance("Data is VALID 1995");
    ASSERT_GT(width, 100);
    int glyphPixels = 0;
    for (int y = at.y - 2; y < at.y + textLineHeight + 2; ++y) {
        for (int x = at.x - 2; x < at.x + width + 2; ++x) {
            const bool inCell =
                x >= at.x && x < at.x + width && y >= at.y && y < at.y + textLineHeight;
            if (!inCell) {
                ASSERT_TRUE(isLit(image, x, y, colour::red)) << "(" << x << ", " << y << ")";
            } else {
                ASSERT_FALSE(isLit(image, x, y, colour::red)) << "(" << x << ", " << y << ")";
                glyphPixels += isLit(image, x, y, colour::blue) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(glyphPixels, 50);
}

}  // namespace
}  // namespace duzor
