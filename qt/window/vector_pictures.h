#pragma once
// What a window shows as a picture that scales: its canvas drawn again through the
// window's own paint routines on a vector device (lines and boxes as paths, texts as
// text), its push buttons drawn over it as they look. The same drawing serves the SVG and
// PDF pictures of --snapshot and "Save Picture…", and printing.

#include <QByteArray>
#include <QString>
#include <optional>

class QPainter;

namespace duzor {

class QtWindowHost;

enum class PictureFormat { png, svg, pdf };

/// The format a --snapshot --format value or a file suffix names ("png", "svg", "pdf",
/// any case); none for anything else.
std::optional<PictureFormat> pictureFormatNamed(const QString& name);
/// The file suffix of `format`, without the dot.
QString pictureSuffix(PictureFormat format);

/// Draws the client area of `host` (640 x 440 in the painter's coordinates) on `painter`:
/// the light grey background, the window's paint through a QtSurface, then its buttons.
void paintClientVectors(QtWindowHost& host, QPainter& painter);

/// The client area of `host` as an SVG document of 640 x 440 pixels, titled `title`.
QByteArray clientSvg(QtWindowHost& host, const QString& title);
/// The client area of `host` as a one-page PDF of 640 x 440 points, titled `title`.
QByteArray clientPdf(QtWindowHost& host, const QString& title);

}  // namespace duzor
