// The roles a screen reader announces for the program's plain widgets.
#include "qt/window/accessibility.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace duzor {
namespace {

// The dynamic property that carries a widget's role.
constexpr const char* roleProperty = "duzorAccessibleRole";

// Tried before Qt's own factories: a plain widget with a role of ours gets Qt's widget
// interface with that role; anything else is left to Qt.
QAccessibleInterface* interfaceWithRole(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(roleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
    // Installed once; installing the same factory again is a no-op.
    QAccessible::installFactory(interfaceWithRole);
    widget.setProperty(roleProperty, static_cast<int>(role));
}

}  // namespace duzor
