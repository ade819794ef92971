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

/// Makes programIcon() the windows' icon, and once the first window is painted, the
/// installed icon of the desktop's theme when it has one (an installed program). Looking
/// the theme up reads its index and folders, a noticeable part of start-up, so it waits
/// until the first frame is shown.
void installProgramIcon();

/// `image` with each pixel made a `factor` x `factor` block.
QImage enlargedPixelArt(const QImage& image, int factor);

/// `image` for a display of device pixel ratio `ratio`: enlarged by the whole factor
/// that covers the ratio, with that device pixel ratio, so that it keeps its logical size.
QPixmap pixelArtPixmap(const QImage& image, qreal ratio);

}  // namespace duzor
