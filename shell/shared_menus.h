#pragma once
// The popups that several screens' menus share: "Number to Test" (the Regression Analyzer,
// the Skipping Habit Table, the Trend Graph), "Go Back" and "Go Forward" (the date screens
// of the Frequency Chart and the Trend Graph) and "Time Period" (the Skipping Habit Table).
// A screen's menu takes the popup whole.

#include <array>

#include "shell/command_ids.h"
#include "shell/screen_resources.h"

namespace duzor {

inline constexpr std::array<MenuItem, 7> numbers1to7{{{"1", cmdNumberToTest(1)},
                                                      {"2", cmdNumberToTest(2)},
                                                      {"3", cmdNumberToTest(3)},
                                                      {"4", cmdNumberToTest(4)},
                                                      {"5", cmdNumberToTest(5)},
                                                      {"6", cmdNumberToTest(6)},
                                                      {"7", cmdNumberToTest(7)}}};
inline constexpr std::array<MenuItem, 7> numbers8to14{{{"  8", cmdNumberToTest(8)},
                                                       {"  9", cmdNumberToTest(9)},
                                                       {"10", cmdNumberToTest(10)},
                                                       {"11", cmdNumberToTest(11)},
                                                       {"12", cmdNumberToTest(12)},
                                                       {"13", cmdNumberToTest(13)},
                                                       {"14", cmdNumberToTest(14)}}};
inline constexpr std::array<MenuItem, 7> numbers15to21{{{"15", cmdNumberToTest(15)},
                                                        {"16", cmdNumberToTest(16)},
                                                        {"17", cmdNumberToTest(17)},
                                                        {"18", cmdNumberToTest(18)},
                                                        {"19", cmdNumberToTest(19)},
                                                        {"20", cmdNumberToTest(20)},
                                                        {"21", cmdNumberToTest(21)}}};
inline constexpr std::array<MenuItem, 7> numbers22to28{{{"22", cmdNumberToTest(22)},
                                                        {"23", cmdNumberToTest(23)},
                                                        {"24", cmdNumberToTest(24)},
                                                        {"25", cmdNumberToTest(25)},
                                                        {"26", cmdNumberToTest(26)},
                                                        {"27", cmdNumberToTest(27)},
                                                        {"28", cmdNumberToTest(28)}}};
inline constexpr std::array<MenuItem, 5> numbers29to33{{{"29", cmdNumberToTest(29)},
                                                        {"30", cmdNumberToTest(30)},
                                                        {"31", cmdNumberToTest(31)},
                                                        {"32", cmdNumberToTest(32)},
                                                        {"33", cmdNumberToTest(33)}}};
inline constexpr std::array<MenuItem, 5> numberToTestRows{{
    {"   1    2    3    4    5    6    7", 0, numbers1to7},
    {"   8    9  10  11  12  13  14", 0, numbers8to14},
    {" 15  16  17  18  19  20  21", 0, numbers15to21},
    {" 22  23  24  25  26  27  28", 0, numbers22to28},
    {" 29  30  31  32  33", 0, numbers29to33},
}};
/// "Number to Test": the numbers 1 to 33 in five rows, number n giving cmdNumberToTest(n).
inline constexpr MenuItem numberToTestPopup{"Number to Test", 0, numberToTestRows};

inline constexpr std::array<MenuItem, 4> goBackItems{{{"  100 Draws", cmdGoBack(0)},
                                                      {"  200 Draws", cmdGoBack(1)},
                                                      {"  500 Draws", cmdGoBack(2)},
                                                      {"1000 Draws", cmdGoBack(3)}}};
inline constexpr std::array<MenuItem, 4> goForwardItems{{{"  100 Draws", cmdGoForward(0)},
                                                         {"  200 Draws", cmdGoForward(1)},
                                                         {"  500 Draws", cmdGoForward(2)},
                                                         {"1000 Draws", cmdGoForward(3)}}};
/// "Go Back" and "Go Forward": 100, 200, 500 and 1000 draws.
inline constexpr MenuItem goBackPopup{"Go Back", 0, goBackItems};
inline constexpr MenuItem goForwardPopup{"Go Forward", 0, goForwardItems};

inline constexpr std::array<MenuItem, 6> timePeriodItems{
    {{"Past 2 Years", cmdPeriodMenu(1)},
     {"Past Year", cmdPeriodMenu(2)},
     {"Past 6 Months", cmdPeriodMenu(3)},
     {"Past 3 Months", cmdPeriodMenu(4)},
     {"Past 6 Weeks", cmdPeriodMenu(5)},
     {"Since February 4, 1995", cmdPeriodMenu(6)}}};
/// "Time Period": the periods 1 to 6.
inline constexpr MenuItem timePeriodPopup{"Time Period", 0, timePeriodItems};

}  // namespace duzor
