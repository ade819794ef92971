// DrawingSurface over QPainter. Axis-parallel lines and boxes, which are nearly all the
// program draws, are filled as exact pixel rectangles; other lines go through QPainter
// aliased. Lines stop short of their end point and filled boxes of their right and
// bottom edges, as the layouts count them (a bar from 355 to 356 is one pixel high).
#include "qt/qt_surface.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>

// The images live in the static library's resources, which need an explicit start.
static void initialiseResources() {
    Q_INIT_RESOURCE(resources);
}

namespace duzor {
namespace {

QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Offsets across a line covered by a pen of `width`: -(w-1)/2 .. w/2.
int lowOffset(int width) {
    return -(std::max(width, 1) - 1) / 2;
}

void fillPixels(QPainter& painter, int left, int top, int right, int bottom, Rgb colour) {
    painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), toQColor(colour));
}

}  // namespace

QFont programFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // 11 pixels, fully hinted, gives digits 8 pixels wide and keeps the longest texts
    // of the layouts inside the room they have in the system font.
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

const QImage& bitmapImage(Bitmap bitmap) {
    static const bool initialised = (initialiseResources(), true);
    (void)initialised;
    static const QImage logo(QStringLiteral(":/duzor/logo.png"));
    static const QImage icon(QStringLiteral(":/duzor/icon.png"));
    return bitmap == Bitmap::logo ? logo : icon;
}

QtSurface::QtSurface(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setFont(programFont());
}

void QtSurface::drawLine(Point from, Point to, Pen pen) {
    const int width = std::max(pen.width, 1);
    const int low = lowOffset(width);
    const int high = low + width - 1;
    if (from.x == to.x || from.y == to.y) {
        // From the start point up to, not including, the end point.
        const bool vertical = from.x == to.x;
        const int length = vertical ? std::abs(to.y - from.y) : std::abs(to.x - from.x);
        if (length == 0) {
            return;
        }
        const int step = vertical ? (to.y > from.y ? 1 : -1) : (to.x > from.x ? 1 : -1);
        const int first = vertical ? from.y : from.x;
        const int last = first + step * (length - 1);
        if (pen.style == PenStyle::solid) {
            const int lo = std::min(first, last);
            const int hi = std::max(first, last);
            if (vertical) {
                fillPixels(painter_, from.x + low, lo, from.x + high, hi, pen.colour);
            } else {
                fillPixels(painter_, lo, from.y + low, hi, from.y + high, pen.colour);
            }
            return;
        }
        // Dotted: every other pixel, counted from the start point.
        for (int i = 0; i < length; i += 2) {
            const int along = first + step * i;
            fillPixels(painter_, vertical ? from.x : along, vertical ? along : from.y,
                       vertical ? from.x : along, vertical ? along : from.y, pen.colour);
        }
        return;
    }
    QPen qpen(toQColor(pen.colour));
    qpen.setWidth(width);
    if (pen.style == PenStyle::dotted) {
        qpen.setDashPattern({1.0, 1.0});  // every other pixel, as above (Qt::DotLine skips two)
    }
    qpen.setCapStyle(Qt::RoundCap);
    painter_.setPen(qpen);
    // Through the pixel centres: a pen of even width then covers the same offsets across
    // the line as on an axis-parallel one, instead of one pixel up and to the left.
    painter_.drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
}

void QtSurface::drawBox(Point a, Point b, int width, Rgb colour) {
    // Four lines of the pen, each running over the pen's width past both corners, so
    // that the corners of a wide outline are square and whole.
    const int low = lowOffset(width);
    const int high = low + std::max(width, 1) - 1;
    const int left = std::min(a.x, b.x);
    const int right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int bottom = std::max(a.y, b.y);
    fillPixels(painter_, left + low, top + low, right + high, top + high, colour);
    fillPixels(painter_, left + low, bottom + low, right + high, bottom + high, colour);
    fillPixels(painter_, left + low, top + low, left + high, bottom + high, colour);
    fillPixels(painter_, right + low, top + low, right + high, bottom + high, colour);
}

void QtSurface::fillBox(Point a, Point b, int borderWidth, Rgb border) {
    // A filled rectangle covers its corners' pixels up to, not including, the right and
    // bottom edges; its border is the outline of that area.
    const Point topLeft{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Point bottomRight{std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1};
    if (bottomRight.x < topLeft.x || bottomRight.y < topLeft.y) {
        return;
    }
    fillPixels(painter_, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, colour::lightGrey);
    drawBox(topLeft, bottomRight, borderWidth, border);
}

void QtSurface::putText(Point at, std::string_view text, Rgb colour) {
    const QString qtext = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(painter_.font());
    // One text line is a cell of textLineHeight pixels with the glyphs one pixel below
    // its top, so that a redraw of a text erases the one before it whole.
    painter_.fillRect(QRect(at.x, at.y, metrics.horizontalAdvance(qtext), textLineHeight),
                      toQColor(colour::lightGrey));
    painter_.setPen(toQColor(colour));
    painter_.drawText(QPoint(at.x, at.y + 1 + metrics.ascent()), qtext);
}

void QtSurface::copyBitmap(Point at, Bitmap bitmap) {
    painter_.drawImage(QPoint(at.x, at.y), bitmapImage(bitmap));
}

void QtSurface::moveTo(Point at) {
    position_ = at;
}

void QtSurface::lineTo(Point to, Pen pen) {
    drawLine(position_, to, pen);
    position_ = to;
}

}  // namespace duzor
