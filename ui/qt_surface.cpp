// DrawingSurface over QPainter. Axis-parallel lines, which are nearly all the program
// draws, are filled as exact pixel rectangles; other lines go through QPainter aliased.
#include "ui/qt_surface.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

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
        const bool vertical = from.x == to.x && from.y != to.y;
        const int x1 = std::min(from.x, to.x);
        const int x2 = std::max(from.x, to.x);
        const int y1 = std::min(from.y, to.y);
        const int y2 = std::max(from.y, to.y);
        if (pen.style == PenStyle::solid) {
            if (vertical) {
                fillPixels(painter_, x1 + low, y1, x1 + high, y2, pen.colour);
            } else {
                fillPixels(painter_, x1, y1 + low, x2, y1 + high, pen.colour);
            }
            return;
        }
        // Dotted: every other pixel, counted from the start point.
        const int length = vertical ? y2 - y1 : x2 - x1;
        for (int i = 0; i <= length; i += 2) {
            const int x = vertical ? x1 : (from.x <= to.x ? from.x + i : from.x - i);
            const int y = vertical ? (from.y <= to.y ? from.y + i : from.y - i) : y1;
            fillPixels(painter_, x, y, x, y, pen.colour);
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
    const Pen pen = solidPen(width, colour);
    drawLine(a, {b.x, a.y}, pen);
    drawLine({b.x, a.y}, b, pen);
    drawLine(b, {a.x, b.y}, pen);
    drawLine({a.x, b.y}, a, pen);
}

void QtSurface::fillBox(Point a, Point b, int borderWidth, Rgb border) {
    fillPixels(painter_, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
               std::max(a.y, b.y), colour::lightGrey);
    drawBox(a, b, borderWidth, border);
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
