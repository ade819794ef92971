#pragma once
// The one fault of every reader of the program's files (the history file, a draw import,
// the ticket register): which file, which line and column, and what is wrong there, with
// the one way of saying it to the user.

#include <string>
#include <string_view>

#include "history/expected.h"

namespace duzor {

struct Fault {
    /// The file as the user knows it; empty while the reader has only its text.
    std::string file;
    /// 1 for the first line; 0 when the fault is of the whole text.
    int line = 0;
    /// 1 for the first column; 0 when the fault is of the whole line.
    int column = 0;
    std::string problem;
};

/// A reader's result: the value, or the fault that stopped it.
template <typename T>
using Read = Expected<T, Fault>;

/// The fault at `line` (and `column`), not yet named by file, for `return Unexpected(...)`.
Unexpected<Fault> faultAt(int line, int column, std::string problem);

/// `fault` named by the file the user gave.
Fault inFile(Fault fault, std::string_view file);

/// "FILE:LINE: column C: problem", as compilers write theirs; the file, the line and the
/// column are each left out when the fault has none ("LINE: problem" without a file).
std::string faultMessage(const Fault& fault);

}  // namespace duzor
