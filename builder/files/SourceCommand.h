// Generate source (GenerateSource, ^G): the current menu written as a menu source file, by way of a
// temporary "$$$" file that then takes the place of the old one.
#pragma once

namespace builder {

void GenerateSource();

}  // namespace builder
