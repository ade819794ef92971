// LineBatch: the kept pixels of each short line shape, and the union of a batch's lines
// gathered row by row (a walk that moves along x merges each new piece into the open span of
// its row) and drawn as one set of rectangles, or written into the image's rows line by line
// where the painter would only fill them.
#include "qt/window/line_stamps.h"

#include <QImage>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace duzor {
namespace {

// Lines whose ends are at most this far apart along each axis are kept; longer ones are
// few, and each would be a shape of its own.
constexpr int maxKeptOffset = 32;
constexpr int keptSide = 2 * maxKeptOffset + 1;

// The pixels of one row of a shape, relative to the line's start pixel.
struct StampRun {
    int row = 0;
    int left = 0;
    int right = 0;  // included
};

struct Shape {
    bool made = false;
    std::vector<StampRun> runs;  // empty when the shape could not be kept
};

// The pixels QPainter lights for the line from (0.5, 0.5) to (dx + 0.5, dy + 0.5) with a
// solid round-capped pen of `width`; empty when they could not be kept.
std::vector<StampRun> rasterize(int dx, int dy, int width) {
    const int margin = width + 2;
    const int originX = margin + std::max(-dx, 0);
    const int originY = margin + std::max(-dy, 0);
    QImage image(std::abs(dx) + 2 * margin + 1, std::abs(dy) + 2 * margin + 1,
                 QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(Qt::white);
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(originX + 0.5, originY + 0.5),
                         QPointF(originX + dx + 0.5, originY + dy + 0.5));
    }
    std::vector<StampRun> runs;
    const QRgb lit = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (row[x] != lit) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < image.width() && row[x] == lit) {
                ++x;
            }
            // A shape that reaches the edge may have been cut off: not kept.
            if (left == 0 || x == image.width() || y == 0 || y == image.height() - 1) {
                return {};
            }
            runs.push_back({y - originY, left - originX, x - 1 - originX});
        }
    }
    return runs;
}

}  // namespace

// The shapes of one pen width, by the offset from a line's start to its end.
struct KeptShapes {
    int width = 1;
    std::vector<Shape> shapes = std::vector<Shape>(keptSide * keptSide);

    // The runs of (dx, dy), rasterized on first use; null when the shape is not kept.
    const std::vector<StampRun>* runs(int dx, int dy) {
        if (std::abs(dx) > maxKeptOffset || std::abs(dy) > maxKeptOffset) {
            return nullptr;
        }
        Shape& shape =
            shapes[static_cast<std::size_t>((dy + maxKeptOffset) * keptSide + dx + maxKeptOffset)];
        if (!shape.made) {
            shape.runs = rasterize(dx, dy, width);
            shape.made = true;
        }
        return shape.runs.empty() ? nullptr : &shape.runs;
    }
};

namespace {

// Lights the pixels `runs` of a line from `from` (painter coordinates) in `rows`, within the
// image.
void writeRuns(const LineBatch::ImageRows& rows, quint32 pixel, const std::vector<StampRun>& runs,
               QPoint from) {
    const QPoint at = from + rows.offset;
    for (const StampRun& run : runs) {
        const int y = at.y() + run.row;
        if (y < 0 || y >= rows.height) {
            continue;
        }
        const int left = std::max(at.x() + run.left, 0);
        const int right = std::min(at.x() + run.right, rows.width - 1);
        if (left <= right) {
            auto* line = reinterpret_cast<quint32*>(rows.bits + y * rows.bytesPerLine);
            std::fill(line + left, line + right + 1, pixel);
        }
    }
}

KeptShapes* keptShapesOf(const QPen& pen) {
    if (pen.capStyle() != Qt::RoundCap || pen.style() != Qt::SolidLine || pen.width() < 1) {
        return nullptr;
    }
    static std::map<int, KeptShapes> byWidth;
    auto [it, made] = byWidth.try_emplace(pen.width());
    it->second.width = pen.width();
    return &it->second;
}

}  // namespace

bool LineBatch::fitsPainter(const QPainter& painter) {
    // A vector device (a PDF, an SVG, a printer) has no pixels to keep: its lines stay lines.
    const QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) {
        return false;
    }
    const QTransform transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
}

std::optional<LineBatch::ImageRows> LineBatch::writableRows(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (!fitsPainter(painter) || device == nullptr || device->devType() != QInternal::Image ||
        painter.hasClipping() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return std::nullopt;
    }
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    // The painter's begin() made the image its own: writing to it changes no other copy.
    if (!image->isDetached() ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
         format != QImage::Format_ARGB32_Premultiplied)) {
        return std::nullopt;
    }
    const QTransform transform = painter.deviceTransform();
    return ImageRows{image->bits(), image->bytesPerLine(), image->width(), image->height(),
                     QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()))};
}

void LineBatch::start(const QPen& pen, int top, int bottom, const std::optional<ImageRows>& rows) {
    pen_ = pen;
    top_ = top;
    bottom_ = bottom;
    shapes_ = keptShapesOf(pen);
    // An opaque pixel is the same word in all three formats.
    rows_ = pen.color().alpha() == 255 ? rows : std::nullopt;
    pixel_ = pen.color().rgba();
    open_.clear();
    rects_.clear();
    stroked_.clear();
    added_ = false;
}

void LineBatch::add(QPoint from, QPoint to) {
    const std::vector<StampRun>* runs =
        shapes_ != nullptr ? shapes_->runs(to.x() - from.x(), to.y() - from.y()) : nullptr;
    added_ = true;
    if (runs == nullptr) {
        stroked_.emplace_back(from.x() + 0.5, from.y() + 0.5, to.x() + 0.5, to.y() + 0.5);
        return;
    }
    if (rows_) {
        writeRuns(*rows_, pixel_, *runs, from);
        return;
    }
    // The runs go down the rows: room for the first and the last, then each in its row.
    const int first = std::max(from.y() + runs->front().row, top_);
    const int last = std::min(from.y() + runs->back().row, bottom_);
    if (first > last) {
        return;
    }
    reserveRows(first, last);
    for (const StampRun& run : *runs) {
        const int y = from.y() + run.row;
        if (y < first || y > last) {
            continue;
        }
        const int left = from.x() + run.left;
        const int right = from.x() + run.right;
        Span& span = open_[static_cast<std::size_t>(y - firstRow_)];
        if (left <= span.right + 1 && right >= span.left - 1 && span.right >= span.left) {
            span.left = std::min(span.left, left);
            span.right = std::max(span.right, right);
            continue;
        }
        if (span.right >= span.left) {
            rects_.emplace_back(QPoint(span.left, y), QPoint(span.right, y));
        }
        span = {left, right};
    }
}

void LineBatch::reserveRows(int top, int bottom) {
    if (open_.empty()) {
        firstRow_ = top;
    }
    if (top < firstRow_) {
        // Room above, more than needed, so that a walk going up rarely moves the rows again.
        const int more = (firstRow_ - top) + 64;
        open_.insert(open_.begin(), static_cast<std::size_t>(more), Span{});
        firstRow_ -= more;
    }
    if (const auto rows = static_cast<std::size_t>(bottom - firstRow_ + 1); rows > open_.size()) {
        open_.resize(rows + 64);
    }
}

LineBatch::Lowered LineBatch::lowered() const {
    Lowered result{rects_, stroked_};
    for (std::size_t i = 0; i < open_.size(); ++i) {
        if (open_[i].right >= open_[i].left) {
            const int y = firstRow_ + static_cast<int>(i);
            result.rects.emplace_back(QPoint(open_[i].left, y), QPoint(open_[i].right, y));
        }
    }
    return result;
}

void LineBatch::draw(QPainter& painter, const Lowered& lowered, const QPen& pen) {
    if (!lowered.rects.empty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(pen.color());
        painter.drawRects(lowered.rects.data(), static_cast<int>(lowered.rects.size()));
    }
    if (!lowered.stroked.empty()) {
        painter.setPen(pen);
        painter.drawLines(lowered.stroked.data(), static_cast<int>(lowered.stroked.size()));
    }
}

void LineBatch::draw(QPainter& painter) {
    draw(painter, lowered(), pen_);
    open_.clear();
    rects_.clear();
    stroked_.clear();
    added_ = false;
}

}  // namespace duzor
