#pragma once
// The built-in draw history in the record layout of the store (see draw_history.h).

#include <array>

#include "history/draw_history.h"

namespace duzor {

inline constexpr std::size_t initialRecordCount = 1 + ringSlots + 231;
extern const std::array<DrawRecord, initialRecordCount> initialDrawRecords;

}  // namespace duzor
