// A host's menu bar, built from the window's menu resource ("Help" at the right end, after
// a separator, opened by F1), and its items greyed or enabled.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/screen_table.h"
#include "qt/window/menu_bar_layout.h"
#include "qt/window/qt_text.h"
#include "qt/window/qt_window_host.h"
#include "shell/screen_resources.h"
#include "shell/window_types.h"

namespace duzor {
namespace {

QMenu* addMenu(QMenuBar& bar, const QString& title) {
    QMenu* menu = bar.addMenu(title);
    menu->setAccessibleName(title);
    return menu;
}

}  // namespace

void QtWindowHost::buildMenu() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    menuBar_->setAccessibleName(QStringLiteral("Menu bar"));
    const MenuDefinition* menu = findMenu(window_->menuName());
    if (menu == nullptr || menu->popups.empty()) {
        return;
    }
    // "Help", the last popup, stands at the right end of the bar, after a separator.
    putPopupsAfterSeparatorAtRightEnd(*menuBar_, clientWidth);
    for (std::size_t i = 0; i < menu->popups.size(); ++i) {
        if (i + 1 == menu->popups.size()) {
            menuBar_->addSeparator();
        }
        addItems(addMenu(*menuBar_, qtText(menu->popups[i].text)), menu->popups[i]);
    }
}

void QtWindowHost::addItems(QMenu* menu, const MenuItem& popup) {
    for (const MenuItem& item : popup.popup) {
        const QString text = qtText(item.text);
        if (!item.popup.empty()) {
            QMenu* submenu = menu->addMenu(text);
            submenu->setAccessibleName(text.trimmed());
            addItems(submenu, item);
            continue;
        }
        QAction* action = menu->addAction(text);
        const int command = item.command;
        connect(action, &QAction::triggered, this, [this, command] {
            if (window_ != nullptr) {
                events_.command(*window_, command);
            }
        });
        actions_.insert(command, action);
    }
}

void QtWindowHost::setCommandEnabled(int command, bool enabled) {
    if (QAction* action = actions_.value(command, nullptr)) {
        action->setEnabled(enabled);
    }
}

// F1 opens "Help" with its first item chosen, so that Enter opens that help at once.
bool QtWindowHost::openHelpMenu() {
    if (menuBar_->actions().isEmpty() || menuBar_->actions().back()->menu() == nullptr) {
        return false;
    }
    QAction* help = menuBar_->actions().back();
    menuBar_->setActiveAction(help);
    if (QMenu* menu = help->menu()) {
        for (QAction* item : menu->actions()) {
            if (item->isEnabled() && !item->isSeparator()) {
                menu->setActiveAction(item);
                break;
            }
        }
    }
    return true;
}

}  // namespace duzor
