#pragma once
// The program's icon at the sizes a desktop asks for, and pixel art at a device pixel
// ratio: the 16-colour pictures are enlarged by whole factors, each pixel a square block
// (nearest neighbour), so that they stay crisp at 2x and 3x.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace duzor {

/// The 32 x 32 icon enlarged by whole factors to the size asked for, made only when a
/// size is asked for.
QIcon programIcon();

/// Gives the windows their icon once the first of them has been painted: the installed
/// icon of the desktop's theme when it has one (an installed program), otherwise
/// programIcon(). Looking the theme up reads its index and folders, a noticeable part of
/// start-up, and so does making the icon's sizes for the window manager: both wait until
/// the first frame is shown.
void installProgramIcon();

/// `image` with each pixel made a `factor` x `factor` block.
QImage enlargedPixelArt(const QImage& image, int factor);

/// `image` for a display of device pixel ratio `ratio`: enlarged by the whole factor
/// that covers the ratio, with that device pixel ratio, so that it keeps its logical size.
QPixmap pixelArtPixmap(const QImage& image, qreal ratio);

}  // namespace duzor
