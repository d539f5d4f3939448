// Drawing on a small opaque image and bringing it onto a 16-colour palette.
#pragma once

#include <cairo.h>

#include "tools/refpaper/images/palette.h"

// Sets the source to a colour of the banner's palette, so flat areas land exactly on it.
void SetPaletteColor(cairo_t* cr, BannerColor color);

// An opaque image surface of the size, filled with the colour.
cairo_surface_t* CreateFilledSurface(int width, int height, BannerColor background);

IndexedImage QuantizeSurface(cairo_surface_t* surface, const PaletteColor* palette);
