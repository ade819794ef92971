// The question a file of draws dropped on the main window asks before the history takes it.
#include "qt/startup/dropped_import.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "app/analyzer_app.h"
#include "app/history_session.h"
#include "qt/startup/draw_import_file.h"
#include "qt/window/modal_loops.h"

namespace duzor {
namespace {

const QString dialogTitle = QStringLiteral("Import Draws");

QString numbersText(const Draw& draw) {
    QStringList numbers;
    for (const std::uint8_t n : draw.numbers) {
        numbers << QString::number(n);
    }
    return numbers.join(QStringLiteral(", "));
}

}  // namespace

void importDroppedFile(AnalyzerApp& app, QWidget* parent, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const DrawHistory& history = app.history();
    const auto read = readImportFile(path, name, history);
    if (!read) {
        showMessageBox(parent, QMessageBox::Warning, dialogTitle,
                       QStringLiteral("The draws of %1 cannot be imported.\n\n%2.\n\n"
                                      "Nothing has been changed.")
                           .arg(name, read.error()));
        return;
    }
    const DrawImport& import = *read;
    if (import.newDraws.empty()) {
        showMessageBox(
            parent, QMessageBox::Information, dialogTitle,
            QStringLiteral("Every draw of %1 is in the history already (%2): there is nothing "
                           "to add.")
                .arg(name, drawCountText(import.alreadyPresent)));
        return;
    }
    const int first = history.drawCount();
    QString text = QStringLiteral("Add %1 from %2 after the last draw of the history, %3?")
                       .arg(newDrawsText(import, first), name, drawDayText(first - 1));
    if (import.alreadyPresent > 0) {
        text +=
            QStringLiteral("\n\n%1 of the file %2 in the history already and %3 as %4.")
                .arg(drawCountText(import.alreadyPresent),
                     import.alreadyPresent == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                     import.alreadyPresent == 1 ? QStringLiteral("stays") : QStringLiteral("stay"),
                     import.alreadyPresent == 1 ? QStringLiteral("it is")
                                                : QStringLiteral("they are"));
    }
    text += QStringLiteral("\n\nCtrl+Z undoes the import.");
    ModalDialog<QMessageBox> box(QMessageBox::Question, dialogTitle, text,
                                 QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::Yes);
    // A line per draw is built only when the user asks for the details: the question of a
    // drop of every draw the calendar holds shows at once.
    const QString notYetBuilt = QStringLiteral("\u2026");
    box->setDetailedText(notYetBuilt);
    QMessageBox* question = box.get();
    for (QAbstractButton* button : question->buttons()) {
        if (question->buttonRole(button) == QMessageBox::ActionRole) {  // "Show Details..."
            QObject::connect(button, &QAbstractButton::clicked, question, [&, question] {
                if (question->detailedText() != notYetBuilt) {
                    return;
                }
                QStringList details;
                for (std::size_t k = 0; k < import.newDraws.size(); ++k) {
                    details << drawDayText(first + static_cast<int>(k)) + QStringLiteral(": ") +
                                   numbersText(import.newDraws[k]);
                }
                question->setDetailedText(details.join(QLatin1Char('\n')));
            });
        }
    }
    if (box.exec() == QMessageBox::Yes) {
        app.session().importDraws(import);
    }
}

}  // namespace duzor
