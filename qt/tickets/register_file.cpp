// Reading a ticket register file.
#include "qt/tickets/register_file.h"

#include <QFileInfo>
#include <string_view>

#include "qt/files/regular_file.h"

namespace duzor {

Expected<std::vector<Ticket>, QString> readRegisterFile(const QString& path,
                                                        const QString& shownName) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return Unexpected(QStringLiteral("%1 does not exist").arg(shownName));
    }
    // Only a regular file is read, as a file of draws is: a pipe, a device, a socket or a
    // folder is refused at once, never waited on.
    const Expected<QByteArray, QString> read = readRegularFile(path, shownName, maxRegisterBytes);
    if (!read) {
        return Unexpected(read.error());
    }
    const QByteArray& data = *read;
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
