#pragma once
// The drawing operations every paint routine of the program uses. The Qt backend
// implements them over a QPainter on a window's canvas; tests use RecordingSurface.
// Coordinates are client-area pixels of a 640 x 440 window, y downward.

#include <cstdint>
#include <string_view>

namespace duzor {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// The named colours of the program; nothing is ever drawn in any other colour.
namespace colour {
inline constexpr Rgb lightGrey{0xC0, 0xC0, 0xC0};
inline constexpr Rgb red{0xFF, 0x00, 0x00};
inline constexpr Rgb blue{0x00, 0x00, 0xFF};
inline constexpr Rgb navy{0x00, 0x00, 0x7F};
inline constexpr Rgb yellow{0xFF, 0xFF, 0x00};
inline constexpr Rgb magenta{0xFF, 0x00, 0xFF};
inline constexpr Rgb black{0x00, 0x00, 0x00};
inline constexpr Rgb darkGreen{0x00, 0x7F, 0x00};
inline constexpr Rgb maroon{0x7F, 0x00, 0x00};
inline constexpr Rgb purple{0x7F, 0x00, 0x7F};
inline constexpr Rgb darkGrey{0x7F, 0x7F, 0x7F};
inline constexpr Rgb violet{0x7F, 0x00, 0xFF};
inline constexpr Rgb green{0x00, 0xFF, 0x00};
inline constexpr Rgb cyan{0x00, 0xFF, 0xFF};
inline constexpr Rgb orange{0xFF, 0x7F, 0x00};
}  // namespace colour

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

enum class PenStyle { solid, dotted };

struct Pen {
    PenStyle style = PenStyle::solid;
    int width = 1;
    Rgb colour;
    friend bool operator==(const Pen&, const Pen&) = default;
};

inline constexpr Pen solidPen(int width, Rgb colour) {
    return Pen{PenStyle::solid, width, colour};
}
inline constexpr Pen dottedPen(Rgb colour) {
    return Pen{PenStyle::dotted, 1, colour};
}

// Bitmap resources a paint routine can copy.
enum class Bitmap { logo, icon };

class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    /// A straight line from `from` up to, not including, `to` (a line from y 355 to 356
    /// is one pixel long); a wide pen is centred on the line (width w covers the offsets
    /// -(w-1)/2 .. w/2 across it).
    virtual void drawLine(Point from, Point to, Pen pen) = 0;
    /// The outline of the box with corners `a` and `b`, both included: four solid lines
    /// of `width` centred on its edges, with square corners.
    virtual void drawBox(Point a, Point b, int width, Rgb colour) = 0;
    /// The rectangle from `a` up to, not including, the right and bottom edges of `b`,
    /// filled light grey and outlined as drawBox with a border of `borderWidth`.
    virtual void fillBox(Point a, Point b, int borderWidth, Rgb border) = 0;
    /// `text` with its top-left corner at `at` in `colour`, over an opaque light grey
    /// background as wide as the text and one line high.
    virtual void putText(Point at, std::string_view text, Rgb colour) = 0;
    /// The bitmap in its own size, unchanged, with its top-left corner at `at`.
    virtual void copyBitmap(Point at, Bitmap bitmap) = 0;
    /// Starts a pen walk at `at`; draws nothing.
    virtual void moveTo(Point at) = 0;
    /// Draws a line from the walk's position to `to` with `pen` and moves the walk there.
    virtual void lineTo(Point to, Pen pen) = 0;
};

}  // namespace duzor
