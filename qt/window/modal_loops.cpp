// The modal loops of the program: counted, guarded against the deletion of their dialog,
// and closed all at once when the program ends.
#include "qt/window/modal_loops.h"

#include <QList>

namespace duzor {
namespace {

// The dialogs whose loops run, innermost last.
QList<QPointer<QDialog>>& runningDialogs() {
    static QList<QPointer<QDialog>> dialogs;
    return dialogs;
}

bool loopsEnded = false;

}  // namespace

int runModalLoop(QDialog& dialog) {
    if (loopsEnded) {
        return QDialog::Rejected;
    }
    QPointer<QDialog> guard(&dialog);
    runningDialogs().append(guard);
    const int result = dialog.exec();
    runningDialogs().removeOne(guard);
    // A null entry is a dialog deleted in its loop; it is done with as well.
    runningDialogs().removeAll(QPointer<QDialog>());
    return guard.isNull() ? QDialog::Rejected : result;
}

bool modalLoopRunning() {
    return !runningDialogs().isEmpty();
}

void endModalLoops() {
    loopsEnded = true;
    // Innermost first: each reject ends its loop once control is back in it.
    const QList<QPointer<QDialog>> open = runningDialogs();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (!it->isNull()) {
            (*it)->reject();
        }
    }
}

void allowModalLoops() {
    loopsEnded = false;
}

void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text) {
    ModalDialog<QMessageBox> box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace duzor
