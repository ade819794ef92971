#pragma once
// What a screen reader is told of the program's own widgets beyond their names: the role
// of each window (the main window a window, a screen a dialog) and of its canvas (a panel
// with the description of what it shows, made when a screen reader reads it).

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace duzor {

/// Makes a screen reader announce `widget` with `role` instead of the "filler" of a
/// plain widget. Called before the widget is first shown.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

/// A widget whose accessible description is made only when it is read: a paint does not
/// pay for words nobody asks for.
class DescribedWidget : public QWidget {
  public:
    using QWidget::QWidget;
    /// The description as it stands now.
    virtual QString describe() const = 0;
    /// Tells a screen reader that is listening that the description has changed.
    void descriptionChanged();
};

}  // namespace duzor
