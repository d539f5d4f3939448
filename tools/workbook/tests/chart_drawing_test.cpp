#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/workbook/biff/biff_records.h"
#include "tools/workbook/biff/chart_stream.h"
#include "tools/workbook/biff/office_art.h"
#include "tools/workbook/tests/byte_matchers.h"

namespace {

ScatterChart OneSeriesChart() {
    ScatterChart chart;
    chart.width = 384 << 16;
    chart.height = 255 << 16;
    chart.xAxisTitle = u"Temperature";
    chart.yAxisTitle = u"Cp";
    ScatterSeries series;
    series.nameFormula = Hex("3A 01 00 01 00 01 00");
    series.name = u"H2O";
    series.xFormula = Hex("3B 01 00 02 00 3C 00 00 00 00 00");
    series.yFormula = Hex("3B 01 00 02 00 3C 00 01 00 01 00");
    series.xCount = series.yCount = 59;
    chart.series.push_back(series);
    return chart;
}

TEST(ScatterChartSubstream, WritesTheRecordsInExcelsOrder) {
    const std::vector<BiffRecord> records = SplitRecords(ScatterChartSubstream(OneSeriesChart()));
    std::vector<uint16_t> types;
    for (const BiffRecord& r : records) types.push_back(r.type);
    const std::vector<uint16_t> expected = {
        0x0809,                                                  // BOF, chart
        0x0014, 0x0015, 0x0083, 0x0084, 0x0026, 0x0027, 0x0028, 0x0029, 0x00A1,  // page set-up
        0x1060, 0x1060, 0x1060, 0x1060, 0x1001,                  // FBI x4, UNITS
        0x1002, 0x1033, 0x1064,                                  // CHART BEGIN PLOTGROWTH
        0x1032, 0x1033, 0x1007, 0x100A, 0x1034,                  // the chart's frame
        0x1003, 0x1033, 0x1051, 0x100D, 0x1051, 0x1051, 0x1051,  // SERIES, name, values, x, bubbles
        0x1006, 0x1033, 0x105F, 0x1007, 0x100A, 0x100B, 0x1009, 0x1034,  // its line format
        0x1045, 0x1034,                                          // SERTOCRT END
        0x1044,                                                  // SHTPROPS
        0x1024, 0x1025, 0x1033, 0x104F, 0x1026, 0x1051, 0x1034,  // default texts
        0x1024, 0x1025, 0x1033, 0x104F, 0x1026, 0x1051, 0x1034,
        0x1046, 0x1041, 0x1033, 0x104F,                          // AXESUSED AXISPARENT BEGIN POS
        0x101D, 0x1033, 0x101F, 0x101E, 0x1034,                  // x axis: values
        0x101D, 0x1033, 0x101F, 0x101E, 0x1021, 0x1007, 0x1034,  // y axis with grid lines
        0x1025, 0x1033, 0x104F, 0x1026, 0x1051, 0x100D, 0x1027, 0x1034,  // x axis title
        0x1025, 0x1033, 0x104F, 0x1026, 0x1051, 0x100D, 0x1027, 0x1034,  // y axis title
        0x1035, 0x1032, 0x1033, 0x1007, 0x100A, 0x1034,          // PLOTAREA and its frame
        0x1014, 0x1033, 0x101B,                                  // CHARTFORMAT BEGIN SCATTER
        0x1015, 0x1033, 0x104F, 0x1025, 0x1033, 0x104F, 0x1051, 0x1034, 0x1034,  // legend
        0x1006, 0x1033, 0x105F, 0x1007, 0x100A, 0x100B, 0x1009, 0x1034,  // group's series format
        0x1034, 0x1034, 0x1034,                                  // chart group, axis parent, chart
        0x0200, 0x000A,                                          // DIMENSIONS EOF
    };
    ASSERT_EQ(types.size(), expected.size());
    for (size_t i = 0; i < types.size(); ++i) {
        ASSERT_EQ(types[i], expected[i]) << "record " << i << " is 0x" << std::hex << types[i];
    }
    // Series values, x values and name as references into the sheet; titles as texts.
    EXPECT_TRUE(SameBytes(records[27].body, Hex("01 02 00 00 00 00 0B 00 3B 01 00 02 00 3C 00 01 00 01 00")));
    EXPECT_TRUE(SameBytes(records[28].body, Hex("02 02 00 00 00 00 0B 00 3B 01 00 02 00 3C 00 00 00 00 00")));
    EXPECT_TRUE(SameBytes(records[25].body, Hex("00 02 00 00 00 00 07 00 3A 01 00 01 00 01 00")));
    EXPECT_TRUE(SameBytes(records[26].body, Hex("00 00 03 00 48 32 4F")));
}

TEST(SheetDrawing, ContainersSpanTheShapesOfEveryChartOnTheSheet) {
    const SheetDrawing drawing{2, 3};  // second drawing: the group and two charts
    const ShapeAnchor anchor{14, 1, 24, 24};
    const Bytes first = FirstChartShapeData(drawing, anchor);
    const Bytes second = NextChartShapeData(drawing, 1, anchor);
    // DgContainer, then FDg with 3 shapes and the last shape id 2048 + 2.
    EXPECT_EQ(ReadU16(first, 2), 0xF002u);
    EXPECT_EQ(ReadU32(first, 4), first.size() - 8 + second.size()) << "DgContainer length";
    EXPECT_EQ(ReadU16(first, 8) >> 4, 2u) << "drawing id";
    EXPECT_EQ(ReadU32(first, 16), 3u);
    EXPECT_EQ(ReadU32(first, 20), 2050u);
    EXPECT_EQ(ReadU16(first, 26), 0xF003u);
    EXPECT_EQ(ReadU32(first, 28), first.size() - 32 + second.size()) << "SpgrContainer length";
    // The second chart's shape: id 2050, a host control, anchored from O2 to Y25.
    EXPECT_EQ(ReadU16(second, 2), 0xF004u);
    EXPECT_EQ(ReadU32(second, 4), second.size() - 8);
    EXPECT_EQ(ReadU16(second, 8) >> 4, 201u);
    EXPECT_EQ(ReadU32(second, 16), 2050u);
    const size_t anchorAt = second.size() - 8 - 26;
    EXPECT_EQ(ReadU16(second, anchorAt + 2), 0xF010u);
    EXPECT_TRUE(SameBytes(Bytes(second.begin() + anchorAt + 8, second.begin() + anchorAt + 26),
                          Hex("00 00 0E 00 00 00 01 00 00 00 18 00 00 00 18 00 00 00")));
}

TEST(DrawingGroup, CountsTheDrawingsAndTheirShapes) {
    const Bytes group = DrawingGroupData({{1, 2}, {2, 3}, {3, 3}});
    EXPECT_EQ(ReadU16(group, 2), 0xF000u);
    EXPECT_EQ(ReadU32(group, 4), group.size() - 8);
    EXPECT_EQ(ReadU16(group, 10), 0xF006u);
    // Next free shape id, id clusters + 1, shapes, drawings, then (drawing, shapes) each.
    EXPECT_TRUE(SameBytes(Bytes(group.begin() + 16, group.begin() + 56),
                          Hex("03 0C 00 00 04 00 00 00 08 00 00 00 03 00 00 00"
                              "01 00 00 00 02 00 00 00 02 00 00 00 03 00 00 00 03 00 00 00 03 00 00 00")));
}

}  // namespace
