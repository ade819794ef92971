// The memory of a host's canvas, laid out so that blits stay fast.
#include "qt/window/canvas_memory.h"

#include <cstdlib>
#include <new>

#include "qt/window/qt_text.h"
#include "shell/window_system.h"

namespace duzor {

QImage allocateCanvas(qreal ratio) {
    constexpr std::size_t pageBytes = 4096;
    constexpr qsizetype lineBytes = 64;
    const QSize size = QSize(clientWidth, clientHeight) * ratio;
    // One cache line past a whole number of them: row r then starts 64 r bytes further
    // along the page than a row of the same width with no padding would.
    const qsizetype rowBytes =
        (size.width() * 4 + lineBytes - 1) / lineBytes * lineBytes + lineBytes;
    const std::size_t used = static_cast<std::size_t>(rowBytes * size.height());
    const std::size_t bytes = (used + pageBytes - 1) / pageBytes * pageBytes;
    void* data = std::aligned_alloc(pageBytes, bytes);
    if (data == nullptr) {
        throw std::bad_alloc();
    }
    QImage canvas(
        static_cast<uchar*>(data), size.width(), size.height(), rowBytes, QImage::Format_RGB32,
        [](void* memory) { std::free(memory); }, data);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(backgroundColour());
    return canvas;
}

}  // namespace duzor
