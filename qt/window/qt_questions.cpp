// Questions with a choice of answers and the Save As file dialog.
#include "qt/window/qt_questions.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "qt/window/modal_loops.h"

namespace duzor {
namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

int askChoiceBox(QWidget* parent, std::string_view title, std::string_view question,
                 const std::vector<std::string>& choices, int defaultChoice) {
    ModalDialog<QMessageBox> box(QMessageBox::Warning, text(title), text(question),
                                 QMessageBox::NoButton, parent);
    std::vector<QPushButton*> buttons;
    for (const std::string& choice : choices) {
        // One role for all keeps them in the order given; Escape closes the box.
        buttons.push_back(box->addButton(text(choice), QMessageBox::ActionRole));
    }
    // Escape and the title-bar close press a button that is not shown: no choice made.
    QPushButton* closed = box->addButton(QMessageBox::Cancel);
    closed->hide();
    box->setEscapeButton(closed);
    if (defaultChoice >= 0 && defaultChoice < static_cast<int>(buttons.size())) {
        box->setDefaultButton(buttons[static_cast<std::size_t>(defaultChoice)]);
    }
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (box.get() != nullptr && box->clickedButton() == buttons[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string askSaveFileName(QWidget* parent, std::string_view title, std::string_view suggested) {
    ModalDialog<QFileDialog> dialog(parent, text(title), text(suggested),
                                    QStringLiteral("CSV files (*.csv);;All files (*)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.get() == nullptr ||
        dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().front().toStdString();
}

}  // namespace duzor
