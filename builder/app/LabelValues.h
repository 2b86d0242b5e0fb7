// The values the command menu's labels show, read when the label is drawn: the defaults, the
// colour-mapping switch, and the current submenu and item. Each takes its command's argument;
// an empty value means there is nothing to show.
#pragma once

#include "ui/memory/FixedText.h"

namespace builder {

// Room for the longest value a label shows: a 32-bit key in decimal.
using LabelValue = ui::FixedText<12>;

LabelValue DefaultColorValue(int slot);  // two upper-case hexadecimal digits
LabelValue DefaultHelpRowValue(int);
LabelValue DefaultOrientationValue(int);  // "V" or "H"
LabelValue DefaultExplodeValue(int);      // "Off" or " On"
LabelValue DefaultShadowValue(int);
LabelValue DefaultDelayValue(int);
LabelValue ColorMappingValue(int);
// Of the current submenu and item: empty when there is none.
LabelValue SubmenuColorValue(int slot);
LabelValue SubmenuExplodeValue(int);
LabelValue SubmenuShadowValue(int);
LabelValue ItemKeyValue(int);

}  // namespace builder
