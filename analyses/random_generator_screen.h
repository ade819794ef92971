#pragma once
// The Random Numbers Generator screen: the random set, sorted ascending, as large
// dot-matrix digits in six coloured boxes.

#include "shell/window_types.h"

namespace duzor {

// The digit font: 3 columns by 7 rows of cells.
inline constexpr int digitRows = 7;
inline constexpr int digitColumns = 3;

/// True when cell (row 0..6, column 0..2, column 0 at the left) of `digit` is set.
bool digitCellSet(int digit, int row, int column);

class RandomGeneratorWindow final : public ScreenWindow {
  public:
    RandomGeneratorWindow(ScreenServices& services, const ScreenIdentity& identity);
    /// Draws the shared random set sorted ascending.
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
};

}  // namespace duzor
