#pragma once
// The Patterns screen: a map of the last 208 draws with one number highlighted.

#include "app/window_types.h"

namespace duzor {

class PatternsWindow final : public ScreenWindow {
  public:
    explicit PatternsWindow(ScreenServices& services);
};

}  // namespace duzor
