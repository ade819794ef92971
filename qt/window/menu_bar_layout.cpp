// A menu bar whose popups after a separator stand at its right end.
#include "qt/window/menu_bar_layout.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace duzor {
namespace {

// The application's style in all but one hint: a menu bar lays out the items after a
// separator from its right end, as Motif did for "Help".
class RightEndAfterSeparator final : public QProxyStyle {
  public:
    /// Over a style of the application's kind, which it owns (without one, a proxy style
    /// takes the desktop's, not the one the program chose).
    explicit RightEndAfterSeparator(QStyle* base) : QProxyStyle(base) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DrawMenuBarSeparator) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void putPopupsAfterSeparatorAtRightEnd(QMenuBar& bar, int width) {
    // One style for every bar, living as long as the application; a widget does not own
    // the style it is given.
    static QPointer<QProxyStyle> style;
    if (style == nullptr) {
        style = new RightEndAfterSeparator(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(QApplication::instance());
    }
    bar.setStyle(style);
    bar.resize(width, bar.height());
}

}  // namespace duzor
