/*
 * Draws the emblem centred on a 32 by 32 silver surface and maps it onto IconPalette.
 */
#include "icon.h"

#include "emblem.h"
#include "raster.h"

IndexedImage RenderIcon() {
    cairo_surface_t* surface = CreateFilledSurface(IconSize, IconSize, Silver);
    cairo_t* cr = cairo_create(surface);
    DrawEmblem(cr, IconSize / 2.0, IconSize / 2.0, IconSize / 2.0 - 0.5);
    cairo_destroy(cr);
    const IndexedImage image = QuantizeSurface(surface, IconPalette);
    cairo_surface_destroy(surface);
    return image;
}
