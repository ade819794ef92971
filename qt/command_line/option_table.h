#pragma once
// The table of the program's own options: what --help lists, what the command line
// accepts and checks, and which of them are commands that run without a window.

#include <array>

namespace duzor {

// One option of the program. `valueName` is empty for a switch; a `withoutWindow` option
// is a command that needs no display and ends without showing a window.
struct OptionDefinition {
    const char* name;
    const char* valueName;
    const char* description;
    bool withoutWindow;
};

// Every option of the program, in the order --help lists them. Adding one is a line here,
// a check in command_line.cpp where its value has rules, and for a command its runner in
// this folder and its line in main.cpp's dispatch.
inline constexpr std::array commandLineOptions{
    OptionDefinition{"snapshot", "DIR",
                     "Write every screen as DIR/screen-N.png (.svg, .pdf with --format) and exit.",
                     true},
    OptionDefinition{"scale", "FACTOR",
                     "Draw the --snapshot pictures at FACTOR times their size: 1 (the "
                     "default), 1.25, 1.5, 2 or 3.",
                     false},
    OptionDefinition{"format", "FORMAT",
                     "Write the --snapshot pictures as png (the default), svg or pdf.", false},
    OptionDefinition{"export-history", "FILE",
                     "Write the draw history as CSV to FILE ('-' for standard output) and exit.",
                     true},
    OptionDefinition{"history", "FILE",
                     "Keep the draw history in FILE instead of the data file of this user; "
                     "goes with every option but --help, --help-all and --version.",
                     false},
    OptionDefinition{"export-stats", "DIR",
                     "Write the figures of every statistics screen as CSV files into DIR and "
                     "exit.",
                     true},
    OptionDefinition{"import", "FILE",
                     "Add the new draws of the CSV file FILE to the draw history and exit.", true},
    OptionDefinition{"dry-run", "",
                     "With --import: say what the import would do and change nothing.", false},
    OptionDefinition{"check-tickets", "FILE",
                     "Check the tickets of the register FILE against the draw history and "
                     "write the check as CSV to standard output.",
                     true},
    OptionDefinition{"prizes", "3=A,4=B,5=C,6=D",
                     "With --check-tickets: what one line wins with 3, 4, 5 and 6 numbers "
                     "matching, for the won column.",
                     false},
};

}  // namespace duzor
