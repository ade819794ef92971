#pragma once
// The Frequency Chart screen: the number counts of the whole history up to a chosen draw.

#include "app/window_types.h"

namespace duzor {

class FrequencyChartWindow final : public ScreenWindow {
  public:
    explicit FrequencyChartWindow(ScreenServices& services);
};

}  // namespace duzor
