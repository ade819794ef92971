// The one fault of the file readers and its message.
#include "history/fault.h"

#include <utility>

namespace duzor {

Unexpected<Fault> faultAt(int line, int column, std::string problem) {
    return Unexpected(Fault{{}, line, column, std::move(problem)});
}

Fault inFile(Fault fault, std::string_view file) {
    fault.file = file;
    return fault;
}

std::string faultMessage(const Fault& fault) {
    std::string text = fault.file;
    if (fault.line > 0) {
        if (!text.empty()) {
            text += ':';
        }
        text += std::to_string(fault.line);
    }
    if (!text.empty()) {
        text += ": ";
    }
    if (fault.column > 0) {
        text += "column ";
        text += std::to_string(fault.column);
        text += ": ";
    }
    text += fault.problem;
    return text;
}

}  // namespace duzor
