#include "paper.h"

bool WritePaper(const std::string&, PangoFontMap*) { return true; }
