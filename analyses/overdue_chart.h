#pragma once
// The 'OVERDUE' Chart screen: a 0-to-10 overdue rating of every number.

#include "app/window_types.h"

namespace duzor {

class OverdueChartWindow final : public ScreenWindow {
  public:
    explicit OverdueChartWindow(ScreenServices& services);
};

}  // namespace duzor
