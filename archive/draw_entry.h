#pragma once
// The Enter New Data screen: setting the six numbers of a draw with the mouse.

#include "app/window_types.h"

namespace duzor {

class DrawEntryWindow final : public ScreenWindow {
  public:
    explicit DrawEntryWindow(ScreenServices& services);
};

}  // namespace duzor
