#pragma once
// The Conjunction Analyzer screen: how often each number came up with a chosen number.

#include "app/window_types.h"

namespace duzor {

class ConjunctionAnalyzerWindow final : public ScreenWindow {
  public:
    explicit ConjunctionAnalyzerWindow(ScreenServices& services);
};

}  // namespace duzor
