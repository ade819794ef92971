// The Enter New Data screen: the number grid, the six slots, the toggle of a number by
// a press, the validity line, and the commit of a complete set.
#include "archive/draw_entry.h"

#include <algorithm>

#include "history/number_text.h"
#include "shell/command_ids.h"
#include "shell/screen_words.h"

namespace duzor {
namespace {

constexpr int gridColumns = 5;
constexpr int gridRows = 7;

// The number in grid cell (q, r), or 0 for the two empty cells under 33.
int gridNumber(int q, int r) {
    const int v = gridRows * q + r + 1;
    return v <= highestNumber ? v : 0;
}

// The press area of the mouse handler; everything else is ignored.
bool inPressArea(Point at) {
    return at.x > 83 && at.x < 283 && at.y > 142 && at.y < 411;
}

// The text of a slot: always four characters ("  0 ", "  7 ", " 23 ").
std::string slotText(int v) {
    return padded(integerText(v), 3) + " ";
}

}  // namespace

int entryNumberAt(int x, int y) {
    // Truncation toward zero, as C++ division does: column q spans x 79 + 41q .. 119 + 41q
    // and row r spans y 140 + 39r .. 178 + 39r, the gaps between boxes included.
    const int q = (x - 79) / 41;
    const int r = (y - 140) / 39;
    if (q < 0 || q >= gridColumns || r < 0 || r >= gridRows) {
        return 0;
    }
    return gridNumber(q, r);
}

EntryMark entryMarkOf(int number) {
    const int q = (number - 1) / gridRows;
    const int r = (number - 1) % gridRows;
    return {{41 * q + 88, 39 * r + 146}, {41 * q + 114, 39 * r + 172}};
}

EntryToggle toggleEntryNumber(const EntryNumbers& slots, int x, int y) {
    EntryToggle result{slots, 0};
    const int v = entryNumberAt(x, y);
    if (v == 0) {
        return result;
    }
    auto& s = result.numbers;
    if (const auto held = std::find(s.begin(), s.end(), v); held != s.end()) {
        *held = 0;
        result.deselected = v;
    } else if (const auto empty = std::find(s.begin(), s.end(), 0); empty != s.end()) {
        *empty = static_cast<std::uint8_t>(v);
    }
    std::sort(s.begin(), s.end());
    return result;
}

bool isValidEntry(const EntryNumbers& slots) {
    return std::find(slots.begin(), slots.end(), 0) == slots.end();
}

void showEntry(DrawingSurface& surface, const EntryNumbers& slots) {
    for (int i = 1; i <= numbersPerDraw; ++i) {
        const int v = slots[static_cast<std::size_t>(i - 1)];
        surface.putText({48 * i + 4, 77}, slotText(v), colour::blue);
    }
    for (const int v : slots) {
        if (v != 0) {
            const EntryMark mark = entryMarkOf(v);
            surface.drawBox(mark.from, mark.to, 4, colour::red);
        }
    }
    if (isValidEntry(slots)) {
        surface.putText({62, 114}, "    Data is VALID and CAN be Saved   ", colour::blue);
    } else {
        surface.putText({65, 114}, "Data is INVALID and CAN'T be Saved", colour::red);
    }
}

DrawEntryWindow::DrawEntryWindow(ScreenServices& services, const ScreenIdentity& identity)
    : ScreenWindow(services, identity,
                   {{cmdSaveEntry, "Save New Data and Exit", 353, 67, 279, 80},
                    {cmdExitSecondLevel, "Exit without Saving", 353, 356, 279, 80}}) {
    shared().clickX = 0;
    shared().clickY = 0;
    entryNumbers_ = history().twoYearTable()[static_cast<std::size_t>(shared().entryRow)].numbers;
}

void DrawEntryWindow::paint(DrawingSurface& surface) const {
    surface.drawBox({1, 1}, {636, 438}, 3, colour::red);
    surface.fillBox({355, 208}, {630, 296}, 5, colour::red);
    surface.putText({373, 224}, "Use  Left Mouse Button  to  Select  or", colour::navy);
    surface.putText({373, 244}, "Deselect  Numbers.    Unwanted  Old", colour::navy);
    surface.putText({373, 264}, "Numbers Should be First Deselected.", colour::navy);
    surface.putText({41, 7}, "Enter New Data for:", colour::navy);
    surface.putText({80, 33}, shared().drawDateText, colour::yellow);
    for (int i = 1; i <= numbersPerDraw; ++i) {
        surface.fillBox({48 * i - 3, 67}, {48 * i + 35, 103}, 3, colour::red);
    }
    for (int r = 0; r < gridRows; ++r) {
        for (int q = 0; q < gridColumns; ++q) {
            const int v = gridNumber(q, r);
            if (v == 0) {
                continue;
            }
            surface.drawBox({41 * q + 82, 39 * r + 141}, {41 * q + 119, 39 * r + 176}, 3,
                            colour::navy);
            surface.putText({41 * q + 93, 39 * r + 151}, integerText(v, 2), colour::navy);
        }
    }
    showEntry(surface, entryNumbers_);
}

bool DrawEntryWindow::handleOwnCommand(int command) {
    if (command != cmdSaveEntry) {
        return false;
    }
    // A refused draw keeps the screen open with the numbers as typed.
    if (entryValid() && services().commitEntry(shared().entryRow, Draw{entryNumbers_})) {
        // Closing destroys this window: nothing of it may be touched afterwards.
        services().sendCommand(*this, cmdExitSecondLevel);
    }
    return true;
}

void DrawEntryWindow::leftButtonDown(Point at) {
    shared().clickX = at.x;
    shared().clickY = at.y;
    if (inPressArea(at)) {
        // The press changes the slots; the private redraw then shows them.
        const EntryToggle toggle = toggleEntryNumber(entryNumbers_, at.x, at.y);
        entryNumbers_ = toggle.numbers;
        deselected_ = toggle.deselected;
        services().sendPrivateCommand(cmdToggleEntryNumber);
    }
}

void DrawEntryWindow::historyChanged() {
    entryNumbers_ = history().twoYearTable()[static_cast<std::size_t>(shared().entryRow)].numbers;
    deselected_ = 0;
}

void DrawEntryWindow::keyTyped(char key) {
    if (const int number = typed_.type(key); number != 0) {
        // The same path as a press in the middle of the number's cell.
        const EntryMark mark = entryMarkOf(number);
        leftButtonDown({(mark.from.x + mark.to.x) / 2, (mark.from.y + mark.to.y) / 2});
    }
}

void DrawEntryWindow::privateCommand(int command, DrawingSurface& surface) const {
    if (command != cmdToggleEntryNumber) {
        return;
    }
    if (deselected_ != 0) {
        const EntryMark mark = entryMarkOf(deselected_);
        surface.drawBox(mark.from, mark.to, 4, colour::lightGrey);
    }
    showEntry(surface, entryNumbers_);
}

std::string DrawEntryWindow::description() const {
    return std::string(title()) + ": the numbers of " + dateInWords(shared().selectedDraw) +
           "; chosen: " + numbersInWords(entryNumbers_) + ".";
}

}  // namespace duzor
