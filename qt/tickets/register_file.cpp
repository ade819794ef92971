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

Expected<std::vector<Ticket>, QString> readRegisterFile(const QString& path,
                                                        const QString& shownName) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return Unexpected(QStringLiteral("%1 does not exist").arg(shownName));
    }
    if (info.isDir()) {
        return Unexpected(QStringLiteral("%1 is a folder, not a file of tickets").arg(shownName));
    }
    QFile file(path);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly)) {
        data = file.read(maxRegisterBytes + 1);
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        return Unexpected(
            QStringLiteral("%1 cannot be read: %2").arg(shownName, file.errorString()));
    }
    if (data.size() > maxRegisterBytes) {
        return Unexpected(QStringLiteral("%1 is larger than %2 MB, too large for a file of tickets")
                              .arg(shownName)
                              .arg(maxRegisterBytes / (1024 * 1024)));
    }
    Read<std::vector<Ticket>> tickets = readTicketRegister(
        std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    if (!tickets) {
        return Unexpected(
            QString::fromStdString(faultMessage(inFile(tickets.error(), shownName.toStdString()))));
    }
    return *std::move(tickets);
}

}  // namespace duzor
