#pragma once
// DrawingSurface over a QPainter on a window's canvas: lines and boxes without
// antialiasing in exactly the program's colours, texts in the program's font over an
// opaque light grey background.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <vector>

#include "qt/window/line_stamps.h"
#include "surface/drawing_surface.h"

namespace duzor {

/// The height of one text line and of the opaque background behind a text.
inline constexpr int textLineHeight = 16;

/// The program's text font: DejaVu Sans Bold with a character cell of about 8 x 16
/// pixels (the default sans font where DejaVu is missing).
QFont programFont();

/// The bitmap resources (logo 198 x 79, icon 32 x 32).
const QImage& bitmapImage(Bitmap bitmap);

class QtSurface final : public DrawingSurface {
  public:
    explicit QtSurface(QPainter& painter);
    /// Draws what the pen walk still holds; the painter must still be active.
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    void drawLine(Point from, Point to, Pen pen) override;
    void drawBox(Point a, Point b, int width, Rgb colour) override;
    void fillBox(Point a, Point b, int borderWidth, Rgb border) override;
    void putText(Point at, std::string_view text, Rgb colour) override;
    void copyBitmap(Point at, Bitmap bitmap) override;
    void moveTo(Point at) override;
    void lineTo(Point to, Pen pen) override;

  private:
    /// Draws what is pending (rectangles of one colour, or the pen walk's segments); every
    /// operation that draws something else calls it first, so that the order stays.
    void flush();
    /// `pixels` (none when empty) in `colour`: pending with the rectangles before it while
    /// they are of the same colour. Inline, in qt_surface.cpp (its only user): it runs for
    /// every line and box, and a call each costs a few per cent of a paint of many boxes.
    inline void fill(const QRect& pixels, Rgb colour);

    QPainter& painter_;
    Point position_;
    std::vector<QRect> rects_;
    Rgb rectsColour_;
    std::uint32_t rectsRgb_ = 0xFFFFFFFF;  // rectsColour_ packed; none at first
    // The pen walk's slanted segments, drawn in one call when the walk ends.
    LineBatch walk_;
    Pen walkPen_;
    std::optional<LineBatch::ImageRows> walkRows_;  // where the walk lights its pixels itself
    int visibleTop_ = 0;
    int visibleBottom_ = -1;
    bool batchesLines_;
    bool vector_;  // a page or a picture that scales (PDF, SVG, a printer), not pixels
};

}  // namespace duzor
