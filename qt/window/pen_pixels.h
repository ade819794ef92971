#pragma once
// The pixels that the program's lines and boxes cover on a canvas: the one rule of a thick
// pen and the pixel rectangles it gives for an axis-parallel line, a box's outline and a
// filled box with its border. QtSurface fills exactly these rectangles, and the paint
// benchmark's floor lowers its recorded operations to them, so that the two cannot differ.

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <array>

#include "surface/drawing_surface.h"

namespace duzor {

/// The offsets across a line that a pen of `width` covers, low..high: -(w-1)/2 .. w/2
/// (a width below 1 counts as 1).
struct PenSpan {
    int low = 0;
    int high = 0;
};
constexpr PenSpan penSpan(int width) {
    const int w = std::max(width, 1);
    const int low = -(w - 1) / 2;
    return {low, low + w - 1};
}

/// The pixels from (left, top) to (right, bottom), both included; empty when right < left
/// or bottom < top.
constexpr QRect pixelRect(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

/// A solid line along a row or a column (from.x == to.x or from.y == to.y) in a pen of
/// `width`: from its start point up to, not including, its end point, as the layouts count
/// it (a bar from 355 to 356 is one pixel high). Empty when the two points are one.
constexpr QRect axisLinePixels(Point from, Point to, int width) {
    const PenSpan across = penSpan(width);
    if (from.x == to.x) {
        if (from.y == to.y) {
            return {};
        }
        const int last = to.y > from.y ? to.y - 1 : to.y + 1;
        return pixelRect(from.x + across.low, std::min(from.y, last), from.x + across.high,
                         std::max(from.y, last));
    }
    const int last = to.x > from.x ? to.x - 1 : to.x + 1;
    return pixelRect(std::min(from.x, last), from.y + across.low, std::max(from.x, last),
                     from.y + across.high);
}

/// The outline of the box with corners `a` and `b` in a pen of `width`: four strips of
/// the pen's width centred on its edges, top, bottom, left and right; the top and bottom
/// ones run over the corners, so that the corners of a wide outline are square and whole,
/// and the side ones lie between them (empty when the two meet).
constexpr std::array<QRect, 4> boxOutlinePixels(Point a, Point b, int width) {
    const PenSpan across = penSpan(width);
    const int left = std::min(a.x, b.x);
    const int right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int bottom = std::max(a.y, b.y);
    const int sidesTop = top + across.high + 1;
    const int sidesBottom = bottom + across.low - 1;
    return {pixelRect(left + across.low, top + across.low, right + across.high, top + across.high),
            pixelRect(left + across.low, bottom + across.low, right + across.high,
                      bottom + across.high),
            pixelRect(left + across.low, sidesTop, left + across.high, sidesBottom),
            pixelRect(right + across.low, sidesTop, right + across.high, sidesBottom)};
}

/// A filled box with corners `a` and `b`: it covers its corners' pixels up to, not
/// including, the right and bottom edges, and its border in a pen of `borderWidth` is the
/// outline of that area. Drawn as the border's outer rectangle, then the inside within the
/// border; both empty when the area is, the inside when the border fills it.
struct FilledBoxPixels {
    QRect border;
    QRect inside;
};
constexpr FilledBoxPixels filledBoxPixels(Point a, Point b, int borderWidth) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x, b.x) - 1;
    const int bottom = std::max(a.y, b.y) - 1;
    if (right < left || bottom < top) {
        return {};
    }
    const PenSpan across = penSpan(borderWidth);
    return {
        pixelRect(left + across.low, top + across.low, right + across.high, bottom + across.high),
        pixelRect(left + across.high + 1, top + across.high + 1, right + across.low - 1,
                  bottom + across.low - 1)};
}

}  // namespace duzor
