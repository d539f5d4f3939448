// The installer's banner, 480 by 132 pixels on the 16-colour palette.
#pragma once

#include <pango/pango.h>

#include "tools/refpaper/images/palette.h"

constexpr int BannerWidth = 480;
constexpr int BannerHeight = 132;
constexpr int BannerPixelsPerMetre = 2834;  // 72 dots per inch

IndexedImage RenderBanner(PangoFontMap* fonts);
