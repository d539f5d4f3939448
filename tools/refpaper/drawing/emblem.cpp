#include "emblem.h"

#include <cmath>

#include "raster.h"

namespace {

// A flame in the unit circle: tip at the top, round at the bottom, the tip leaning a
// little to the right.
void FlamePath(cairo_t* cr) {
    cairo_move_to(cr, 0.08, -0.72);
    cairo_curve_to(cr, 0.16, -0.38, 0.52, -0.22, 0.48, 0.18);
    cairo_curve_to(cr, 0.45, 0.48, 0.24, 0.64, 0.0, 0.64);
    cairo_curve_to(cr, -0.24, 0.64, -0.45, 0.48, -0.46, 0.20);
    cairo_curve_to(cr, -0.47, -0.08, -0.26, -0.22, -0.22, -0.42);
    cairo_curve_to(cr, -0.10, -0.30, -0.02, -0.36, 0.08, -0.72);
    cairo_close_path(cr);
}

}  // namespace

void DrawEmblem(cairo_t* cr, double centreX, double centreY, double radius) {
    cairo_save(cr);
    cairo_translate(cr, centreX, centreY);
    cairo_scale(cr, radius, radius);

    cairo_arc(cr, 0, 0, 1.0, 0, 2 * M_PI);
    SetPaletteColor(cr, Navy);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 0.84, 0, 2 * M_PI);
    SetPaletteColor(cr, White);
    cairo_fill(cr);

    FlamePath(cr);
    SetPaletteColor(cr, Red);
    cairo_fill(cr);

    // The inner flame: the same shape, smaller and lower.
    cairo_save(cr);
    cairo_translate(cr, 0.0, 0.30);
    cairo_scale(cr, 0.52, 0.52);
    FlamePath(cr);
    SetPaletteColor(cr, Yellow);
    cairo_fill(cr);
    cairo_restore(cr);

    cairo_restore(cr);
}
