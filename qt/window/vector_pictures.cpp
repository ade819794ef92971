// Vector pictures of a window's client area: SVG through QSvgGenerator, PDF through
// QPdfWriter, both drawn by the same routine as the printed page.
#include "qt/window/vector_pictures.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgGenerator>

#include "qt/window/qt_surface.h"
#include "qt/window/qt_text.h"
#include "qt/window/qt_window_host.h"
#include "shell/window_system.h"

namespace duzor {

std::optional<PictureFormat> pictureFormatNamed(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QLatin1String("png")) {
        return PictureFormat::png;
    }
    if (lower == QLatin1String("svg")) {
        return PictureFormat::svg;
    }
    if (lower == QLatin1String("pdf")) {
        return PictureFormat::pdf;
    }
    return std::nullopt;
}

QString pictureSuffix(PictureFormat format) {
    switch (format) {
        case PictureFormat::svg:
            return QStringLiteral("svg");
        case PictureFormat::pdf:
            return QStringLiteral("pdf");
        case PictureFormat::png:
            break;
    }
    return QStringLiteral("png");
}

void paintClientVectors(QtWindowHost& host, QPainter& painter) {
    host.flushPendingPaint();
    // The logo stays the picture it is, pixel for pixel: a PDF writer may otherwise keep it
    // in a lossy form.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.save();
    painter.setClipRect(QRect(0, 0, clientWidth, clientHeight));
    painter.fillRect(QRect(0, 0, clientWidth, clientHeight), backgroundColour());
    {
        // The surface draws what it still holds when it ends, before the buttons.
        QtSurface surface(painter);
        host.paintOn(surface);
    }
    painter.restore();
    // The buttons as the style draws them on the screen, in the order they stack. The
    // style's one-pixel bevel lines stand on whole coordinates, which a raster painter
    // lights as the pixel beside them; PDF readers and printers snap such thin lines to
    // pixels, but an SVG renderer smears them over two: in an SVG they move half a pixel
    // onto the pixels the screen shows (the faces are grey on grey either way).
    painter.save();
    if (painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::SVG) {
        painter.translate(0.5, 0.5);
    }
    // Drawn by the style itself, as the button's own paint does: QWidget::render would
    // hand a printer a bitmap of it.
    for (QObject* child : host.clientArea()->children()) {
        auto* button = qobject_cast<QPushButton*>(child);
        if (button == nullptr || button->isHidden()) {
            continue;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = QRect(QPoint(0, 0), button->size());
        option.text = button->text();
        option.state &= ~QStyle::State_HasFocus;
        if (button->isDown()) {
            option.state |= QStyle::State_Sunken;
        } else {
            option.state |= QStyle::State_Raised;
        }
        painter.save();
        painter.translate(button->pos());
        painter.setFont(button->font());
        button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
        painter.restore();
    }
    painter.restore();
}

QByteArray clientSvg(QtWindowHost& host, const QString& title) {
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(clientWidth, clientHeight));
    generator.setViewBox(QRect(0, 0, clientWidth, clientHeight));
    generator.setResolution(96);
    generator.setTitle(title);
    QPainter painter(&generator);
    paintClientVectors(host, painter);
    painter.end();
    return svg;
}

QByteArray clientPdf(QtWindowHost& host, const QString& title) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // One point per pixel of the client area: drawn back at 72 dpi it is 640 x 440.
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(clientWidth, clientHeight), QPageSize::Point,
                                               QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Zentrova 'Duzor 6/33' Analyzer"));
    QPainter painter(&writer);
    paintClientVectors(host, painter);
    painter.end();
    return pdf;
}

}  // namespace duzor
