// The fonts of the paper and the pictures: fixed DejaVu files, never whatever else the
// machine has, so that the same packages give the same bytes.
#pragma once

#include <pango/pango.h>

// Families: "DejaVu Sans", "DejaVu Sans Condensed" (stretch condensed), "DejaVu Serif",
// "DejaVu Sans Mono"; regular and bold, and italic where the paper uses it.
// Null, after a message on stderr, when a font file is missing.
PangoFontMap* CreateFixedFontMap();

// Releases the map together with fontconfig's and cairo's static data.
void ReleaseFixedFontMap(PangoFontMap* map);
