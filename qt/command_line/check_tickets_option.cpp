// The command-line check of a register file.
#include "qt/command_line/check_tickets_option.h"

#include "player/check_csv.h"
#include "qt/command_line/command_steps.h"
#include "qt/tickets/register_file.h"

namespace duzor {

Expected<void, QString> runCheckTicketsOption(const QString& file,
                                              const std::optional<PrizeTable>& prizes,
                                              const QString& historyPath) {
    const auto found = historyForCommand(historyPath);
    if (!found) {
        return Unexpected(found.error());
    }
    const auto tickets = readRegisterFile(file, file);
    if (!tickets) {
        return Unexpected(tickets.error());
    }
    return writeStandardOutput(ticketCheckCsv(*tickets, drawRunOf(found->history), prizes),
                               QStringLiteral("the check"));
}

}  // namespace duzor
