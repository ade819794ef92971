// Modal dialogs built from the dialog resources.
#include "ui/qt_dialogs.h"

#include <QMessageBox>
#include <QString>

namespace duzor {

void runResourceDialog(QWidget* parent, std::string_view resource) {
    QMessageBox::information(
        parent, QString::fromLatin1(resource.data(), static_cast<qsizetype>(resource.size())),
        QStringLiteral("Help"));
}

}  // namespace duzor
