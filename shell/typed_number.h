#pragma once
// Numbers typed on the keyboard, for the screens that otherwise choose a number with a
// click: one or two digits, 1 to 33.

namespace duzor {

class TypedNumber {
  public:
    /// Takes one key (a digit, '\n' Enter, '\b' Backspace, '\x1b' Escape) and gives the
    /// number it completes, or 0. A digit that no second digit can follow (4..9), or a
    /// second digit, completes a number; after a first 1, 2 or 3 the next digit is
    /// awaited, and Enter takes the single digit. Escape and Backspace drop a waiting
    /// digit; a number past 33 is dropped; 0 starts nothing; other keys change nothing.
    int type(char key);

  private:
    int pending_ = 0;  // the first digit of a number still open, or 0
};

}  // namespace duzor
