// DrawingSurface over QPainter, each operation in the fewest painter calls that give its
// pixels: axis-parallel lines and boxes are filled as exact pixel rectangles (those of
// pen_pixels.h, a filled box with its border as two), consecutive rectangles of one colour
// in one call, a dotted line is one drawPoints, other lines go through QPainter aliased,
// and the pen walk's segments are drawn together when the walk ends (LineBatch). On a
// vector device (PDF, SVG, a printer) a dotted line is a dashed path and the walk stays
// lines.
//
// Kept between paints are only resources that never change: the font, the bitmaps in the
// canvas's format, and the shaping of each text (its glyphs and width in the font).
#include "qt/window/qt_surface.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QStaticText>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "qt/window/pen_pixels.h"

// The images live in the static library's resources, which need an explicit start.
static void initialiseResources() {
    Q_INIT_RESOURCE(resources);
}

namespace duzor {
namespace {

QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// A text's glyphs, laid out once, and its width.
struct ShapedText {
    QStaticText glyphs;
    int width = 0;
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// The resources every QtSurface draws with, made on first use and dropped with the
// application (the glyphs refer to its font engines).
class SurfaceResources {
  public:
    static SurfaceResources& get() {
        if (instance == nullptr) {
            instance = new SurfaceResources;
            qAddPostRoutine([] {
                delete instance;
                instance = nullptr;
            });
        }
        return *instance;
    }

    const QFont& font() const { return font_; }

    const ShapedText& shaped(std::string_view text) {
        if (const auto it = texts_.find(text); it != texts_.end()) {
            return it->second;
        }
        // The texts of every screen fit many times over; a run that shows very many
        // different dates or counts starts the cache anew rather than letting it grow.
        if (texts_.size() >= maxTexts) {
            texts_.clear();
        }
        const QString qtext = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        ShapedText shaped{QStaticText(qtext), QFontMetrics(font_).horizontalAdvance(qtext)};
        shaped.glyphs.setTextFormat(Qt::PlainText);
        shaped.glyphs.prepare(QTransform(), font_);
        return texts_.emplace(std::string(text), std::move(shaped)).first->second;
    }

    // The bitmap in a format the canvas takes without converting it at every copy.
    const QImage& bitmap(Bitmap bitmap) const { return bitmap == Bitmap::logo ? logo_ : icon_; }

  private:
    static constexpr std::size_t maxTexts = 4096;
    static inline SurfaceResources* instance = nullptr;

    static QImage inCanvasFormat(const QImage& image) {
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    }

    QFont font_ = programFont();
    QImage logo_ = inCanvasFormat(bitmapImage(Bitmap::logo));
    QImage icon_ = inCanvasFormat(bitmapImage(Bitmap::icon));
    std::unordered_map<std::string, ShapedText, TextHash, std::equal_to<>> texts_;
};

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

QtSurface::QtSurface(QPainter& painter)
    : painter_(painter),
      batchesLines_(LineBatch::fitsPainter(painter)),
      vector_(painter.paintEngine() != nullptr &&
              painter.paintEngine()->type() != QPaintEngine::Raster) {
    // The device's rows in the painter's coordinates (it only translates when lines are
    // batched): a pen walk's pixels beyond them are not gathered.
    if (batchesLines_ && painter.device() != nullptr) {
        const int dy = static_cast<int>(painter.deviceTransform().dy());
        visibleTop_ = -dy;
        visibleBottom_ = painter.device()->height() - 1 - dy;
        walkRows_ = LineBatch::writableRows(painter);
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setFont(SurfaceResources::get().font());
}

QtSurface::~QtSurface() {
    flush();
}

void QtSurface::flush() {
    if (rects_.size() == 1) {
        painter_.fillRect(rects_.front(), toQColor(rectsColour_));
    } else if (!rects_.empty()) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(toQColor(rectsColour_));
        painter_.drawRects(rects_.data(), static_cast<int>(rects_.size()));
    }
    rects_.clear();
    if (!walk_.empty()) {
        walk_.draw(painter_);
    }
}

inline void QtSurface::fill(const QRect& pixels, Rgb colour) {
    if (pixels.isEmpty()) {
        return;
    }
    // Compared as one word: the most frequent call of a paint, and three byte compares of
    // a colour just stored cost more than the rest of it.
    const std::uint32_t rgb =
        (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | std::uint32_t{colour.b};
    if (rgb != rectsRgb_ || !walk_.empty()) {
        flush();
        rectsRgb_ = rgb;
        rectsColour_ = colour;
    }
    rects_.push_back(pixels);
}

void QtSurface::drawLine(Point from, Point to, Pen pen) {
    if (from.x == to.x || from.y == to.y) {
        if (pen.style == PenStyle::solid) {
            fill(axisLinePixels(from, to, pen.width), pen.colour);
            return;
        }
        // From the start point up to, not including, the end point.
        const bool vertical = from.x == to.x;
        const int length = vertical ? std::abs(to.y - from.y) : std::abs(to.x - from.x);
        if (length == 0) {
            return;
        }
        const int step = vertical ? (to.y > from.y ? 1 : -1) : (to.x > from.x ? 1 : -1);
        const int first = vertical ? from.y : from.x;
        flush();
        if (vector_) {
            // On a page or in a picture, a dashed path of one-pixel dashes that cover the
            // same pixels: a line that scales, not a row of points.
            QPen qpen(toQColor(pen.colour), 1);
            qpen.setCapStyle(Qt::FlatCap);
            qpen.setDashPattern({1.0, 1.0});
            painter_.setPen(qpen);
            const qreal start = step > 0 ? first : first + 1;
            const qreal end = start + step * length;
            const qreal across = (vertical ? from.x : from.y) + 0.5;
            painter_.drawLine(vertical ? QLineF(across, start, across, end)
                                       : QLineF(start, across, end, across));
            return;
        }
        // Dotted: every other pixel, counted from the start point, in one call.
        QVarLengthArray<QPoint, 512> dots((length + 1) / 2);
        for (qsizetype i = 0; i < dots.size(); ++i) {
            const int along = first + step * 2 * static_cast<int>(i);
            dots[i] = vertical ? QPoint(from.x, along) : QPoint(along, from.y);
        }
        painter_.setPen(QPen(toQColor(pen.colour), 1));
        painter_.drawPoints(dots.constData(), static_cast<int>(dots.size()));
        return;
    }
    flush();
    QPen qpen(toQColor(pen.colour));
    qpen.setWidth(std::max(pen.width, 1));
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
    for (const QRect& strip : boxOutlinePixels(a, b, width)) {
        fill(strip, colour);
    }
}

void QtSurface::fillBox(Point a, Point b, int borderWidth, Rgb border) {
    const FilledBoxPixels box = filledBoxPixels(a, b, borderWidth);
    fill(box.border, border);
    fill(box.inside, colour::lightGrey);
}

void QtSurface::putText(Point at, std::string_view text, Rgb colour) {
    const ShapedText& shaped = SurfaceResources::get().shaped(text);
    // One text line is a cell of textLineHeight pixels with the glyphs one pixel below
    // its top, so that a redraw of a text erases the one before it whole.
    fill(QRect(at.x, at.y, shaped.width, textLineHeight), colour::lightGrey);
    flush();
    painter_.setPen(toQColor(colour));
    painter_.drawStaticText(QPointF(at.x, at.y + 1), shaped.glyphs);
}

void QtSurface::copyBitmap(Point at, Bitmap bitmap) {
    flush();
    painter_.drawImage(QPoint(at.x, at.y), SurfaceResources::get().bitmap(bitmap));
}

void QtSurface::moveTo(Point at) {
    position_ = at;
}

void QtSurface::lineTo(Point to, Pen pen) {
    const Point from = position_;
    position_ = to;
    const bool slanted = from.x != to.x && from.y != to.y;
    if (!batchesLines_ || !slanted || pen.style != PenStyle::solid) {
        drawLine(from, to, pen);
        return;
    }
    if (!rects_.empty() || (!walk_.empty() && walkPen_ != pen)) {
        flush();
    }
    if (walk_.empty()) {
        QPen qpen(toQColor(pen.colour));
        qpen.setWidth(std::max(pen.width, 1));
        qpen.setCapStyle(Qt::RoundCap);
        walk_.start(qpen, visibleTop_, visibleBottom_, walkRows_);
        walkPen_ = pen;
    }
    walk_.add(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

}  // namespace duzor
