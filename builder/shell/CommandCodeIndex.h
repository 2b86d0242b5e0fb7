// A table of records that each name a command code, found by code without a search: the
// command table's rows and the handlers above them keep one each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "builder/shell/CommandCode.h"

namespace builder {

using CommandCodeIndex = std::array<std::uint8_t, HighestCommandCode + 1>;

// Each code's place in `table`; the table's size for a code no record names.
template <typename Record, std::size_t N>
constexpr CommandCodeIndex IndexByCode(const Record (&table)[N]) {
  static_assert(N < 256, "a place fits a byte");
  CommandCodeIndex index{};
  index.fill(static_cast<std::uint8_t>(N));
  for (std::size_t i = 0; i < N; ++i) {
    index[static_cast<std::size_t>(table[i].Code)] = static_cast<std::uint8_t>(i);
  }
  return index;
}

// Whether every record names a code in range, and no code twice, as IndexByCode needs.
template <typename Record, std::size_t N>
constexpr bool NamesEachCodeOnce(const Record (&table)[N]) {
  std::array<int, HighestCommandCode + 1> seen{};
  for (const Record& record : table) {
    const int code = static_cast<int>(record.Code);
    if (code < 1 || code > HighestCommandCode || seen[code]++ != 0) return false;
  }
  return true;
}

// The record of `code`, or none.
template <typename Record, std::size_t N>
const Record* FindByCode(const Record (&table)[N], const CommandCodeIndex& index,
                         CommandCode code) {
  const auto at = static_cast<std::size_t>(code);
  if (at >= index.size() || index[at] >= N) return nullptr;
  return &table[index[at]];
}

}  // namespace builder
