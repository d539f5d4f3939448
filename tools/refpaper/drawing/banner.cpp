/*
 * Draws the banner on a white 480 by 132 surface and quantizes it onto BannerPalette. The emblem
 * sits at the left, a bold blue three-line title beside it, and a small right-aligned source note
 * in navy at the lower right. ShowText makes a new layout per text from one shared context. That
 * context is first matched to the cairo context by pango_cairo_update_context.
 */
#include "banner.h"

#include <pango/pangocairo.h>

#include "emblem.h"
#include "raster.h"

namespace {

// Lays the text out at (x, y), its top left corner, in the font and colour; alignment
// applies within width.
void ShowText(cairo_t* cr, PangoContext* context, const char* font, const char* text,
              double x, double y, double width, PangoAlignment alignment, BannerColor color) {
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    // Layout widths are in Pango units, PANGO_SCALE to a pixel.
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_alignment(layout, alignment);
    pango_layout_set_text(layout, text, -1);
    SetPaletteColor(cr, color);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

}  // namespace

IndexedImage RenderBanner(PangoFontMap* fonts) {
    cairo_surface_t* surface = CreateFilledSurface(BannerWidth, BannerHeight, White);
    cairo_t* cr = cairo_create(surface);
    PangoContext* context = pango_font_map_create_context(fonts);
    pango_cairo_update_context(cr, context);

    // With radius 58 about (66, 66) the ring spans pixels 8 to 124, inside the 132 height.
    DrawEmblem(cr, 66, 66, 58);
    ShowText(cr, context, "DejaVu Sans Bold 30px", "Kelvaran\nProperties\nExcel Add-In",
             140, 7, 240, PANGO_ALIGN_LEFT, Blue);
    // The 98-wide box from x 376 ends at 474, six pixels inside the right edge.
    ShowText(cr, context, "DejaVu Sans Condensed 10px", "Data: NASA Glenn\ncoefficients, 2002",
             376, 102, 98, PANGO_ALIGN_RIGHT, Navy);

    g_object_unref(context);
    cairo_destroy(cr);
    // Context and cairo are released before the pixels are read.
    const IndexedImage image = QuantizeSurface(surface, BannerPalette);
    cairo_surface_destroy(surface);
    return image;
}
