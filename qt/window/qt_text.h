#pragma once
// The conversions between the core's plain types and Qt's that every part of the Qt
// backend needs: texts of the tables (Latin-1 bytes) and the named colours.

#include <QColor>
#include <QString>
#include <string_view>

#include "surface/drawing_surface.h"

namespace duzor {

/// A text of the menu, button, dialog or layout tables, which are Latin-1.
inline QString qtText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

/// A named colour of the layouts.
inline QColor qtColour(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

/// The light grey of every background.
inline QColor backgroundColour() {
    return qtColour(colour::lightGrey);
}

}  // namespace duzor
