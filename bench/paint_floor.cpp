// PaintFloor: each recorded operation becomes the least it can be on a QPainter (an
// axis-parallel line or a box the pixel rectangles QtSurface fills, from pen_pixels.h; a
// dotted line its points, a filled box two rectangles, a text one cell and one prepared
// QStaticText, a bitmap one copy of an image already in the canvas format, a run of slanted
// lines the union of their pixels), and consecutive calls of one kind and colour are merged.
#include "bench/paint_floor.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "qt/window/pen_pixels.h"
#include "qt/window/qt_surface.h"

namespace duzor {
namespace {

QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace

// Lowers the operations once, in their order, into steps_, so that replay has only painter calls
// left to make. Slanted solid lines wait in lines_ until something else has to be painted.
PaintFloor::PaintFloor(const std::vector<DrawOp>& ops, const QImage& canvas)
    : font_(programFont()), canvasHeight_(canvas.height()) {
    // The kept pixels of short lines (LineBatch) hold on device pixels one to one.
    if (canvas.devicePixelRatio() != 1.0) {
        throw std::invalid_argument("the floor is lowered for a canvas of pixel ratio 1");
    }
    for (const DrawOp& op : ops) {
        // Waiting lines must become a step before a later operation does. The bitmap case appends
        // to steps_ directly, so without this the lines drawn before a bitmap would be replayed on
        // top of it.
        if (op.kind != DrawOp::Kind::line) {
            endLines();
        }
        switch (op.kind) {
            case DrawOp::Kind::line:
                lowerLine(op);
                break;
            case DrawOp::Kind::box:
                lowerBox(op.from, op.to, op.pen.width, toQColor(op.pen.colour));
                break;
            case DrawOp::Kind::filledBox:
                lowerFilledBox(op);
                break;
            case DrawOp::Kind::text:
                lowerText(op, canvas);
                break;
            case DrawOp::Kind::bitmap: {
                const QImage& source = bitmapImage(op.bitmap);
                Step step;
                step.kind = Step::Kind::image;
                // Converted here so that replay does not pay for it. A source with alpha gets a
                // premultiplied format instead of the canvas's, which might have no room for the
                // transparency.
                step.image = source.convertToFormat(source.hasAlphaChannel()
                                                        ? QImage::Format_ARGB32_Premultiplied
                                                        : canvas.format());
                step.at = QPointF(op.from.x, op.from.y);
                steps_.push_back(std::move(step));
                break;
            }
        }
    }
    // Lines at the very end of the recording have no later operation to flush them and would be
    // missing from the replay.
    endLines();
}

// An empty rectangle returns before endLines, so it neither adds a step nor breaks a run of
// slanted lines.
void PaintFloor::addRect(QColor colour, const QRect& rect) {
    if (rect.isEmpty()) {
        return;
    }
    endLines();
    // Only the last step is a candidate for merging. Joining an earlier one of the same colour
    // would move this rectangle beneath whatever was painted in between.
    if (steps_.empty() || steps_.back().kind != Step::Kind::rects ||
        steps_.back().colour != colour) {
        Step step;
        step.kind = Step::Kind::rects;
        step.colour = colour;
        steps_.push_back(std::move(step));
    }
    steps_.back().rects.push_back(rect);
}

void PaintFloor::addPoint(QColor colour, QPoint point) {
    endLines();
    if (steps_.empty() || steps_.back().kind != Step::Kind::points ||
        steps_.back().colour != colour) {
        Step step;
        step.kind = Step::Kind::points;
        step.colour = colour;
        steps_.push_back(std::move(step));
    }
    steps_.back().points.push_back(point);
}

// A batch holds lines of one pen, so a different pen closes it first. The batch is started with
// the first and last row of the canvas.
void PaintFloor::addLine(const QPen& pen, QPoint from, QPoint to) {
    if (!lines_.empty() && lines_.pen() != pen) {
        endLines();
    }
    if (lines_.empty()) {
        lines_.start(pen, 0, canvasHeight_ - 1);
    }
    lines_.add(from, to);
}

void PaintFloor::addDottedLine(const QPen& pen, QPoint from, QPoint to) {
    // Each on its own: a dash pattern would run on from one line into the next of a call.
    endLines();
    Step step;
    step.kind = Step::Kind::lines;
    step.pen = pen;
    // Half a pixel is added to aim at pixel centres, since integer coordinates lie on pixel
    // corners.
    step.lines.stroked.emplace_back(from.x() + 0.5, from.y() + 0.5, to.x() + 0.5, to.y() + 0.5);
    steps_.push_back(std::move(step));
}

void PaintFloor::endLines() {
    if (lines_.empty()) {
        return;
    }
    Step step;
    step.kind = Step::Kind::lines;
    step.pen = lines_.pen();
    step.lines = lines_.lowered();
    steps_.push_back(std::move(step));
    // Starting the batch over keeps the lines just lowered from entering a second step.
    lines_.start(QPen(), 0, canvasHeight_ - 1);
}

void PaintFloor::lowerLine(const DrawOp& op) {
    const Point from = op.from;
    const Point to = op.to;
    const QColor colour = toQColor(op.pen.colour);
    if (from.x == to.x || from.y == to.y) {
        if (op.pen.style == PenStyle::solid) {
            addRect(colour, axisLinePixels(from, to, op.pen.width));
            return;
        }
        const bool vertical = from.x == to.x;
        const int length = vertical ? std::abs(to.y - from.y) : std::abs(to.x - from.x);
        const int step = vertical ? (to.y > from.y ? 1 : -1) : (to.x > from.x ? 1 : -1);
        const int first = vertical ? from.y : from.x;
        for (int i = 0; i < length; i += 2) {
            const int along = first + step * i;
            addPoint(colour, vertical ? QPoint(from.x, along) : QPoint(along, from.y));
        }
        return;
    }
    QPen pen(colour);
    pen.setWidth(std::max(op.pen.width, 1));
    pen.setCapStyle(Qt::RoundCap);
    if (op.pen.style == PenStyle::dotted) {
        pen.setDashPattern({1.0, 1.0});
        addDottedLine(pen, QPoint(from.x, from.y), QPoint(to.x, to.y));
        return;
    }
    addLine(pen, QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void PaintFloor::lowerBox(Point a, Point b, int width, QColor colour) {
    for (const QRect& strip : boxOutlinePixels(a, b, width)) {
        addRect(colour, strip);
    }
}

void PaintFloor::lowerFilledBox(const DrawOp& op) {
    const FilledBoxPixels box = filledBoxPixels(op.from, op.to, op.pen.width);
    addRect(toQColor(op.pen.colour), box.border);
    addRect(toQColor(colour::lightGrey), box.inside);
}

void PaintFloor::lowerText(const DrawOp& op, const QImage& canvas) {
    const QString text =
        QString::fromLatin1(op.text.data(), static_cast<qsizetype>(op.text.size()));
    // Measured for the canvas as paint device, so the cell's width follows its resolution.
    const QFontMetrics metrics(font_, &canvas);
    addRect(toQColor(colour::lightGrey),
            QRect(op.from.x, op.from.y, metrics.horizontalAdvance(text), textLineHeight));
    Step step;
    step.kind = Step::Kind::text;
    step.colour = toQColor(op.colour);
    step.text = QStaticText(text);
    step.text.setTextFormat(Qt::PlainText);
    // Lays the text out ahead of the replay. It must come after the format is set, and the font
    // must be the one replay sets, or the layout would be done again while painting.
    step.text.prepare(QTransform(), font_);
    // The glyphs one pixel below the top of the cell, as QtSurface sets them.
    step.at = QPointF(op.from.x, op.from.y + 1);
    steps_.push_back(std::move(step));
}

// Leaves the steps unchanged, so it can run any number of times. The painter keeps the last pen,
// brush and font.
void PaintFloor::replay(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font_);
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Step::Kind::rects:
                if (step.rects.size() == 1) {
                    painter.fillRect(step.rects.front(), step.colour);
                } else {
                    // drawRects would otherwise outline each rectangle with the pen of an earlier
                    // step.
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(step.colour);
                    painter.drawRects(step.rects.data(), static_cast<int>(step.rects.size()));
                }
                break;
            case Step::Kind::points:
                painter.setPen(QPen(step.colour, 1));
                painter.drawPoints(step.points.data(), static_cast<int>(step.points.size()));
                break;
            case Step::Kind::lines:
                LineBatch::draw(painter, step.lines, step.pen);
                break;
            case Step::Kind::text:
                painter.setPen(step.colour);
                painter.drawStaticText(step.at, step.text);
                break;
            case Step::Kind::image:
                painter.drawImage(step.at, step.image);
                break;
        }
    }
}

}  // namespace duzor
