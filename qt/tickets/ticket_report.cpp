// The check and the ledger as a document.
#include "qt/tickets/ticket_report.h"

#include <QStringList>
#include <cmath>

#include "history/draw_dates.h"
#include "history/game_odds.h"
#include "history/history_file.h"

namespace duzor {
namespace {

QString dayText(int drawIndex) {
    const std::string_view weekday = dateOfDraw(drawIndex).weekdayName;
    return QString::fromLatin1(weekday.data(), static_cast<qsizetype>(weekday.size())) +
           QLatin1Char(' ') + QString::fromStdString(isoDateOfDraw(drawIndex));
}

QString count(long long value, const QLocale& locale) {
    return locale.toString(static_cast<qlonglong>(value));
}

QString real(double value, int decimals, const QLocale& locale) {
    return locale.toString(value, 'f', decimals);
}

QString numbersText(const std::vector<int>& numbers) {
    QStringList parts;
    for (const int n : numbers) {
        parts << QString::number(n);
    }
    return parts.join(QLatin1Char(' '));
}

QString cell(const QString& text, bool header = false) {
    const char* tag = header ? "th" : "td";
    return QStringLiteral("<%1 align=\"right\">%2</%1>").arg(QLatin1String(tag), text);
}

// The classes 0..6: line-draws, and for 3..6 the odds of a line and what chance gives.
QString classTable(const TicketCheck& check, const QLocale& locale) {
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>"
        "<th align=\"left\">Matching numbers</th>");
    html += cell(QStringLiteral("Line-draws"), true) +
            cell(QStringLiteral("Odds of a line"), true) +
            cell(QStringLiteral("Chance alone gives"), true) +
            cell(QStringLiteral("\u00B12\u03C3 range"), true) + QStringLiteral("</tr>");
    for (int k = numbersPerDraw; k >= 0; --k) {
        html += QStringLiteral("<tr><td>%1</td>").arg(k);
        html += cell(count(check.matches[static_cast<std::size_t>(k)], locale));
        const double odds = lineOdds(k);
        const ChanceRange chance = chanceOfClass(check.lineDraws, k);
        // 1 in 18.9, 210.4, 6,836.8, 1,107,568.
        const double oneIn = 1.0 / odds;
        html += cell(QStringLiteral("1 in %1").arg(real(oneIn, oneIn < 100'000 ? 1 : 0, locale)));
        if (k >= lowestPrizeClass) {
            html += cell(real(chance.expected, 3, locale)) +
                    cell(QStringLiteral("%1 to %2")
                             .arg(real(chance.low, 1, locale), real(chance.high, 1, locale)));
        } else {
            html += cell(QString()) + cell(QString());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString hitsText(const TicketCheck& check, const QLocale& locale) {
    if (check.hitCount == 0) {
        return QStringLiteral("<p>No draw had 3 or more of the numbers.</p>");
    }
    QString html =
        static_cast<long long>(check.hits.size()) < check.hitCount
            ? QStringLiteral("<p>%1 draws had 3 or more of the numbers; the latest %2:</p><ul>")
                  .arg(count(check.hitCount, locale),
                       count(static_cast<long long>(check.hits.size()), locale))
            : QStringLiteral("<p>Draws with 3 or more of the numbers:</p><ul>");
    for (const TicketHit& hit : check.hits) {
        html += QStringLiteral("<li>%1: %2 (%3 of them)</li>")
                    .arg(dayText(hit.drawIndex), numbersText(hit.matched))
                    .arg(hit.matched.size());
    }
    return html + QStringLiteral("</ul>");
}

QString ledgerText(const Ledger& ledger, const QLocale& locale) {
    return QStringLiteral(
               "<p>Spent %1, won %2, net %3. For the same stakes chance alone returns %4 "
               "by the prize table.</p>")
        .arg(localeAmount(ledger.spent, locale), localeAmount(ledger.won, locale),
             localeAmount(ledger.net, locale), real(ledger.chanceReturn, 2, locale));
}

}  // namespace

QString localeAmount(Micros amount, const QLocale& locale) {
    const std::string text = amountText(amount, 2);
    const std::size_t point = text.find('.');
    const bool negative = text.front() == '-';
    const std::string whole = text.substr(negative ? 1 : 0, point - (negative ? 1 : 0));
    QString grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += locale.groupSeparator();
        }
        grouped += QLatin1Char(whole[i]);
    }
    return (negative ? locale.negativeSign() : QString()) + grouped + locale.decimalPoint() +
           QString::fromStdString(text.substr(point + 1));
}

std::optional<Micros> typedAmount(const QString& text, const QLocale& locale) {
    QString plain = text.trimmed();
    if (const auto asFile = amountOfText(plain.toStdString())) {
        return asFile;
    }
    plain.replace(locale.decimalPoint(), QStringLiteral("."));
    return amountOfText(plain.toStdString());
}

QString spanText(const Ticket& ticket) {
    QString text = QStringLiteral("from %1").arg(dayText(ticket.firstDraw));
    if (!ticket.lastDraw) {
        return text + QStringLiteral(", still played");
    }
    return *ticket.lastDraw == ticket.firstDraw
               ? QStringLiteral("on %1").arg(dayText(ticket.firstDraw))
               : text + QStringLiteral(" to %1").arg(dayText(*ticket.lastDraw));
}

QString ticketReportHtml(std::span<const ReportSubject> subjects, const QLocale& locale) {
    QString html;
    for (const ReportSubject& subject : subjects) {
        html += QStringLiteral("<h3>%1</h3>").arg(subject.heading.toHtmlEscaped());
        const TicketCheck& check = subject.check;
        if (subject.ticket != nullptr) {
            html += QStringLiteral("<p>Numbers %1, %2 (%3 %4).</p>")
                        .arg(numbersText(subject.ticket->numbers), spanText(*subject.ticket),
                             count(check.lines, locale),
                             check.lines == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
        }
        html += QStringLiteral("<p>%1 of its draws %2 in the history: %3 line-draws.</p>")
                    .arg(count(check.draws, locale),
                         check.draws == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                         count(check.lineDraws, locale));
        html += classTable(check, locale);
        if (subject.ticket != nullptr) {
            html += hitsText(check, locale);
        }
        html += ledgerText(subject.ledger, locale);
    }
    html += QStringLiteral(
        "<p><i>Every draw is independent of the draws before it: no numbers are more likely "
        "than others. \u201CChance alone gives\u201D is what as many random lines would hit "
        "on average.</i></p>");
    return html;
}

}  // namespace duzor
