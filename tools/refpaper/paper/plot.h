// Line charts of a property against temperature.
#pragma once

#include <string>
#include <vector>

#include "page_layout.h"

struct PlotSeries {
    std::string label;          // markup
    std::vector<double> x, y;   // a NaN in y breaks the line
};

struct PlotAxes {
    double xMin, xMax, xStep;
    double yMin, yMax, yStep;
    std::string xTitle, yTitle;  // markup
};

// A step of 1, 2 or 5 times a power of ten that cuts the span into about `parts`.
double NiceStep(double span, int parts);

// Draws axes, grid, curves and a legend below them from the cursor down; the plot area
// is `height` points high. The cursor moves below the legend.
void DrawPlot(Paper& paper, double height, const PlotAxes& axes, const std::vector<PlotSeries>& series);
