// The check and the ledger as a document.
#include "qt/tickets/ticket_report.h"

#include <QStringList>
#include <cmath>

#include "history/draw_dates.h"
#include "history/game_odds.h"
#include "history/history_file.h"

namespace duzor {
namespace {

// Turns tickets, their checks and their ledgers into HTML. Small helpers format single values, the
// table, hits and ledger builders join those into blocks, and ticketReportHtml() strings the
// blocks together for each subject. Amounts and counts follow the given locale, while dates keep
// the ISO form and ticket numbers plain digits. Headings and labels are free text and are escaped
// where they enter the HTML.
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

// The text goes in unescaped, so callers may pass only text without markup characters; here that
// is formatted numbers and fixed captions.
QString cell(const QString& text, bool header = false) {
    const char* tag = header ? "th" : "td";
    // The tag fills both %1 markers. Both values go into one arg() call, so a percent sign in the
    // text is not taken for a marker.
    return QStringLiteral("<%1 align=\"right\">%2</%1>").arg(QLatin1String(tag), text);
}

// An expected count: 3 decimals, or 2 significant digits below 0.001 (0.00048), so
// that a small expectation never reads as 0.
QString expectedText(double expected, const QLocale& locale) {
    if (expected == 0 || expected >= 0.001) {
        return real(expected, 3, locale);
    }
    const int decimals = 1 - static_cast<int>(std::floor(std::log10(expected)));
    return real(expected, decimals, locale);
}

// 1 in 18.9, 210.4, 6,836.8, 1,107,568: one decimal below `wholeFrom`.
QString oneIn(double chance, const QLocale& locale, double wholeFrom = 100'000) {
    const double in = 1.0 / chance;
    return QStringLiteral("1 in %1").arg(real(in, in < wholeFrom ? 1 : 0, locale));
}

// What chance alone gives for class k over `draws`: the range that holds 95 % where one
// or more is expected, else the chance of at least one ("1 in 2,086 over these 531 draws").
QString rangeText(const ClassChance& c, int draws, const QLocale& locale) {
    if (draws == 0) {
        return QStringLiteral("no draws");
    }
    if (c.expected < 1 || !c.range) {
        return QString();
    }
    return QStringLiteral("%1 to %2")
        .arg(count(c.range->low, locale), count(c.range->high, locale));
}

QString chanceOfOneText(const ClassChance& c, int draws, const QLocale& locale) {
    if (draws == 0 || c.expected >= 1) {
        return QString();
    }
    if (!c.chanceOfAny) {
        return QStringLiteral("too many tickets to work out");
    }
    return QStringLiteral("%1 over these %2 %3")
        .arg(oneIn(*c.chanceOfAny, locale, 100), count(draws, locale),
             draws == 1 ? QStringLiteral("draw") : QStringLiteral("draws"));
}

// The classes 0..6: line-draws, and for 3..6 the odds of a line and what chance gives.
QString classTable(const TicketCheck& check, const CheckChance& chance, const QLocale& locale) {
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>"
        "<th align=\"left\">Matching numbers</th>");
    html += cell(QStringLiteral("Line-draws"), true) +
            cell(QStringLiteral("Odds of a line"), true) +
            cell(QStringLiteral("Chance alone gives"), true) +
            cell(QStringLiteral("Range of 95 %"), true) +
            cell(QStringLiteral("Chance of one or more"), true) + QStringLiteral("</tr>");
    for (int k = numbersPerDraw; k >= 0; --k) {
        html += QStringLiteral("<tr><td>%1</td>").arg(k);
        html += cell(count(check.matches[static_cast<std::size_t>(k)], locale));
        html += cell(oneIn(lineOdds(k), locale));
        if (k >= lowestPrizeClass) {
            const ClassChance& c = chance.of(k);
            html += cell(expectedText(c.expected, locale)) +
                    cell(rangeText(c, check.historyDraws, locale)) +
                    cell(chanceOfOneText(c, check.historyDraws, locale));
        } else {
            html += cell(QString()) + cell(QString()) + cell(QString());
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
               "on average by the prize table.</p>")
        .arg(localeAmount(ledger.spent, locale), localeAmount(ledger.won, locale),
             localeAmount(ledger.net, locale), real(ledger.chanceReturn, 2, locale));
}

}  // namespace

// Works on the digits of the amount's text instead of converting to a double, so a large amount
// loses no digit. The text must contain a point, since the whole part and the decimals are cut
// there.
QString localeAmount(Micros amount, const QLocale& locale) {
    const std::string text = amountText(amount, 2);
    const std::size_t point = text.find('.');
    const bool negative = text.front() == '-';
    const std::string whole = text.substr(negative ? 1 : 0, point - (negative ? 1 : 0));
    QString grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes before a digit when the digits left, that one included, are a multiple
        // of three: in "1234" this holds at i = 1, where three are left, giving "1,234" with a
        // comma as separator. The test i > 0 keeps "123" from starting with one.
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
    // The file's form is tried first, so an amount it accepts means the same in every locale. Only
    // text it refuses is tried again with the locale's decimal separator turned into a point, as
    // when "2,50" becomes "2.50".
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
    // A ticket for a single draw reads "on" its day, and the "from" text built above is dropped.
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
        if (subject.ticket != nullptr) {
            html += QStringLiteral("<p>%1 of its draws %2 in the history: %3 line-draws.</p>")
                        .arg(count(check.draws, locale),
                             check.draws == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                             count(check.lineDraws, locale));
        } else {
            html +=
                QStringLiteral("<p>%1 ticket-draws over %2 %3 of the history: %4 line-draws.</p>")
                    .arg(count(check.draws, locale), count(check.historyDraws, locale),
                         check.historyDraws == 1 ? QStringLiteral("draw") : QStringLiteral("draws"),
                         count(check.lineDraws, locale));
            if (!subject.chance.of(lowestPrizeClass).exactVariance) {
                html += QStringLiteral(
                    "<p>Its ranges are approximate: the exact covariances of so many tickets "
                    "would take longer than 2 seconds, so their spread is bounded above, as if "
                    "the tickets of a draw always rose and fell together.</p>");
            }
        }
        html += classTable(check, subject.chance, locale);
        if (subject.ticket != nullptr) {
            html += hitsText(check, locale);
        }
        html += ledgerText(subject.ledger, locale);
    }
    html += QStringLiteral(
        "<p><i>Every draw is independent of the draws before it: no numbers are more likely "
        "than others. \u201CChance alone gives\u201D is what the same lines would hit on "
        "average in fair draws; 95 % of fair histories of these draws give a count in the "
        "range beside it (exact where the count is small, from the normal curve with the "
        "exact spread where it is large). The lines of a system ticket, and tickets that "
        "share numbers, rise and fall together within a draw, and the range counts that. "
        "Where fewer than one is expected, the chance of one or more over these draws "
        "stands in its place.</i></p>");
    return html;
}

}  // namespace duzor
