// The message that tells a new user where the built-in history ends.
#include "qt/startup/first_start.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "history/draw_dates.h"
#include "history/draw_history.h"
#include "qt/files/program_settings.h"
#include "qt/window/modal_loops.h"

namespace duzor {

QString historyEndNoticeText(int lastDraw) {
    const QString date = QString::fromStdString(drawDateText(lastDraw)).simplified();
    return QStringLiteral(
               "The draw history built into the program ends on %1.\n\n"
               "To bring it up to date, import your draws from a spreadsheet's CSV file "
               "with File \u25B8 Import Draws\u2026 (Ctrl+O), or enter each new draw with "
               "\"Enter New or Change Old Data\".")
        .arg(date);
}

bool historyEndNoticeDue(const QString& historyPath) {
    return !QFileInfo::exists(historyPath) && !historyEndNoticeDismissed();
}

void showHistoryEndNoticeWhenDue(QWidget& mainHost, const DrawHistory& history,
                                 const QString& historyPath) {
    if (!historyEndNoticeDue(historyPath)) {
        return;
    }
    // After the main window is shown, so that the message stands over it.
    QPointer<QWidget> parent(&mainHost);
    QTimer::singleShot(0, &mainHost, [parent, &history] {
        if (parent == nullptr || !parent->isVisible()) {
            return;
        }
        ModalDialog<QMessageBox> box(
            QMessageBox::Information, QStringLiteral("Duzor 6/33 Analyzer"),
            historyEndNoticeText(history.drawCount() - 1), QMessageBox::Ok, parent.data());
        box->setObjectName(QStringLiteral("historyEndNotice"));
        auto* dontShow = new QCheckBox(QStringLiteral("Don't show this again"), box.get());
        box->setCheckBox(dontShow);
        box.exec();
        // Gone with the window under it when the program ended meanwhile: no answer then.
        if (box.get() != nullptr && dontShow->isChecked()) {
            setHistoryEndNoticeDismissed(true);
        }
    });
}

}  // namespace duzor
