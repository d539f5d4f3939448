#include "tools/workbook/biff/chart_stream.h"

#include "tools/workbook/biff/biff_records.h"
#include "tools/workbook/biff/chart_records.h"

namespace {

constexpr uint16_t AutomaticLineColour = 0x4D;
constexpr uint16_t AutomaticAreaColour = 0x4E;
constexpr uint32_t White = 0x00FFFFFF;

// Line patterns and weights of LINEFORMAT.
constexpr uint16_t SolidLine = 0, NoLine = 5;
constexpr uint16_t HairlineWeight = 0xFFFF, NarrowWeight = 0;
// LINEFORMAT flags: automatic format, automatic colour.
constexpr uint16_t LineAutomatic = 0x0001, LineAutomaticColour = 0x0008;

// Excel's layout of a new embedded chart.
struct TextLayout {
    uint32_t x, y, width, height;
    uint16_t flags, labelFlags, rotation;
    uint32_t posWidth, posHeight;
};
constexpr TextLayout SeriesTextLayout{0xFFFFFFD9, 0xFFFFFFC1, 0, 0, 0x00B1, 0x1020, 0, 0, 0};
constexpr TextLayout LegendTextLayout{0xFFFFFFD9, 0xFFFFFFC1, 0, 0, 0x00B1, 0x0000, 0, 0, 0};
constexpr TextLayout XAxisTitleLayout{0x07EF, 0x0C8F, 0x153, 0x123, 0x0081, 0x0000, 0, 0x2B, 0x17};
constexpr TextLayout YAxisTitleLayout{0x0057, 0x0564, 0xB5, 0x035D, 0x0281, 0x0000, 90, 0x17, 0x44};
constexpr uint16_t WidthBasis = 0x1DC4, HeightBasis = 0x1284;

// POS placement modes: relative to the default position, or in chart units.
constexpr uint16_t PositionRelative = 2, PositionChartUnits = 5;

void Put(Bytes& out, const Bytes& record) {
    PutBytes(out, record);
}

void PutText(Bytes& out, const TextLayout& layout) {
    Put(out, TextRecord(layout.x, layout.y, layout.width, layout.height, layout.flags, layout.labelFlags,
                        layout.rotation));
}

void PutPageSetup(Bytes& out) {
    Put(out, HeaderRecord());
    Put(out, FooterRecord());
    Put(out, HCenterRecord());
    Put(out, VCenterRecord());
    Put(out, MarginRecord(RecordLeftMargin, 0.75));
    Put(out, MarginRecord(RecordRightMargin, 0.75));
    Put(out, MarginRecord(RecordTopMargin, 1.0));
    Put(out, MarginRecord(RecordBottomMargin, 1.0));
    Put(out, SetupRecord(true, false));
}

void PutFonts(Bytes& out) {
    Put(out, FbiRecord(ChartFontLabels, 200, WidthBasis, HeightBasis, 0));
    Put(out, FbiRecord(ChartFontLegend, 200, WidthBasis, HeightBasis, 1));
    Put(out, FbiRecord(ChartFontTitle, 240, WidthBasis, HeightBasis, 0));
    Put(out, FbiRecord(ChartFontAxisTitles, 200, WidthBasis, HeightBasis, 1));
}

// The white, black-bordered area of the whole chart.
void PutChartFrame(Bytes& out) {
    Put(out, FrameRecord(0, 0x0002));
    Put(out, BeginRecord());
    Put(out, LineFormatRecord(0, SolidLine, NarrowWeight, LineAutomatic | LineAutomaticColour, AutomaticLineColour));
    Put(out, AreaFormatRecord(White, 0, 1, 0x0001, AutomaticAreaColour, AutomaticLineColour));
    Put(out, EndRecord());
}

// Line colours of the series in turn, from the default palette: readable on white.
struct SeriesColour {
    uint32_t rgb;  // 0x00BBGGRR
    uint16_t index;
};
constexpr SeriesColour SeriesColours[] = {
    {0x00FF0000, 0x0C},  // blue
    {0x000000FF, 0x0A},  // red
    {0x00008000, 0x11},  // green
    {0x000066FF, 0x35},  // orange
    {0x00800080, 0x14},  // violet
    {0x00808000, 0x15},  // teal
    {0x00000000, 0x08},  // black
};
constexpr uint16_t MediumWeight = 1;

// The series' own format: a line in its colour, no markers.
void PutSeriesLine(Bytes& out, uint16_t index) {
    const SeriesColour& colour = SeriesColours[index % (sizeof SeriesColours / sizeof SeriesColours[0])];
    Put(out, DataFormatRecord(0xFFFF, index, index));  // every point of the series
    Put(out, BeginRecord());
    Put(out, Chart3dBarShapeRecord());
    Put(out, LineFormatRecord(colour.rgb, SolidLine, MediumWeight, 0, colour.index));
    Put(out, AreaFormatRecord(White, 0, 1, 0x0001, AutomaticAreaColour, AutomaticLineColour));
    Put(out, PieFormatRecord());
    Put(out, MarkerFormatRecord(0, 0, 60));
    Put(out, EndRecord());
}

void PutSeries(Bytes& out, const ScatterSeries& series, uint16_t index) {
    Put(out, SeriesRecord(series.xCount, series.yCount));
    Put(out, BeginRecord());
    if (series.nameFormula.empty()) {
        Put(out, AiRecord(LinkName, SourceText, {}));
    } else {
        Put(out, AiRecord(LinkName, SourceReference, series.nameFormula));
        Put(out, SeriesTextRecord(series.name));
    }
    Put(out, AiRecord(LinkValues, SourceReference, series.yFormula));
    Put(out, AiRecord(LinkCategories, SourceReference, series.xFormula));
    Put(out, AiRecord(LinkBubbles, SourceText, {}));
    PutSeriesLine(out, index);
    Put(out, SerToCrtRecord());
    Put(out, EndRecord());
}

void PutDefaultText(Bytes& out, uint16_t id, uint16_t font) {
    Put(out, DefaultTextRecord(id));
    PutText(out, SeriesTextLayout);
    Put(out, BeginRecord());
    Put(out, PosRecord(PositionRelative, PositionRelative, 0, 0, 0, 0));
    Put(out, FontXRecord(font));
    Put(out, AiRecord(LinkName, SourceText, {}));
    Put(out, EndRecord());
}

void PutValueAxis(Bytes& out, AxisType type) {
    Put(out, AxisRecord(type));
    Put(out, BeginRecord());
    Put(out, ValueRangeRecord());
    Put(out, TickRecord());
    if (type == AxisVertical) {
        Put(out, AxisLineFormatRecord());
        Put(out, LineFormatRecord(0, SolidLine, HairlineWeight, 0x0009, AutomaticLineColour));
    }
    Put(out, EndRecord());
}

void PutAxisTitle(Bytes& out, const std::u16string& title, const TextLayout& layout, LinkedObject axis) {
    PutText(out, layout);
    Put(out, BeginRecord());
    Put(out, PosRecord(PositionRelative, PositionRelative, 0, 0, layout.posWidth, layout.posHeight));
    Put(out, FontXRecord(ChartFontAxisTitles));
    Put(out, AiRecord(LinkName, SourceText, {}));
    Put(out, SeriesTextRecord(title));
    Put(out, ObjectLinkRecord(axis));
    Put(out, EndRecord());
}

// The white, grey-bordered plot area inside the axes.
void PutPlotArea(Bytes& out) {
    Put(out, PlotAreaRecord());
    Put(out, FrameRecord(0, 0x0003));
    Put(out, BeginRecord());
    Put(out, LineFormatRecord(0x00808080, SolidLine, NarrowWeight, 0, 0x17));
    Put(out, AreaFormatRecord(White, 0, 1, 0, 0x09, 0x4F));
    Put(out, EndRecord());
}

void PutLegend(Bytes& out) {
    Put(out, LegendRecord(0x044E, 0x0E4A, 0x088D, 0x0123, 0, 1, 0x000F));  // below the plot
    Put(out, BeginRecord());
    Put(out, PosRecord(PositionChartUnits, PositionRelative, 0x044E, 0x0E4A, 0, 0));
    PutText(out, LegendTextLayout);
    Put(out, BeginRecord());
    Put(out, PosRecord(PositionRelative, PositionRelative, 0, 0, 0, 0));
    Put(out, AiRecord(LinkName, SourceText, {}));
    Put(out, EndRecord());
    Put(out, EndRecord());
}

// What a series of the group looks like unless it says otherwise: a thin line in an
// automatic colour, without markers.
void PutSeriesFormat(Bytes& out) {
    Put(out, DataFormatRecord(0, 0, 0xFFFD));
    Put(out, BeginRecord());
    Put(out, Chart3dBarShapeRecord());
    Put(out, LineFormatRecord(0, SolidLine, NarrowWeight, LineAutomaticColour, AutomaticLineColour));
    Put(out, AreaFormatRecord(White, 0, 1, 0x0001, AutomaticAreaColour, AutomaticLineColour));
    Put(out, PieFormatRecord());
    Put(out, MarkerFormatRecord(0, 0, 60));
    Put(out, EndRecord());
}

void PutChartGroup(Bytes& out) {
    Put(out, ChartFormatRecord());
    Put(out, BeginRecord());
    Put(out, ScatterRecord());
    PutLegend(out);
    PutSeriesFormat(out);
    Put(out, EndRecord());
}

void PutAxes(Bytes& out, const ScatterChart& chart) {
    Put(out, AxesUsedRecord(1));
    Put(out, AxisParentRecord(0x01D8, 0x031D, 0x0D79, 0x07E9));
    Put(out, BeginRecord());
    Put(out, PosRecord(PositionRelative, PositionRelative, 0x010C, 0x0292, 0x0E46, 0x09FD));
    PutValueAxis(out, AxisHorizontal);  // a scatter chart's x axis carries values, not categories
    PutValueAxis(out, AxisVertical);
    PutAxisTitle(out, chart.xAxisTitle, XAxisTitleLayout, LinkCategoryAxis);
    PutAxisTitle(out, chart.yAxisTitle, YAxisTitleLayout, LinkValueAxis);
    PutPlotArea(out);
    PutChartGroup(out);
    Put(out, EndRecord());
}

}  // namespace

Bytes ScatterChartSubstream(const ScatterChart& chart) {
    Bytes out;
    Put(out, BofRecord(SubstreamChart));
    PutPageSetup(out);
    PutFonts(out);
    Put(out, UnitsRecord());
    Put(out, ChartRecord(0, 0, chart.width, chart.height));
    Put(out, BeginRecord());
    Put(out, PlotGrowthRecord());
    PutChartFrame(out);
    for (size_t i = 0; i < chart.series.size(); ++i) PutSeries(out, chart.series[i], static_cast<uint16_t>(i));
    Put(out, ShtPropsRecord());
    PutDefaultText(out, 2, ChartFontLabels);   // all texts
    PutDefaultText(out, 3, ChartFontLegend);   // all texts but the title
    PutAxes(out, chart);
    Put(out, EndRecord());
    Put(out, DimensionsRecord(0, 0, 0, 0));
    Put(out, EofRecord());
    return out;
}
