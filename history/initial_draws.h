#pragma once
// The built-in draw history in the record layout of the store (see DrawRecord in
// draw_history.h, which reads it): a header, the 208 ring slots, then the 231 draws of
// February 4, 1995 to April 19, 1997. Standard types only, so that the store can include
// this and not the other way round.

#include <array>
#include <cstddef>
#include <cstdint>

namespace duzor {

inline constexpr std::size_t initialRecordCount = 1 + 208 + 231;
extern const std::array<std::array<std::uint8_t, 6>, initialRecordCount> initialDrawRecords;

}  // namespace duzor
