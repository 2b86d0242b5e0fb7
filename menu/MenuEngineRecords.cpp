/*
 * Holds the engine's one set of records and hands out a reference to it.
 */
#include "menu/MenuEngineRecords.h"

namespace menu {
namespace {

MenuEngineRecords records;

}  // namespace

MenuEngineRecords& EngineRecords() {
  return records;
}

}  // namespace menu
