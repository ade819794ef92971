#pragma once
// Short wide lines at the cost of a few rectangles. The pixels QPainter lights for a line
// between two pixel centres depend only on the offset from one end to the other and on the
// pen, not on where the line lies on the pixel grid; so each shape is rasterized once, by
// QPainter itself, and kept (a font's glyph cache for lines), and a run of lines in one pen
// is drawn as the union of their pixels in one call. Lines too long to keep are stroked by
// QPainter, all in one call too. Where filling the pixels is all a painter would do, the
// batch writes each line's kept pixels into the image's rows itself as the line comes: a
// painter call a few pixels wide costs many times the pixels.

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <optional>
#include <vector>

namespace duzor {

struct KeptShapes;

class LineBatch {
  public:
    /// Whether the kept pixels fit `painter`: it rasterizes, on device pixels one to one.
    static bool fitsPainter(const QPainter& painter);

    /// The pixel rows of the image `painter` is active on, when lighting a pixel there in an
    /// opaque colour is all the painter would do: no clip, source-over at full opacity,
    /// 32-bit pixels, whole-pixel translation. Valid while the painter is.
    struct ImageRows {
        uchar* bits = nullptr;
        qsizetype bytesPerLine = 0;
        int width = 0;
        int height = 0;
        QPoint offset;  // a painter coordinate plus offset is the image's
    };
    static std::optional<ImageRows> writableRows(QPainter& painter);

    /// Starts an empty batch of lines drawn with `pen` (solid, round caps, aliased) on
    /// rows top..bottom: the pixels of kept shapes outside them are left out, as the
    /// device would clip them. With `rows` (and an opaque pen), the kept pixels of each
    /// line go into them as it is added; only the lines to stroke wait for draw().
    void start(const QPen& pen, int top, int bottom, const std::optional<ImageRows>& rows = {});
    const QPen& pen() const { return pen_; }
    bool empty() const { return !added_; }

    /// Adds the line from pixel centre `from` to pixel centre `to`, as QPainter::drawLine
    /// with the pen draws it from (from + 0.5) to (to + 0.5).
    void add(QPoint from, QPoint to);

    /// The batch's pixels as rectangles of the pen's colour, and the lines to stroke.
    struct Lowered {
        std::vector<QRect> rects;
        std::vector<QLineF> stroked;
    };
    Lowered lowered() const;

    /// Draws `lowered` in `pen`: the rectangles in one call, the lines in another.
    static void draw(QPainter& painter, const Lowered& lowered, const QPen& pen);

    /// Draws the batch with `painter` (which fitsPainter) and empties it.
    void draw(QPainter& painter);

  private:
    struct Span {
        int left = 0;
        int right = -1;  // included; right < left: none
    };
    /// Makes the rows top..bottom part of open_.
    void reserveRows(int top, int bottom);

    QPen pen_;
    KeptShapes* shapes_ = nullptr;  // the kept shapes of the pen's width
    // The open span of each row from firstRow_ on: a new piece that meets it joins it,
    // one that does not closes it into rects_.
    int top_ = 0;
    int bottom_ = -1;
    int firstRow_ = 0;
    std::vector<Span> open_;
    std::vector<QRect> rects_;
    std::vector<QLineF> stroked_;
    std::optional<ImageRows> rows_;
    quint32 pixel_ = 0;  // the pen's colour as rows_ hold it
    bool added_ = false;
};

}  // namespace duzor
