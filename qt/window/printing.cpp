// Printing a window's picture as vectors, through the print dialog or the preview.
#include "qt/window/printing.h"

#include <QAction>
#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "qt/window/modal_loops.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/vector_pictures.h"
#include "shell/window_system.h"

namespace duzor {
namespace {

// A page of a printer that has not been set up otherwise: landscape, as the windows are
// wider than high, with margins of 15 mm.
void prepare(QPrinter& printer, const PrintedPicture& picture) {
    printer.setDocName(picture.title);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

}  // namespace

PrintedPicture windowPicture(QtWindowHost& host) {
    return {host.windowTitle(), QSize(clientWidth, clientHeight),
            [&host](QPainter& painter) { paintClientVectors(host, painter); }};
}

bool printPicture(QPrinter& printer, const PrintedPicture& picture) {
    QPainter painter;
    if (!painter.begin(&printer) || picture.size.isEmpty()) {
        return false;
    }
    // The painter starts at the top-left corner of the printable area, in device pixels.
    const QRectF area(QPointF(0, 0),
                      printer.pageLayout().paintRectPixels(printer.resolution()).size());
    QFont heading(QStringLiteral("DejaVu Sans"));
    heading.setStyleHint(QFont::SansSerif);
    heading.setPointSizeF(12);
    heading.setBold(true);
    painter.setFont(heading);
    const QFontMetricsF titleMetrics(heading, &printer);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), titleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, picture.title);
    QFont dateFont = heading;
    dateFont.setBold(false);
    dateFont.setPointSizeF(10);
    painter.setFont(dateFont);
    const QFontMetricsF dateMetrics(dateFont, &printer);
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    painter.drawText(
        QRectF(area.left(), area.top() + titleMetrics.height(), area.width(), dateMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, date);
    // The picture below the heading, scaled to fit, its proportions kept.
    const qreal top = titleMetrics.height() + dateMetrics.height() * 1.5;
    const QRectF room(area.left(), area.top() + top, area.width(), area.height() - top);
    const qreal scale =
        std::min(room.width() / picture.size.width(), room.height() / picture.size.height());
    painter.translate(room.topLeft());
    painter.scale(scale, scale);
    picture.render(painter);
    return painter.end();
}

void printWithDialog(QWidget* parent, const PrintedPicture& picture) {
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, picture);
    ModalDialog<QPrintDialog> dialog(&printer, parent);
    dialog->setWindowTitle(QStringLiteral("Print %1").arg(picture.title));
    // The picture paints the window under the dialog: printed only while both are there.
    if (dialog.exec() == QDialog::Accepted && dialog.get() != nullptr) {
        printPicture(printer, picture);
    }
}

void previewWithDialog(QWidget* parent, const PrintedPicture& picture) {
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, picture);
    ModalDialog<QPrintPreviewDialog> dialog(&printer, parent);
    dialog->setWindowTitle(QStringLiteral("Print Preview of %1").arg(picture.title));
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [&picture](QPrinter* target) { printPicture(*target, picture); });
    dialog.exec();
}

void addPrintKey(QtWindowHost& host) {
    auto* action = new QAction(&host);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &host,
                     [&host] { printWithDialog(&host, windowPicture(host)); });
    host.addAction(action);
}

}  // namespace duzor
