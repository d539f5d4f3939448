// The reference paper: how to install the add-in, its functions and messages, the
// formulas, the element table, plots of specific heat and the species catalogue.
#pragma once

#include <pango/pango.h>

#include <string>

// False, after a message on stderr, when the file can't be written.
bool WritePaper(const std::string& path, PangoFontMap* fonts);
