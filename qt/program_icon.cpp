// The icon and the pixel art at HiDPI.
#include "qt/program_icon.h"

#include <algorithm>
#include <cmath>

#include "qt/qt_surface.h"

namespace duzor {

QImage enlargedPixelArt(const QImage& image, int factor) {
    return factor <= 1
               ? image
               : image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPixmap pixelArtPixmap(const QImage& image, qreal ratio) {
    // Rounds up with a little tolerance: 1.25 gives 2, 2.005 stays 2, and 0 still gives 1.
    const int factor = std::max(1, static_cast<int>(std::ceil(ratio - 0.01)));
    QPixmap pixmap = QPixmap::fromImage(enlargedPixelArt(image, factor));
    // Set to the whole factor, not `ratio`, so the logical size stays the image's: 32 pixels
    // enlarged to 64 still count as 32.
    pixmap.setDevicePixelRatio(factor);
    return pixmap;
}

QIcon programIcon() {
    QIcon drawn;
    const QImage& icon = bitmapImage(Bitmap::icon);
    for (const int factor : {1, 2, 3, 4, 6, 8}) {
        drawn.addPixmap(QPixmap::fromImage(enlargedPixelArt(icon, factor)));
    }
    // The enlarged copies serve only when the icon theme has no icon of this name.
    return QIcon::fromTheme(QStringLiteral("io.github.zentrova.DuzorAnalyzer"), drawn);
}

}  // namespace duzor
