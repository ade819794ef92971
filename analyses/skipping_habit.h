#pragma once
// The Skipping Habit Table screen: how many draws a number skips between appearances.

#include "app/window_types.h"

namespace duzor {

class SkippingHabitWindow final : public ScreenWindow {
  public:
    explicit SkippingHabitWindow(ScreenServices& services);
};

}  // namespace duzor
