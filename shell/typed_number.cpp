// Numbers typed on the keyboard: the one- and two-digit rule.
#include "shell/typed_number.h"

#include "history/draw_history.h"

namespace duzor {

int TypedNumber::type(char key) {
    if (key < '0' || key > '9') {
        const int waiting = pending_;
        if (key == '\n' || key == '\b' || key == '\x1b') {
            pending_ = 0;
        }
        return key == '\n' ? waiting : 0;
    }
    const int digit = key - '0';
    if (pending_ != 0) {
        const int number = 10 * pending_ + digit;
        pending_ = 0;
        return number <= highestNumber ? number : 0;
    }
    if (digit * 10 <= highestNumber) {
        pending_ = digit;  // 1, 2 or 3 may begin 10..33; 0 begins nothing
        return 0;
    }
    return digit;
}

}  // namespace duzor
