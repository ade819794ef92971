#pragma once
// Printing what a window shows: its picture drawn as vectors on the printer's page,
// scaled to fit within the page's margins, with the window's title and the date above
// it; the print dialog (Ctrl+P on every window) and the print preview both go through
// printPicture, which a test can call with a printer of its own.

#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace duzor {

class QtWindowHost;

/// A window's picture for the page: `render` draws it on a painter whose coordinates are
/// the window's logical pixels, `size` of them.
struct PrintedPicture {
    QString title;
    QSize size;
    std::function<void(QPainter&)> render;
};

/// The client area of `host` as paintClientVectors draws it.
PrintedPicture windowPicture(QtWindowHost& host);

/// Prints `picture` on one page of `printer`: the title and today's date on top, the
/// picture below them as large as the rest of the printable area allows, its proportions
/// kept. False when the printer could not be started.
bool printPicture(QPrinter& printer, const PrintedPicture& picture);

/// Asks with the print dialog over `parent` and prints `picture` where it says.
void printWithDialog(QWidget* parent, const PrintedPicture& picture);
/// Shows the print preview of `picture` over `parent`; it prints from there too.
void previewWithDialog(QWidget* parent, const PrintedPicture& picture);

/// Ctrl+P on `host`: the print dialog for what it shows.
void addPrintKey(QtWindowHost& host);

}  // namespace duzor
