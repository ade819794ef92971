#pragma once
// The dialog resources of the built-in screens: the help dialogs and the About box. Each
// is named by the help item that opens it (app/menus.cpp); the screen table finds them.

#include "shell/screen_resources.h"

namespace duzor {

extern const DialogDefinition frequencyAnalyzerHelp;    // DIALOG_1
extern const DialogDefinition regressionAnalyzerHelp;   // DIALOG_2
extern const DialogDefinition conjunctionAnalyzerHelp;  // DIALOG_3
extern const DialogDefinition overdueChartHelp;         // DIALOG_4
extern const DialogDefinition frequencyChartMainHelp;   // DIALOG_5
extern const DialogDefinition frequencyChartDateHelp;   // DIALOG_5a
extern const DialogDefinition frequencyChartHelp;       // DIALOG_5b
extern const DialogDefinition patternsHelp;             // DIALOG_6
extern const DialogDefinition entryMainHelp;            // DIALOG_7
extern const DialogDefinition entryDateHelp;            // DIALOG_7a
extern const DialogDefinition entryHelp;                // DIALOG_7b
extern const DialogDefinition trendGraphMainHelp;       // DIALOG_8
extern const DialogDefinition trendGraphDateHelp;       // DIALOG_8a
extern const DialogDefinition trendGraphHelp;           // DIALOG_8b
extern const DialogDefinition skippingHabitHelp;        // DIALOG_9
extern const DialogDefinition randomGeneratorHelp;      // DIALOG_0
extern const DialogDefinition aboutBox;                 // About

}  // namespace duzor
