#pragma once
// The main window: the logo, a launcher for each screen whose row asks for one, and
// "Exit Program".

#include "shell/window_types.h"

namespace duzor {

inline constexpr Point logoPosition{221, 75};

class MainWindow final : public AnalyzerWindow {
  public:
    MainWindow(ScreenServices& services, const ScreenIdentity& identity);
    /// Copies the logo to (221, 75); the light grey background comes from the window.
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
};

}  // namespace duzor
