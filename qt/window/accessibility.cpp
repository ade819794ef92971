// The roles a screen reader announces for the program's plain widgets, and the description
// of a DescribedWidget asked of it when read.
#include "qt/window/accessibility.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace duzor {
namespace {

// The dynamic property that carries a widget's role.
constexpr const char* roleProperty = "duzorAccessibleRole";

// Qt's widget interface, with the description asked of the widget itself.
class DescribedInterface final : public QAccessibleWidget {
  public:
    DescribedInterface(DescribedWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return static_cast<const DescribedWidget*>(widget())->describe();
        }
        return QAccessibleWidget::text(t);
    }
};

// Tried before Qt's own factories: a plain widget with a role of ours gets Qt's widget
// interface with that role (and its own description, when it makes one); anything else is
// left to Qt.
QAccessibleInterface* interfaceWithRole(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(roleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    const auto accessibleRole = static_cast<QAccessible::Role>(role.toInt());
    if (auto* described = dynamic_cast<DescribedWidget*>(object)) {
        return new DescribedInterface(described, accessibleRole);
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), accessibleRole);
}

}  // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
    // Installed once; installing the same factory again is a no-op.
    QAccessible::installFactory(interfaceWithRole);
    widget.setProperty(roleProperty, static_cast<int>(role));
}

void DescribedWidget::descriptionChanged() {
    // Without a screen reader Qt makes no interface; with one, it reads the new words.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace duzor
