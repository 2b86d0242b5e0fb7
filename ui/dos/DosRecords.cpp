#include "ui/dos/detail/DosRecords.h"

namespace ui {
namespace {

DosRecords records;

}  // namespace

DosRecords& TheDosRecords() {
  return records;
}

}  // namespace ui
