#pragma once
// The first start's word on the draws: while there is no data file, the program runs on
// its built-in history, which stops in April 1997; a message over the main window says
// so and how to bring the history up to date, until the user ticks "Don't show this
// again" (kept in the program's settings).

#include <QString>

class QWidget;

namespace duzor {

class DrawHistory;

/// The message's text for a history whose last draw is `lastDraw`.
QString historyEndNoticeText(int lastDraw);

/// True when the message is due: no data file at `historyPath` and not dismissed.
bool historyEndNoticeDue(const QString& historyPath);

/// Shows the message over `mainHost` once the event loop runs, when it is due for
/// `historyPath`; the draws are those of `history`, read when it shows.
void showHistoryEndNoticeWhenDue(QWidget& mainHost, const DrawHistory& history,
                                 const QString& historyPath);

}  // namespace duzor
