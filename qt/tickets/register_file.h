#pragma once
// Reading a ticket register file (the register of the "My Tickets" window, a file given
// to --check-tickets or imported in the window): only a regular file, its bytes read
// bounded in size, and the tickets or the fault named by file, line and column.

#include <QString>
#include <vector>

#include "history/expected.h"
#include "player/ticket_register.h"

namespace duzor {

/// Far above any register a player keeps (a ticket line is some 60 bytes).
inline constexpr qint64 maxRegisterBytes = 16 * 1024 * 1024;

/// The tickets of the register at `path`, or why it cannot be used: its fault as
/// "NAME:3: column 2: ..." with `shownName` for NAME, or why it cannot be read. A named
/// pipe, a device, a socket or a folder is refused at once, named with what it is.
Expected<std::vector<Ticket>, QString> readRegisterFile(const QString& path,
                                                        const QString& shownName);

}  // namespace duzor
