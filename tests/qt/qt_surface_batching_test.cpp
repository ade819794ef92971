// QtSurface draws each operation in the fewest painter calls; these check that the pixels
// stay those of the plain forms: a pen walk drawn as the union of kept line shapes against
// one QPainter::drawLine per segment, wherever it lies and however it turns; a run of mixed
// operations on one surface against the same operations each on a surface of its own (so
// that nothing gathered is drawn out of order); a filled box against its grey area under
// four border strips; a text against QPainter::drawText at its baseline, also when it is
// drawn again from the kept shaping.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>
#include <random>
#include <vector>

#include "qt/window/qt_surface.h"

namespace duzor {
namespace {

constexpr int canvasWidth = 640;
constexpr int canvasHeight = 440;

QImage blankCanvas() {
    QImage image(canvasWidth, canvasHeight, QImage::Format_RGB32);
    image.fill(qRgb(0xC0, 0xC0, 0xC0));
    return image;
}

// How the painter under a surface is set up: `clipped`, under a clip of the whole canvas,
// which changes no pixel but keeps the surface from writing into the image's rows itself;
// `shift`, translated.
struct PainterSetup {
    bool clipped = false;
    QPoint shift;
};

QImage onSurface(const std::function<void(DrawingSurface&)>& draw, PainterSetup setup = {}) {
    QImage image = blankCanvas();
    QPainter painter(&image);
    painter.translate(setup.shift);
    if (setup.clipped) {
        painter.setClipRect(QRect(-setup.shift, image.size()));
    }
    {
        QtSurface surface(painter);
        draw(surface);
    }
    painter.end();
    return image;
}

QImage withPainter(const std::function<void(QPainter&)>& draw, QPoint shift = {}) {
    QImage image = blankCanvas();
    QPainter painter(&image);
    painter.translate(shift);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter);
    painter.end();
    return image;
}

// Where two pictures differ, for the failure message.
std::string firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "none";
}

// One round-capped drawLine per segment through the pixel centres, each on its own.
QImage walkSegmentBySegment(const std::vector<Point>& walk, int width, QPoint shift) {
    return withPainter(
        [&](QPainter& painter) {
            QPen pen(QColor(0xFF, 0x00, 0x00));
            pen.setWidth(width);
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            for (std::size_t i = 1; i < walk.size(); ++i) {
                const Point a = walk[i - 1];
                const Point b = walk[i];
                if (a.x == b.x || a.y == b.y) {
                    continue;  // axis-parallel steps are pixel rectangles, tested elsewhere
                }
                painter.drawLine(QPointF(a.x + 0.5, a.y + 0.5), QPointF(b.x + 0.5, b.y + 0.5));
            }
        },
        shift);
}

QImage walkOnSurface(const std::vector<Point>& walk, int width, PainterSetup setup) {
    return onSurface(
        [&](DrawingSurface& s) {
            s.moveTo(walk.front());
            for (std::size_t i = 1; i < walk.size(); ++i) {
                if (walk[i - 1].x != walk[i].x && walk[i - 1].y != walk[i].y) {
                    s.lineTo(walk[i], solidPen(width, colour::red));
                } else {
                    s.moveTo(walk[i]);
                }
            }
        },
        setup);
}

TEST(QtSurfaceBatching, APenWalkHasThePixelsOfOneLinePerSegment) {
    struct Row {
        const char* name;
        int width;
        Point start;
        int steps;
        int maxStep;  // steps of up to this many pixels each way
    };
    const std::vector<Row> rows{
        {"the trend walk's steps, down the middle", 4, {7, 220}, 600, 5},
        {"short steps of every width", 1, {320, 220}, 400, 3},
        {"width 2", 2, {100, 100}, 400, 6},
        {"width 3", 3, {500, 300}, 400, 6},
        {"width 5", 5, {50, 400}, 400, 6},
        {"long steps, past the kept shapes", 4, {320, 220}, 60, 90},
        {"leaving the canvas on every side", 4, {5, 5}, 800, 12},
    };
    std::mt19937 generator(11);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::uniform_int_distribution<int> step(-row.maxStep, row.maxStep);
        std::vector<Point> walk{row.start};
        for (int i = 0; i < row.steps; ++i) {
            const Point last = walk.back();
            walk.push_back({last.x + step(generator), last.y + step(generator)});
        }
        // Written into the image's rows, gathered into rectangles for the painter, and
        // written through a translated painter.
        const std::vector<std::pair<const char*, PainterSetup>> setups{
            {"written", {}}, {"gathered", {true, {}}}, {"translated", {false, {13, -17}}}};
        for (const auto& [name, setup] : setups) {
            SCOPED_TRACE(name);
            const QImage expected = walkSegmentBySegment(walk, row.width, setup.shift);
            const QImage drawn = walkOnSurface(walk, row.width, setup);
            EXPECT_TRUE(drawn == expected) << firstDifference(drawn, expected);
        }
    }
}

// Every kind of operation, overlapping one another, in an order where drawing anything
// gathered too late or too early would show.
void mixedOperations(const std::function<void(const std::function<void(DrawingSurface&)>&)>& op) {
    op([](DrawingSurface& s) { s.fillBox({20, 20}, {300, 200}, 3, colour::red); });
    op([](DrawingSurface& s) { s.drawLine({10, 50}, {310, 50}, solidPen(3, colour::blue)); });
    op([](DrawingSurface& s) { s.putText({30, 45}, "Over the line", colour::navy); });
    op([](DrawingSurface& s) { s.drawLine({30, 52}, {200, 52}, dottedPen(colour::yellow)); });
    op([](DrawingSurface& s) { s.drawLine({10, 60}, {310, 60}, solidPen(3, colour::blue)); });
    op([](DrawingSurface& s) { s.drawLine({30, 60}, {200, 60}, dottedPen(colour::yellow)); });
    op([](DrawingSurface& s) { s.moveTo({40, 150}); });
    for (int i = 1; i <= 40; ++i) {
        op([i](DrawingSurface& s) {
            s.lineTo({40 + 5 * i, 150 + (i % 2 == 0 ? -4 : 5)}, solidPen(4, colour::red));
        });
    }
    op([](DrawingSurface& s) { s.fillBox({60, 140}, {90, 170}, 1, colour::darkGreen); });
    op([](DrawingSurface& s) { s.lineTo({300, 100}, solidPen(4, colour::orange)); });
    op([](DrawingSurface& s) { s.lineTo({320, 120}, solidPen(4, colour::orange)); });
    op([](DrawingSurface& s) { s.fillBox({145, 58}, {185, 95}, 1, colour::black); });
    op([](DrawingSurface& s) { s.copyBitmap({150, 60}, Bitmap::icon); });
    op([](DrawingSurface& s) { s.drawBox({140, 55}, {190, 100}, 2, colour::magenta); });
    op([](DrawingSurface& s) { s.putText({145, 70}, "12", colour::purple); });
    op([](DrawingSurface& s) { s.drawBox({120, 130}, {230, 175}, 3, colour::maroon); });
    op([](DrawingSurface& s) { s.drawLine({100, 180}, {250, 120}, solidPen(2, colour::cyan)); });
    op([](DrawingSurface& s) { s.fillBox({240, 110}, {260, 130}, 5, colour::violet); });
}

TEST(QtSurfaceBatching, OperationsKeepTheirOrderWhenGathered) {
    const QImage together =
        onSurface([](DrawingSurface& s) { mixedOperations([&s](const auto& op) { op(s); }); });
    // Each operation on a surface of its own, which draws it all before the next one;
    // the pen walk's position is carried from one to the next.
    QImage oneByOne = blankCanvas();
    Point position;
    mixedOperations([&](const auto& op) {
        QPainter painter(&oneByOne);
        {
            QtSurface surface(painter);
            surface.moveTo(position);
            struct Tracking final : DrawingSurface {
                DrawingSurface& to;
                Point& at;
                Tracking(DrawingSurface& target, Point& position) : to(target), at(position) {}
                void drawLine(Point a, Point b, Pen p) override { to.drawLine(a, b, p); }
                void drawBox(Point a, Point b, int w, Rgb c) override { to.drawBox(a, b, w, c); }
                void fillBox(Point a, Point b, int w, Rgb c) override { to.fillBox(a, b, w, c); }
                void putText(Point a, std::string_view t, Rgb c) override { to.putText(a, t, c); }
                void copyBitmap(Point a, Bitmap b) override { to.copyBitmap(a, b); }
                void moveTo(Point a) override {
                    at = a;
                    to.moveTo(a);
                }
                void lineTo(Point a, Pen p) override {
                    at = a;
                    to.lineTo(a, p);
                }
            } tracking(surface, position);
            op(tracking);
        }
    });
    EXPECT_TRUE(together == oneByOne) << firstDifference(together, oneByOne);
}

// The filled box is its grey area (up to, not including, the right and bottom edges) under
// the four border strips of drawBox, whatever the border's width against the box's size.
TEST(QtSurfaceBatching, AFilledBoxIsItsGreyAreaUnderItsBorder) {
    struct Row {
        Point a;
        Point b;
        int width;
    };
    const std::vector<Row> rows{{{10, 10}, {60, 50}, 1},   {{10, 10}, {60, 50}, 3},
                                {{10, 10}, {60, 50}, 4},   {{100, 10}, {101, 15}, 1},
                                {{100, 30}, {104, 34}, 5}, {{120, 30}, {126, 60}, 4},
                                {{200, 80}, {150, 20}, 2}, {{300, 10}, {300, 40}, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "(" << row.a.x << ", " << row.a.y << ")-(" << row.b.x
                                          << ", " << row.b.y << ") width " << row.width);
        const QImage drawn =
            onSurface([&](DrawingSurface& s) { s.fillBox(row.a, row.b, row.width, colour::red); });
        const QImage expected = withPainter([&](QPainter& painter) {
            const int left = std::min(row.a.x, row.b.x);
            const int top = std::min(row.a.y, row.b.y);
            const int right = std::max(row.a.x, row.b.x) - 1;
            const int bottom = std::max(row.a.y, row.b.y) - 1;
            if (right < left || bottom < top) {
                return;
            }
            const QColor red(0xFF, 0x00, 0x00);
            const int low = -(row.width - 1) / 2;
            const int high = row.width / 2;
            painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)),
                             QColor(0xC0, 0xC0, 0xC0));
            painter.fillRect(QRect(QPoint(left + low, top + low), QPoint(right + high, top + high)),
                             red);
            painter.fillRect(
                QRect(QPoint(left + low, bottom + low), QPoint(right + high, bottom + high)), red);
            painter.fillRect(
                QRect(QPoint(left + low, top + low), QPoint(left + high, bottom + high)), red);
            painter.fillRect(
                QRect(QPoint(right + low, top + low), QPoint(right + high, bottom + high)), red);
        });
        EXPECT_TRUE(drawn == expected) << firstDifference(drawn, expected);
    }
}

// The kept shaping draws what QPainter::drawText draws at the cell's baseline, kerning
// pairs and trailing blanks included, the first time and the next.
TEST(QtSurfaceBatching, ATextHasThePixelsOfDrawTextAtItsBaseline) {
    const std::vector<const char*> texts{
        "AVATAR Ty Wo To:", "Saturday April 19, 1997", "  8", "231  Draws  ", "+09",
        "Tested Number:"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const Point at{30, 40};
        const QImage expected = withPainter([&](QPainter& painter) {
            const QFont font = programFont();
            const QFontMetrics metrics(font);
            painter.setFont(font);
            painter.fillRect(QRect(at.x, at.y, metrics.horizontalAdvance(text), textLineHeight),
                             QColor(0xC0, 0xC0, 0xC0));
            painter.setPen(QColor(0x00, 0x00, 0xFF));
            painter.drawText(QPoint(at.x, at.y + 1 + metrics.ascent()), QString::fromLatin1(text));
        });
        for (int time = 1; time <= 2; ++time) {
            const QImage drawn =
                onSurface([&](DrawingSurface& s) { s.putText(at, text, colour::blue); });
            EXPECT_TRUE(drawn == expected)
                << "time " << time << ": " << firstDifference(drawn, expected);
        }
    }
}

}  // namespace
}  // namespace duzor
