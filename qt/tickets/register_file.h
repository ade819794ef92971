#pragma once
// Reading a ticket register file (the register of the "My Tickets" window, a file given
// to --check-tickets or imported in the window): its bytes read, bounded in size, and
// the tickets or the fault named by file, line and column.

#include <QString>
#include <optional>
#include <vector>

#include "player/ticket_register.h"

namespace duzor {

// What a register file holds, or why it cannot be used.
struct RegisterFile {
    std::optional<std::vector<Ticket>> tickets;
    QString problem;       // "NAME:3: column 2: ...", or why it cannot be read
    bool missing = false;  // nothing stands at the name
};

/// Reads the register at `path`; `shownName` names it in the problem.
RegisterFile readRegisterFile(const QString& path, const QString& shownName);

}  // namespace duzor
