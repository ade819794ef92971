// Reading a ticket register file.
#include "qt/tickets/register_file.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>

namespace duzor {
namespace {

// Far above any register a player keeps (a ticket line is some 60 bytes).
constexpr qint64 maxRegisterBytes = 16 * 1024 * 1024;

}  // namespace

RegisterFile readRegisterFile(const QString& path, const QString& shownName) {
    RegisterFile result;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        result.missing = true;
        result.problem = QStringLiteral("%1 does not exist").arg(shownName);
        return result;
    }
    if (info.isDir()) {
        result.problem = QStringLiteral("%1 is a folder, not a file of tickets").arg(shownName);
        return result;
    }
    QFile file(path);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly)) {
        data = file.read(maxRegisterBytes + 1);
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        result.problem = QStringLiteral("%1 cannot be read: %2").arg(shownName, file.errorString());
        return result;
    }
    if (data.size() > maxRegisterBytes) {
        result.problem = QStringLiteral("%1 is larger than %2 MB, too large for a file of tickets")
                             .arg(shownName)
                             .arg(maxRegisterBytes / (1024 * 1024));
        return result;
    }
    Read<std::vector<Ticket>> tickets = readTicketRegister(
        std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    if (!tickets) {
        result.problem =
            QString::fromStdString(faultMessage(inFile(tickets.error(), shownName.toStdString())));
        return result;
    }
    result.tickets = *std::move(tickets);
    return result;
}

}  // namespace duzor
