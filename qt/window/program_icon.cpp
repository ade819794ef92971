// The icon and the pixel art at HiDPI.
#include "qt/window/program_icon.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QTimer>

#include "qt/window/qt_surface.h"

namespace duzor {

QImage enlargedPixelArt(const QImage& image, int factor) {
    return factor <= 1
               ? image
               : image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPixmap pixelArtPixmap(const QImage& image, qreal ratio) {
    const int factor = std::max(1, static_cast<int>(std::ceil(ratio - 0.01)));
    QPixmap pixmap = QPixmap::fromImage(enlargedPixelArt(image, factor));
    pixmap.setDevicePixelRatio(factor);
    return pixmap;
}

namespace {

// The name the package installs its icons under in the hicolor theme.
const char* const themeIconName = "io.github.zentrova.DuzorAnalyzer";

// The pixel-art icon at whatever size is asked: enlarged by the whole factor that covers
// the size, made only when a size is asked for, so that start-up keeps no unused copies.
class PixelArtIconEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const QImage& icon = bitmapImage(Bitmap::icon);
        const int side = std::max(size.width(), size.height());
        const int factor = std::max(1, (side + icon.width() - 1) / icon.width());
        return QPixmap::fromImage(enlargedPixelArt(icon, factor));
    }
    QIconEngine* clone() const override { return new PixelArtIconEngine; }
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        // The sizes handed to the window manager with the window (every one travels in
        // its icon property): 1x to 4x of the 32-pixel icon covers task bars at HiDPI.
        const QSize base = bitmapImage(Bitmap::icon).size();
        return {base, base * 2, base * 3, base * 4};
    }
};

// Waits for the first paint of a widget, then, once that frame is on the screen, gives the
// windows the theme's icon, or the pixel art when the theme has none, and goes.
class ThemeIconWhenShown final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !queued_) {
            queued_ = true;
            QTimer::singleShot(0, this, [this] {
                const QIcon themed = QIcon::fromTheme(QString::fromLatin1(themeIconName));
                QApplication::setWindowIcon(themed.isNull() ? programIcon() : themed);
                deleteLater();
            });
        }
        return false;
    }

  private:
    bool queued_ = false;
};

}  // namespace

QIcon programIcon() {
    return QIcon(new PixelArtIconEngine);
}

void installProgramIcon() {
    qApp->installEventFilter(new ThemeIconWhenShown(qApp));
}

}  // namespace duzor
