#pragma once
// The main window's File menu, at the left end of its menu bar: Import Draws… (Ctrl+O),
// Export Draws…, Export Figures…, Save Picture… (Ctrl+S), Print Preview…, Print…
// (Ctrl+P) and Quit (Ctrl+Q, the way "Exit Program" goes, its questions included). Every
// file dialog starts in the folder last used.

namespace duzor {

class AnalyzerApp;
class QtWindowHost;

/// Puts the File menu in front of the menu bar of `mainHost`, the host of the main window
/// of `app` (which must outlive it).
void addFileMenu(QtWindowHost& mainHost, AnalyzerApp& app);

/// Asks for a CSV file and offers its draws for import as a dropped file is offered.
void importDrawsWithDialog(QtWindowHost& mainHost, AnalyzerApp& app);

}  // namespace duzor
