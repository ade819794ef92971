#pragma once
// The floor of a paint: the operations a paint recorded on a RecordingSurface, lowered once
// to the fewest QPainter calls that give the pixels QtSurface gives, with every text shaped
// and every bitmap converted beforehand. Replaying it costs what the drawing itself costs on
// the canvas, which is what the real paint is measured against.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStaticText>
#include <vector>

#include "qt/window/line_stamps.h"
#include "surface/recording_surface.h"

namespace duzor {

class PaintFloor {
  public:
    /// Lowers `ops`, in their order, for a canvas like `canvas` (its format; its pixel
    /// ratio must be 1).
    PaintFloor(const std::vector<DrawOp>& ops, const QImage& canvas);

    /// Draws the lowered operations with `painter`, which is active on the canvas.
    void replay(QPainter& painter) const;

    /// How many QPainter drawing calls a replay makes.
    int drawCalls() const { return static_cast<int>(steps_.size()); }

  private:
    // One QPainter drawing call: consecutive operations of one kind and colour share one.
    struct Step {
        enum class Kind { rects, points, lines, text, image };
        Kind kind = Kind::rects;
        QColor colour;               // rects, points, text
        QPen pen;                    // lines
        std::vector<QRect> rects;    // rects
        std::vector<QPoint> points;  // points
        LineBatch::Lowered lines;    // lines: their pixels, or the lines to stroke
        QStaticText text;            // text, prepared for the canvas
        QPointF at;                  // text: its top-left corner; image: its position
        QImage image;                // image, in a format the canvas takes as it is
    };

    void addRect(QColor colour, const QRect& rect);
    void addPoint(QColor colour, QPoint point);
    // Slanted solid lines of one pen gather in lines_ until another operation comes.
    void addLine(const QPen& pen, QPoint from, QPoint to);
    void addDottedLine(const QPen& pen, QPoint from, QPoint to);
    void endLines();
    void lowerLine(const DrawOp& op);
    void lowerBox(Point a, Point b, int width, QColor colour);
    void lowerFilledBox(const DrawOp& op);
    void lowerText(const DrawOp& op, const QImage& canvas);

    QFont font_;
    int canvasHeight_;
    std::vector<Step> steps_;
    LineBatch lines_;
};

}  // namespace duzor
