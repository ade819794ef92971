// The file dialogs of the menus, each on the heap and run through the modal loop.
#include "qt/window/file_choice.h"

#include <QFileDialog>

#include "qt/window/modal_loops.h"

namespace duzor {

QString chooseFile(QWidget* parent, FileChoice kind, const QString& caption, const QString& start,
                   const QString& filter) {
    ModalDialog<QFileDialog> dialog(parent, caption, start, filter);
    switch (kind) {
        case FileChoice::openFile:
            dialog->setFileMode(QFileDialog::ExistingFile);
            break;
        case FileChoice::saveFile:
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setFileMode(QFileDialog::AnyFile);
            break;
        case FileChoice::folder:
            dialog->setFileMode(QFileDialog::Directory);
            dialog->setOption(QFileDialog::ShowDirsOnly);
            break;
    }
    // Gone with the window under it (its parent) when that went while it was open.
    if (dialog.exec() != QDialog::Accepted || dialog.get() == nullptr ||
        dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().front();
}

}  // namespace duzor
