#include "plot.h"

#include <cmath>

#include "text_format.h"

namespace {

constexpr const char* AxisFont = "DejaVu Sans Condensed 8";

struct SeriesStyle {
    int red, green, blue;
    double dash;  // 0 for a solid line
};

// Told apart by colour, and on a grey printout by the dashes.
const SeriesStyle Styles[] = {
    {0, 90, 200, 0},  {210, 40, 40, 5}, {30, 150, 60, 0},
    {235, 130, 0, 5}, {140, 60, 170, 0}, {40, 40, 40, 1.5},
};
constexpr int StyleCount = sizeof Styles / sizeof Styles[0];

void ApplyStyle(cairo_t* cr, int index) {
    const SeriesStyle& style = Styles[index % StyleCount];
    SetRgb(cr, style.red, style.green, style.blue);
    cairo_set_line_width(cr, 1.3);
    if (style.dash > 0) {
        const double dashes[] = {style.dash, style.dash * 0.7};
        cairo_set_dash(cr, dashes, 2, 0);
    } else {
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

std::string TickLabel(double value, double step) {
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return FixedNumber(value, decimals);
}

}  // namespace

double NiceStep(double span, int parts) {
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw) return factor * power;
    }
    return 10 * power;
}

void DrawPlot(Paper& paper, double height, const PlotAxes& axes, const std::vector<PlotSeries>& series) {
    cairo_t* cr = paper.cr;
    const double left = MarginLeft + 48;
    const double right = MarginLeft + ContentWidth - 8;
    const double top = paper.y + 6;
    const double bottom = top + height;
    auto px = [&](double x) { return left + (x - axes.xMin) / (axes.xMax - axes.xMin) * (right - left); };
    auto py = [&](double y) { return bottom - (y - axes.yMin) / (axes.yMax - axes.yMin) * (bottom - top); };

    // Grid and tick labels.
    cairo_set_line_width(cr, 0.4);
    SetRgb(cr, 200, 200, 200);
    for (double x = axes.xMin; x <= axes.xMax + 1e-9; x += axes.xStep) {
        cairo_move_to(cr, px(x), top);
        cairo_line_to(cr, px(x), bottom);
    }
    for (double y = axes.yMin; y <= axes.yMax + 1e-9; y += axes.yStep) {
        cairo_move_to(cr, left, py(y));
        cairo_line_to(cr, right, py(y));
    }
    cairo_stroke(cr);
    SetRgb(cr, 0, 0, 0);
    for (double x = axes.xMin; x <= axes.xMax + 1e-9; x += axes.xStep) {
        PangoLayout* label = MarkupLayout(paper, AxisFont, TickLabel(x, axes.xStep), 60, PANGO_ALIGN_CENTER);
        ShowLayoutAt(paper, label, px(x) - 30, bottom + 3);
        g_object_unref(label);
    }
    for (double y = axes.yMin; y <= axes.yMax + 1e-9; y += axes.yStep) {
        PangoLayout* label = MarkupLayout(paper, AxisFont, TickLabel(y, axes.yStep), 30, PANGO_ALIGN_RIGHT);
        ShowLayoutAt(paper, label, left - 34, py(y) - LayoutHeight(label) / 2);
        g_object_unref(label);
    }
    cairo_set_line_width(cr, 0.8);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_stroke(cr);

    // Axis titles; the y title reads upwards.
    PangoLayout* xTitle = MarkupLayout(paper, SmallFont, axes.xTitle, right - left, PANGO_ALIGN_CENTER);
    ShowLayoutAt(paper, xTitle, left, bottom + 16);
    const double legendTop = bottom + 20 + LayoutHeight(xTitle);
    g_object_unref(xTitle);
    PangoLayout* yTitle = MarkupLayout(paper, SmallFont, axes.yTitle, bottom - top, PANGO_ALIGN_CENTER);
    cairo_save(cr);
    cairo_translate(cr, MarginLeft, bottom);
    cairo_rotate(cr, -M_PI / 2);
    ShowLayoutAt(paper, yTitle, 0, 0);
    cairo_restore(cr);
    g_object_unref(yTitle);

    // The curves, clipped to the frame.
    cairo_save(cr);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (size_t s = 0; s < series.size(); ++s) {
        ApplyStyle(cr, static_cast<int>(s));
        bool drawing = false;
        for (size_t i = 0; i < series[s].x.size(); ++i) {
            if (std::isnan(series[s].y[i])) {
                drawing = false;
                continue;
            }
            if (drawing) {
                cairo_line_to(cr, px(series[s].x[i]), py(series[s].y[i]));
            } else {
                cairo_move_to(cr, px(series[s].x[i]), py(series[s].y[i]));
                drawing = true;
            }
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    // Legend in two columns.
    const double columnWidth = (right - left) / 2;
    double y = legendTop;
    for (size_t s = 0; s < series.size(); ++s) {
        const double x = left + (s % 2) * columnWidth;
        PangoLayout* label = MarkupLayout(paper, SmallFont, series[s].label, columnWidth - 34);
        const double lineHeight = LayoutHeight(label);
        cairo_save(cr);
        ApplyStyle(cr, static_cast<int>(s));
        cairo_move_to(cr, x, y + lineHeight / 2);
        cairo_line_to(cr, x + 26, y + lineHeight / 2);
        cairo_stroke(cr);
        cairo_restore(cr);
        ShowLayoutAt(paper, label, x + 32, y);
        g_object_unref(label);
        if (s % 2 == 1 || s + 1 == series.size()) y += lineHeight + 2;
    }
    paper.y = y + 6;
}
