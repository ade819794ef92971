#pragma once
// The Regression Analyzer screen: the trend of one number's drawing frequency in every period.

#include "app/window_types.h"

namespace duzor {

class RegressionAnalyzerWindow final : public ScreenWindow {
  public:
    explicit RegressionAnalyzerWindow(ScreenServices& services);
};

}  // namespace duzor
