#pragma once
// A file of draws dropped on the main window (or opened with the program, or handed over
// by a second start): what is wrong with it, or that it adds nothing, or the question
// whether to add its new draws.

#include <QString>

class QWidget;

namespace duzor {

class AnalyzerApp;

/// Tells what is wrong with the file at `path`, or that it adds nothing, or asks over
/// `parent` whether to add its new draws (listed) and, when the user agrees, has `app`
/// import them as one change.
void importDroppedFile(AnalyzerApp& app, QWidget* parent, const QString& path);

}  // namespace duzor
