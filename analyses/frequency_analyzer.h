#pragma once
// The Frequency Analyzer screen: how often each number was drawn in a recent period.

#include "app/window_types.h"

namespace duzor {

class FrequencyAnalyzerWindow final : public ScreenWindow {
  public:
    explicit FrequencyAnalyzerWindow(ScreenServices& services);
};

}  // namespace duzor
