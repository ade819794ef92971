// The help and About commands and their dialog resources.
#include "app/help_dialogs.h"

#include <array>
#include <utility>

#include "shell/command_ids.h"

namespace duzor {

// Searches the table from the front; an unknown command is an ordinary case, not an error. The
// returned view stays valid for the whole run, since it refers to a string literal.
std::string_view dialogOfCommand(int command) {
    // A new help command needs a row here and a larger array length. The string is the name a
    // DialogDefinition carries, such as DIALOG_5a.
    static constexpr std::array<std::pair<int, std::string_view>, 18> dialogs{{
        {cmdAbout, "About"},
        {cmdHelpFrequencyAnalyzer, "DIALOG_1"},
        {cmdHelpRegressionAnalyzer, "DIALOG_2"},
        {cmdHelpConjunctionAnalyzer, "DIALOG_3"},
        {cmdHelpOverdueChart, "DIALOG_4"},
        {cmdHelpFrequencyChartMain, "DIALOG_5"},
        {cmdHelpFrequencyChartDate, "DIALOG_5a"},
        {cmdHelpFrequencyChart, "DIALOG_5b"},
        {cmdHelpPatterns, "DIALOG_6"},
        {cmdHelpEntryMain, "DIALOG_7"},
        {cmdHelpEntryDate, "DIALOG_7a"},
        {cmdHelpEntry, "DIALOG_7b"},
        {cmdHelpTrendGraphMain, "DIALOG_8"},
        {cmdHelpTrendGraphDate, "DIALOG_8a"},
        {cmdHelpTrendGraph, "DIALOG_8b"},
        {cmdHelpSkippingHabit, "DIALOG_9"},
        {cmdHelpRandomGenerator, "DIALOG_0"},
        {cmdHelpChance, "DIALOG_chance"},
    }};
    for (const auto& [number, resource] : dialogs) {
        if (number == command) {
            return resource;
        }
    }
    // Callers tell by the empty view that the command opens no dialog.
    return {};
}

}  // namespace duzor
