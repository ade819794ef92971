// The Patterns screen: a map of the last 208 draws with one number highlighted.
#include "analyses/patterns.h"

#include "history/history_file.h"
#include "history/number_text.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_words.h"

namespace duzor {

// Maps draws to columns and numbers to ten-pixel bands, and lets a click or a typed number choose
// which number is marked in yellow. Both inputs end in leftButtonDown, which stores the number in
// the shared state and sends a private command; privateCommand then redraws the map without the
// frame and captions. A full paint ends with the same map routine, so both routes show the same
// marks.
std::optional<int> patternNumberAt(int y) {
    const int top = patternBandTop(lowestNumber);
    // The test must precede the division, which truncates toward zero: y 30 would otherwise come
    // out as number 1.
    if (y < top || y >= patternBandTop(highestNumber + 1)) {
        return std::nullopt;
    }
    // For y 105 this is 71 / 10 = 7, plus 1 gives number 8, whose band starts at 104.
    return (y - top) / 10 + lowestNumber;
}

std::string indicatedNumberText(int number) {
    return padded(integerText(number), 2) + " ";
}

PatternsWindow::PatternsWindow(ScreenServices& services, const ScreenIdentity& identity)
    : ScreenWindow(services, identity, {{cmdExit, "Exit", 7, 395, 625, 40}}) {
    shared().clickY = -1;  // no click pending
    shared().selectedPeriod = 1;
}

void PatternsWindow::paint(DrawingSurface& s) const {
    s.drawBox({1, 1}, {636, 438}, 3, colour::violet);
    for (int row = 1; row <= tableRows; ++row) {
        const int x = patternColumnX(row);
        s.drawLine({x, 366}, {x, 372}, solidPen(1, colour::maroon));
    }
    s.putText({7, 375}, "<-Two Years Back", colour::navy);
    s.putText({569, 375}, "Present->", colour::navy);
    s.putText({270, 375}, "Two Year Draws", colour::blue);
    s.putText({480, 5}, "Indicated Number:", colour::maroon);
    drawPatternMap(s);
}

void PatternsWindow::leftButtonDown(Point at) {
    shared().clickX = at.x;
    shared().clickY = at.y;
    // Only y decides, so a click at any x within a band counts. Outside the bands the tested
    // number stays as it was and the click remains recorded.
    if (const auto clicked = patternNumberAt(at.y)) {
        shared().testedNumber = *clicked;
        shared().clickY = -1;  // applied: a later repaint changes nothing
        // The number has to be stored before this call, since the redraw reads it from the shared
        // state.
        services().sendPrivateCommand(cmdDrawPatternMap);
    }
}

void PatternsWindow::keyTyped(char key) {
    // A result of 0 means the key has not produced a number, so nothing is chosen.
    if (const int number = typed_.type(key); number != 0) {
        // Five pixels below the band's top is well inside it: number 8 gives y 109, which
        // patternNumberAt turns back into 8.
        leftButtonDown({patternColumnX(1), patternBandTop(number) + 5});
    }
}

void PatternsWindow::privateCommand(int command, DrawingSurface& surface) const {
    if (command == cmdDrawPatternMap) {
        drawPatternMap(surface);
    }
}

void PatternsWindow::drawPatternMap(DrawingSurface& s) const {
    const SharedState& state = shared();
    s.putText({604, 5}, indicatedNumberText(state.testedNumber), colour::blue);
    const TwoYearTable& table = history().twoYearTable();
    // Every mark is drawn again, not just the new number's, because the marks of the number chosen
    // before must go back from yellow to purple.
    for (int row = 1; row <= tableRows; ++row) {
        const int x = patternColumnX(row);
        const Draw& draw = table[static_cast<std::size_t>(row)];
        for (int j = 1; j <= numbersPerDraw; ++j) {
            const int v = draw.number(j);
            // The mark sits inside its band: for number 8, whose band is 104..113, it runs from y
            // 108 to 113.
            const int top = patternBandTop(v) + 4;
            s.fillBox({x, top}, {x + 1, top + 5}, 1,
                      v == state.testedNumber ? colour::yellow : colour::purple);
        }
    }
}

std::string PatternsWindow::description() const {
    const DrawHistory& h = history();
    const int tested = shared().testedNumber;
    const TwoYearTable& table = h.twoYearTable();
    // The columns of the map whose yellow mark is the indicated number, oldest first.
    std::string marked;
    int hits = 0;
    for (int row = 1; row <= tableRows; ++row) {
        // Counts draws by the same test of the tested number that colours a mark yellow, so the
        // total fits the map.
        if (table[static_cast<std::size_t>(row)].contains(tested)) {
            ++hits;
            // The date is looked up by position in the whole history, so the table row has to be
            // converted first.
            marked += (marked.empty() ? "" : "; ") + dateInWords(h.drawIndexOfRow(row));
        }
    }
    return std::string(title()) + ": " + numberInWords(tested) +
           " marked in every draw of the last two years, " + std::to_string(tableRows) +
           " draws from " + dateInWords(h.drawIndexOfRow(1)) + " to " +
           dateInWords(h.drawIndexOfRow(tableRows)) + ". Drawn " + timesInWords(hits) +
           (hits == 0 ? "." : ", on " + marked + ".");
}

std::string patternsCsv(const DrawHistory& history) {
    CsvText csv;
    csv.field("draw_index").field("date").numberColumns("drawn_").endRow();
    const TwoYearTable& table = history.twoYearTable();
    for (int row = 1; row <= tableRows; ++row) {
        const int index = history.drawIndexOfRow(row);
        csv.field(index).field(isoDateOfDraw(index));
        for (int n = lowestNumber; n <= highestNumber; ++n) {
            csv.field(table[static_cast<std::size_t>(row)].contains(n) ? "1" : "0");
        }
        csv.endRow();
    }
    return csv.take();
}

}  // namespace duzor
