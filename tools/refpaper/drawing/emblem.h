// The round emblem of the banner, the icon and the paper's title page: a flame in a ring.
#pragma once

#include <cairo.h>

void DrawEmblem(cairo_t* cr, double centreX, double centreY, double radius);
