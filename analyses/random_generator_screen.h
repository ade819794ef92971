#pragma once
// The Random Numbers Generator screen: the random set as large dot-matrix digits.

#include "app/window_types.h"

namespace duzor {

class RandomGeneratorWindow final : public ScreenWindow {
  public:
    explicit RandomGeneratorWindow(ScreenServices& services);
};

}  // namespace duzor
