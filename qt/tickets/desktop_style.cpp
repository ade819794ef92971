// The desktop's own style for the windows of ordinary widgets.
#include "qt/tickets/desktop_style.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace duzor {
namespace {

const char* const styleProperty = "duzorDesktopStyle";

}  // namespace

void noteDesktopStyle() {
    if (qApp != nullptr && QApplication::style() != nullptr) {
        qApp->setProperty(styleProperty, QApplication::style()->name());
    }
}

void useDesktopStyle(QWidget& window) {
    const QString name = qApp != nullptr ? qApp->property(styleProperty).toString() : QString();
    QStyle* style = name.isEmpty() ? nullptr : QStyleFactory::create(name);
    if (style == nullptr) {
        return;
    }
    style->setParent(&window);
    // A widget's style does not pass to its children: each one is given it.
    window.setStyle(style);
    window.setPalette(style->standardPalette());
    for (QWidget* child : window.findChildren<QWidget*>()) {
        child->setStyle(style);
    }
}

}  // namespace duzor
