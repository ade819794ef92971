#pragma once
// The main window: the logo, the launchers of the screens that the screen table gives it,
// and "Exit Program".

#include <vector>

#include "shell/window_types.h"

namespace duzor {

inline constexpr Point logoPosition{221, 75};

class MainWindow final : public AnalyzerWindow {
  public:
    /// `launchers` in their creation order; "Exit Program" follows them.
    MainWindow(ScreenServices& services, const ScreenIdentity& identity,
               std::vector<ButtonDefinition> launchers);
    /// Copies the logo to (221, 75); the light grey background comes from the window.
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
};

}  // namespace duzor
