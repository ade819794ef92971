#pragma once
// The Trend Graph screen: the frequency walk of one number from a chosen draw.

#include "app/window_types.h"

namespace duzor {

class TrendGraphWindow final : public ScreenWindow {
  public:
    explicit TrendGraphWindow(ScreenServices& services);
};

}  // namespace duzor
