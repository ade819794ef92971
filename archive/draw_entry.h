#pragma once
// The Enter New Data screen (state 13): the six numbers of one draw set with the mouse
// on a grid of the 33 numbers, shown in six slots with a line that says whether the
// set is complete, and committed to the history by "Save New Data and Exit".

#include <array>
#include <cstdint>

#include "shell/typed_number.h"
#include "shell/window_types.h"

namespace duzor {

// The six slots 1..6 (entryNumbers[j - 1]); 0 is an empty slot.
using EntryNumbers = std::array<std::uint8_t, numbersPerDraw>;

/// The number of the grid cell that a press at (x, y) toggles, or 0 when none does.
int entryNumberAt(int x, int y);

/// The red mark of a chosen number v: the corners of its box in the grid.
struct EntryMark {
    Point from;
    Point to;
};
EntryMark entryMarkOf(int number);

struct EntryToggle {
    EntryNumbers numbers{};  // the slots after the press
    int deselected = 0;      // the number whose mark is to be erased, or 0
};

/// A press at (x, y) on the grid: the number there leaves its slot when it is chosen,
/// otherwise it takes the first empty slot (none when six are chosen); then the slots
/// are sorted ascending. Nothing changes, not even the order, off the grid's numbers.
EntryToggle toggleEntryNumber(const EntryNumbers& slots, int x, int y);

/// True when no slot is empty: the set can be saved.
bool isValidEntry(const EntryNumbers& slots);

/// The slots, their marks in the grid and the validity line.
void showEntry(DrawingSurface& surface, const EntryNumbers& slots);

class DrawEntryWindow final : public ScreenWindow {
  public:
    DrawEntryWindow(ScreenServices& services, const ScreenIdentity& identity);

    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
    bool handleOwnCommand(int command) override;
    void leftButtonDown(Point at) override;
    void keyTyped(char key) override;
    /// Shows the numbers of its row as they now stand: an undone correction brings back
    /// the old numbers.
    void historyChanged() override;
    void privateCommand(int command, DrawingSurface& surface) const override;

    const EntryNumbers& entryNumbers() const { return entryNumbers_; }
    bool entryValid() const { return isValidEntry(entryNumbers_); }

  private:
    EntryNumbers entryNumbers_{};
    int deselected_ = 0;  // the number the last press took out, whose mark the redraw erases
    TypedNumber typed_;
};

}  // namespace duzor
