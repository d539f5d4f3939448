// The program icon: the banner's emblem on silver, 32 by 32 pixels.
#pragma once

#include "tools/refpaper/images/palette.h"

constexpr int IconSize = 32;

// Indices into IconPalette.
IndexedImage RenderIcon();
