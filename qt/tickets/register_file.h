#pragma once
// Reading a ticket register file (the register of the "My Tickets" window, a file given
// to --check-tickets or imported in the window): its bytes read, bounded in size, and
// the tickets or the fault named by file, line and column.

#include <QString>
#include <vector>

#include "history/expected.h"
#include "player/ticket_register.h"

namespace duzor {

/// The tickets of the register at `path`, or why it cannot be used: its fault as
/// "NAME:3: column 2: ..." with `shownName` for NAME, or why it cannot be read.
Expected<std::vector<Ticket>, QString> readRegisterFile(const QString& path,
                                                        const QString& shownName);

}  // namespace duzor
