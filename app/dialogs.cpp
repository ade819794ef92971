// The dialog resources of the program: the help dialogs and the About box.
#include "app/dialogs.h"

#include <array>

namespace duzor {
namespace {

// The line of the bar charts' help on what chance alone gives.
constexpr std::string_view keyEChart =
    "Key E shows or hides what chance alone gives: the expected count and the band of two "
    "standard deviations around it. It starts hidden.";

// Each rectangle is x, y, width and height inside the dialog. frequencyAnalyzerHelp is 164 wide,
// so a button of 40 starts at (164 - 40) / 2 = 62, and it ends at 52 + 18 = 70 of a height of 74.
// Keep the array length equal to the number of entries: one entry too many does not compile, one
// too few adds a value-initialized control without an error.
constexpr std::array<DialogControl, 3> controls1{{
    {ControlKind::text,
     {6, 3, 157, 18},
     "Analyze how many Times Numbers were drawn during Indicated Period of Time."},
    {ControlKind::text, {6, 23, 157, 27}, keyEChart},
    {ControlKind::okButton, {62, 52, 40, 18}, "OK"},
}};

// The compiler joins the adjacent literals of a text as they stand, so the space between two words
// has to end one piece or begin the next, as in "(Expected " and "Frequency". The widest text ends
// at 6 + 265 = 271 of 274.
constexpr std::array<DialogControl, 8> controls2{{
    {ControlKind::text,
     {6, 3, 264, 9},
     "Analyze Frequency and Regression of Drawings during Indicated Period of Time."},
    {ControlKind::text,
     {6, 16, 254, 18},
     "Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected "
     "Frequency in Brackets) of Drawing for Indicated Number."},
    {ControlKind::text, {6, 35, 167, 9}, "Each Color is attributed to a Particular Time-Period."},
    {ControlKind::text,
     {6, 45, 259, 18},
     "Positive Regression Factor means Increasing the Number Drawing Frequency during Tested "
     "Time-Period, Negative means Decreasing."},
    {ControlKind::text,
     {6, 64, 265, 27},
     "Correlation Coefficient indicates how Closely the Line of Regression is Related to Actual "
     "Increasing or Decreasing of Drawing Frequency. In Brackets Correlation Coefficient shown in "
     "Percents. The Best Possible Correlation = 1 or -1 (100 %)."},
    {ControlKind::text,
     {6, 92, 244, 18},
     "Graphic Representation of Regression for Particular Time-Period is shown on Graph as a "
     "Colored Line. Vertical Lines show Actual Drawings."},
    {ControlKind::text,
     {6, 113, 250, 18},
     "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to "
     "Test' Menu."},
    {ControlKind::okButton, {117, 130, 40, 18}, "OK"},
}};

// The texts take 3 to 21 and 24 to 51, the button 53 to 71 of a height of 72. A longer sentence
// needs a taller box, and then what stands below it and the height in conjunctionAnalyzerHelp have
// to change too.
constexpr std::array<DialogControl, 3> controls3{{
    {ControlKind::text,
     {6, 3, 177, 18},
     "Analyze how many Times Numbers were drawn with Particular Number during Indicated Period of "
     "Time."},
    {ControlKind::text,
     {6, 24, 164, 27},
     "Select Number to test by Clicking the Left Mouse Button over the Number or Vertical Line on "
     "Graph for that Number."},
    {ControlKind::okButton, {71, 53, 40, 18}, "OK"},
}};

// Key E has its own sentence here, since keyEChart speaks of an expected count and its band, not
// of one next draw. The figure is 6 / 33 = 0.1818, rounded to 18.2 %; it is literal text and
// follows no constant.
constexpr std::array<DialogControl, 4> controls4{{
    {ControlKind::text,
     {6, 3, 172, 26},
     "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, if there "
     "is a Tendency for the Frequencies to become 'Equal'."},
    {ControlKind::text,
     {6, 35, 180, 28},
     "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often Recently, and "
     "10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?)."},
    {ControlKind::text,
     {6, 63, 180, 27},
     "Key E shows or hides what chance alone gives: 6 in 33 (18.2 %) for every number in the "
     "next draw, whatever its rating. It starts hidden."},
    {ControlKind::okButton, {73, 92, 40, 18}, "OK"},
}};

// The date of the first draw is written out here and again in controls5a, controls5b, controls8a
// and controls9; change them together. The button's x is (187 - 40) / 2 = 73.5, cut to 73.
constexpr std::array<DialogControl, 3> controls5{{
    {ControlKind::text,
     {6, 3, 175, 18},
     "Analyze Number of Times Numbers were drawn from Saturday February 4, 1995 to Selected Date."},
    {ControlKind::text,
     {6, 25, 185, 9},
     "First select End-Date for the Chart, then View the Chart."},
    {ControlKind::okButton, {73, 35, 40, 18}, "OK"},
}};

// The two ways to select a date start at x 12 instead of 6, as parts of the line 'To select
// Date:'. The first ends in 'or/and' and leads into the second, so they have to keep their order
// down the dialog.
constexpr std::array<DialogControl, 7> controls5a{{
    {ControlKind::text,
     {6, 3, 172, 18},
     "Analyze Number of Times Numbers were drawn from Saturday February 4, 1995 to Selected Date."},
    {ControlKind::text, {6, 23, 118, 9}, "First select End-Date for the Chart."},
    {ControlKind::text, {6, 35, 53, 9}, "To select Date:"},
    {ControlKind::text,
     {12, 47, 169, 27},
     "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back "
     "or Forward, or/and"},
    {ControlKind::text,
     {12, 73, 178, 36},
     "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
     "Ahead,8 Draws Ahead, to First Entered Draw (Saturday February 4, 1995), or to Last Entered "
     "Draw."},
    {ControlKind::text,
     {6, 115, 169, 18},
     "When Date is selected click on 'View Chart' Button to View the Chart."},
    {ControlKind::okButton, {75, 131, 40, 18}, "OK"},
}};

// keyEChart is shared with controls1, but its box is 130 wide here and 157 there, so it gets a
// height of 36 instead of 27. When the sentence grows, both boxes need checking; this one ends at
// 88 and the button starts at 90.
constexpr std::array<DialogControl, 4> controls5b{{
    {ControlKind::text,
     {6, 3, 136, 27},
     "Analyze Number of Times Numbers were drawn from Saturday February 4, 1995 to Selected Date."},
    {ControlKind::text,
     {6, 32, 130, 18},
     "To change to Bonus Numbers Included or Excluded press Appropriate Button."},
    {ControlKind::text, {6, 52, 130, 36}, keyEChart},
    {ControlKind::okButton, {51, 90, 40, 18}, "OK"},
}};

// The last text ends at 49 + 18 = 67 and the button starts at 68, so another row of text means
// moving the button down and raising the height of 88 in patternsHelp.
constexpr std::array<DialogControl, 4> controls6{{
    {ControlKind::text, {6, 3, 187, 9}, "Analyze 'Patterns' composed from Past Two Year Draws."},
    {ControlKind::text,
     {6, 17, 189, 27},
     "Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each in One "
     "Row of Magenta Lines. Indicated Number is Highlighted with Yellow Color."},
    {ControlKind::text,
     {6, 49, 184, 18},
     "To change Indicated Number click the Left Mouse Button over the Row or Draw of Interest."},
    {ControlKind::okButton, {78, 68, 40, 18}, "OK"},
}};

// The dialog is only 132 wide, so the second text needs a height of 27 within its width of 123.
// The button is centred at (132 - 40) / 2 = 46.
constexpr std::array<DialogControl, 3> controls7{{
    {ControlKind::text,
     {6, 3, 116, 18},
     "Entering Numbers of New Draw or Changing Number(s) of Old Data."},
    {ControlKind::text,
     {6, 25, 123, 27},
     "First Select Date for Input, then Enter New or Change Old Number(s), and Finally Save the "
     "Input."},
    {ControlKind::okButton, {46, 54, 40, 18}, "OK"},
}};

// The 208 is plain text: editing it changes no limit. Unlike controls5a, this help names no pop-up
// menus and no jump to the first draw, so the similar sentences of the two cannot be merged.
constexpr std::array<DialogControl, 6> controls7a{{
    {ControlKind::text,
     {6, 3, 198, 9},
     "Enter New or Change Old Number(s) (up to 208 Draws Back)."},
    {ControlKind::text, {6, 16, 102, 9}, "First select Date for Changes."},
    {ControlKind::text, {17, 29, 58, 9}, "To select Date:"},
    {ControlKind::text,
     {17, 42, 177, 27},
     "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
     "Ahead, 8 Draws Ahead, or to Last Entered Draw."},
    {ControlKind::text,
     {6, 74, 192, 18},
     "When Date is selected click on 'Enter/Change Data' Button to do the Input."},
    {ControlKind::okButton, {83, 92, 40, 18}, "OK"},
}};

// The order of the entries is not their order on the screen: the last one has y 59 and so stands
// between the texts at 43 and 81, although it is listed after the button. Read the y values before
// inserting a line.
constexpr std::array<DialogControl, 6> controls7b{{
    {ControlKind::text, {6, 3, 181, 9}, "Enter New or Change Old Numbers for Selected Date."},
    {ControlKind::text,
     {6, 20, 257, 18},
     "New Numbers: to enter Number click Left Mouse Button over Desired Number. Selected Number "
     "will be inside Red Rectangle."},
    {ControlKind::text,
     {6, 43, 253, 17},
     "Old Numbers: to change Number First deselect Unwanted Number by clicking Left Mouse Button "
     "over the Number. Red Rectangle should disappear."},
    {ControlKind::text,
     {6, 81, 265, 27},
     "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. Now, save "
     "New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon Entering just Click "
     "'Exit without Saving' Button."},
    {ControlKind::okButton, {120, 112, 40, 18}, "OK"},
    {ControlKind::text,
     {6, 59, 239, 17},
     "Select New Number by Clicking Left Mouse Button over Desired Number. Selected Number will be "
     "in Red Rectangle."},
}};

// The second text ends at 24 + 18 = 42, where the button starts, so it cannot grow without moving
// the button and raising the height of 63.
constexpr std::array<DialogControl, 3> controls8{{
    {ControlKind::text,
     {6, 3, 143, 18},
     "Analyze Frequency Trend Graph of Number Drawing from Selected Date."},
    {ControlKind::text,
     {6, 24, 140, 18},
     "First select Start-Date for Graph, then View the Graph."},
    {ControlKind::okButton, {54, 42, 40, 18}, "OK"},
}};

// The date selected here starts the graph, while in the otherwise similar controls5a it ends the
// chart; keep that difference when wording is copied from one to the other.
constexpr std::array<DialogControl, 7> controls8a{{
    {ControlKind::text,
     {6, 3, 170, 18},
     "Analyze Frequency Trend of Numbers Drawing from Selected Date."},
    {ControlKind::text, {6, 27, 122, 9}, "First select Start-Date for the Graph."},
    {ControlKind::text, {6, 39, 57, 9}, "To select Date:"},
    {ControlKind::text,
     {10, 49, 165, 27},
     "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back "
     "or Forward, or/and"},
    {ControlKind::text,
     {10, 74, 176, 36},
     "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
     "Ahead, 8 Draws Ahead, to First Entered Draw (Saturday February 4, 1995), or to the Last "
     "Entered Draw."},
    {ControlKind::text,
     {6, 112, 167, 18},
     "When Date is Selected click on 'View Graph' Button to View the Graph."},
    {ControlKind::okButton, {75, 130, 40, 18}, "OK"},
}};

// The sentence on selecting a number also stands in controls2 and controls9, each time in a box of
// its own; a renamed menu has to be changed in all three.
constexpr std::array<DialogControl, 4> controls8b{{
    {ControlKind::text,
     {6, 3, 168, 17},
     "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."},
    {ControlKind::text,
     {6, 25, 177, 27},
     "When Red Line goes Up, it means the Frequency of Drawing a Particular Number was Increasing, "
     "when it goes Down, Frequency was Decreasing."},
    {ControlKind::text,
     {6, 55, 180, 18},
     "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to "
     "Test' Menu."},
    {ControlKind::okButton, {75, 81, 40, 18}, "OK"},
}};

// The selections form a grid with columns at x 15, 81 and 142 and rows at y 40, 52 and 64. The
// heading takes the first cell, so selections 1 and 2 stand to its right. The sixth ends at 15 +
// 124 = 139, across the second column, so nothing can be put beside it at x 81.
constexpr std::array<DialogControl, 12> controls9{{
    {ControlKind::text,
     {6, 4, 185, 18},
     "Analyze Skipping Habit of Drawing of Particular Number during Indicated Period of Time."},
    {ControlKind::text, {6, 27, 175, 9}, "Select Time-Period from 'Time-Period' Pop-Up Menu."},
    {ControlKind::text, {6, 40, 71, 9}, "Possible Selections:"},
    {ControlKind::text, {81, 40, 57, 9}, "1. Past 2 Years"},
    {ControlKind::text, {142, 40, 56, 9}, "2. Past Year"},
    {ControlKind::text, {15, 52, 59, 9}, "3. Past 6 Months"},
    {ControlKind::text, {81, 52, 60, 9}, "4. Past 3 Months"},
    {ControlKind::text, {142, 52, 56, 9}, "5. Past 6 Weeks"},
    {ControlKind::text, {15, 64, 124, 9}, "6. Since Saturday February 4, 1995"},
    {ControlKind::text,
     {6, 77, 180, 18},
     "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to "
     "Test' Menu."},
    {ControlKind::text,
     {6, 96, 180, 27},
     "Key E shows or hides what chance alone gives: the skips expected of each length, in "
     "place of the counts. It starts hidden."},
    {ControlKind::okButton, {79, 125, 40, 18}, "OK"},
}};

// The button ends at 38 + 18 = 56 of a height of 61.
constexpr std::array<DialogControl, 3> controls0{{
    {ControlKind::text, {6, 3, 129, 9}, "Generate a Set of 6 Random Numbers."},
    {ControlKind::text,
     {6, 16, 155, 18},
     "To generate New Set of Random Numbers click on 'Generate New Random Numbers' Button."},
    {ControlKind::okButton, {61, 38, 40, 18}, "OK"},
}};

// DUZOR_VERSION comes from the project's version in CMake.
constexpr std::array<DialogControl, 6> controlsAbout{{
    {ControlKind::centredText, {17, 15, 114, 9}, "Zentrova 'Duzor 6/33' Analyzer"},
    {ControlKind::centredText, {12, 64, 125, 10}, "for Linux desktops (X11 and Wayland)"},
    {ControlKind::centredText, {24, 78, 100, 10}, "Version " DUZOR_VERSION},
    {ControlKind::icon, {66, 40, 16, 16}, ""},
    {ControlKind::okButton, {54, 121, 40, 18}, "OK"},
    {ControlKind::blackFrame, {8, 8, 133, 106}, ""},
}};

}  // namespace

// clang-format off
constexpr DialogDefinition frequencyAnalyzerHelp{"DIALOG_1", "Frequency Analyses Help", {78, 14, 164, 74}, controls1};
// The extern declaration in app/dialogs.h gives these objects external linkage; without that
// include a constexpr object at namespace scope would be local to this file. The rectangle places
// the dialog itself: its middle is 22 + 274 / 2 = 159, and the others are centred near 160 as
// well.
constexpr DialogDefinition regressionAnalyzerHelp{"DIALOG_2", "Regression Analyses Help", {22, 14, 274, 151}, controls2};
constexpr DialogDefinition conjunctionAnalyzerHelp{"DIALOG_3", "Conjunction Analyses Help", {68, 14, 182, 72}, controls3};
constexpr DialogDefinition overdueChartHelp{"DIALOG_4", "'OVERDUE' Chart Analyses Help", {67, 14, 186, 113}, controls4};
// frequencyChartHelp has the same title, so only the names DIALOG_5 and DIALOG_5b tell the two
// apart.
constexpr DialogDefinition frequencyChartMainHelp{"DIALOG_5", "Frequency Chart Help", {67, 14, 187, 56}, controls5};
constexpr DialogDefinition frequencyChartDateHelp{"DIALOG_5a", "Frequency Chart - Select Date Help", {65, 14, 191, 150}, controls5a};
constexpr DialogDefinition frequencyChartHelp{"DIALOG_5b", "Frequency Chart Help", {92, 14, 142, 109}, controls5b};
constexpr DialogDefinition patternsHelp{"DIALOG_6", "'PATTERNS' Analyses Help", {63, 14, 197, 88}, controls6};
constexpr DialogDefinition entryMainHelp{"DIALOG_7", "Enter New or Change Old Data Help", {95, 14, 132, 74}, controls7};
constexpr DialogDefinition entryDateHelp{"DIALOG_7a", "Enter New or Change Old Data - Select Date Help", {57, 14, 207, 112}, controls7a};
// The title is that of entryMainHelp as well; the name, with its lower-case suffix, is what
// dialogOfCommand returns for cmdHelpEntry.
constexpr DialogDefinition entryHelp{"DIALOG_7b", "Enter New or Change Old Data Help", {27, 14, 273, 133}, controls7b};
constexpr DialogDefinition trendGraphMainHelp{"DIALOG_8", "Archives and Trend Graph Help", {86, 14, 149, 63}, controls8};
constexpr DialogDefinition trendGraphDateHelp{"DIALOG_8a", "Archives and Trend Graph - Select Date Help", {65, 14, 190, 151}, controls8a};
constexpr DialogDefinition trendGraphHelp{"DIALOG_8b", "Trend Graph Help", {65, 15, 190, 101}, controls8b};
constexpr DialogDefinition skippingHabitHelp{"DIALOG_9", "Skipping Habit Table Help", {61, 14, 199, 145}, controls9};
constexpr DialogDefinition randomGeneratorHelp{"DIALOG_0", "Random Number Generator Help", {79, 14, 163, 61}, controls0};
// The black frame runs from 8 to 8 + 133 = 141 of a width of 149, which leaves 8 on both sides. It
// ends at 8 + 106 = 114, above the button at 121, and encloses the icon and the three centred
// texts.
constexpr DialogDefinition aboutBox{"About", "About ", {85, 14, 149, 145}, controlsAbout};
// clang-format on

}  // namespace duzor
