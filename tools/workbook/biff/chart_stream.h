// The chart substream of an XY scatter chart embedded in a worksheet: BOF, page set-up,
// the CHART record and its nested BEGIN/END blocks (frame, series, default texts, axes
// with their titles, plot area, chart group with legend and series format), EOF.
//
// The layout numbers (positions in 1/4000 of the chart, font scaling bases) are the ones
// Excel writes for a new embedded chart; positions marked automatic are laid out anew
// by the reader.
#pragma once

#include <string>
#include <vector>

#include "tools/workbook/biff/byte_writer.h"

// The workbook's FONT records the chart's texts use.
constexpr uint16_t ChartFontLabels = 5;      // tick labels
constexpr uint16_t ChartFontLegend = 6;      // legend and series names
constexpr uint16_t ChartFontTitle = 7;       // chart title
constexpr uint16_t ChartFontAxisTitles = 8;  // axis titles

struct ScatterSeries {
    Bytes nameFormula;      // a 3-D reference to the cell that names the series; empty for none
    std::u16string name;    // that cell's text, kept for readers that do not follow the reference
    Bytes xFormula, yFormula;  // 3-D area references
    uint16_t xCount = 0, yCount = 0;
};

struct ScatterChart {
    uint32_t width = 0, height = 0;  // points, 16.16 fixed point
    std::u16string xAxisTitle, yAxisTitle;
    std::vector<ScatterSeries> series;
};

Bytes ScatterChartSubstream(const ScatterChart& chart);
