/*
 * Helpers shared by the drawings. They set palette colours as cairo sources, make an opaque filled
 * surface to draw on, and pass its pixels to QuantizeToPalette.
 */
#include "raster.h"

void SetPaletteColor(cairo_t* cr, BannerColor color) {
    const PaletteColor& c = BannerPalette[color];
    cairo_set_source_rgb(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0);
}

cairo_surface_t* CreateFilledSurface(int width, int height, BannerColor background) {
    // RGB24 has no alpha, and its pixels keep red, green and blue in the low three bytes that
    // QuantizeToPalette reads.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    SetPaletteColor(cr, background);
    cairo_paint(cr);
    cairo_destroy(cr);
    return surface;
}

IndexedImage QuantizeSurface(cairo_surface_t* surface, const PaletteColor* palette) {
    // Flushing makes cairo finish pending drawing before the raw bytes are read.
    cairo_surface_flush(surface);
    return QuantizeToPalette(cairo_image_surface_get_data(surface),
                             cairo_image_surface_get_width(surface),
                             cairo_image_surface_get_height(surface),
                             cairo_image_surface_get_stride(surface), palette);
}
