// A host's menu bar, built from the window's menu resource ("Help" at the right end, in a
// corner bar of its own, opened by F1), and its items greyed or enabled.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/menus.h"
#include "app/screen_table.h"
#include "qt/window/qt_text.h"
#include "qt/window/qt_window_host.h"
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
    // "Help" stands at the right end of the bar: it lives in a bar of its own in the
    // top-right corner.
    for (std::size_t i = 0; i + 1 < menu->popups.size(); ++i) {
        addItems(addMenu(*menuBar_, qtText(menu->popups[i].text)), menu->popups[i]);
    }
    // Alt and the arrow keys walk the first bar only; F1 opens "Help" from the keyboard.
    helpBar_ = new QMenuBar(menuBar_);
    helpBar_->setNativeMenuBar(false);
    helpBar_->setAccessibleName(QStringLiteral("Help menu bar"));
    const MenuItem& help = menu->popups.back();
    addItems(addMenu(*helpBar_, qtText(help.text)), help);
    menuBar_->setCornerWidget(helpBar_, Qt::TopRightCorner);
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

QAction* QtWindowHost::actionOf(int command) const {
    return actions_.value(command, nullptr);
}

// F1 opens "Help" with its first item chosen, so that Enter opens that help at once.
bool QtWindowHost::openHelpMenu() {
    if (helpBar_ == nullptr || helpBar_->actions().isEmpty()) {
        return false;
    }
    QAction* help = helpBar_->actions().front();
    helpBar_->setActiveAction(help);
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
