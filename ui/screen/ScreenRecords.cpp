#include "ui/screen/ScreenRecords.h"

namespace ui {
namespace {

ScreenRecords records;

}  // namespace

ScreenRecords& TheScreenRecords() {
  return records;
}

void ResetScreenRecords() {
  // Counted on, not started again: the backend takes an unchanged count for an unchanged
  // screen, and the blank screen is a change.
  const std::uint64_t generation = records.Generation + 1;
  records = ScreenRecords{};
  records.Generation = generation;
}

}  // namespace ui
