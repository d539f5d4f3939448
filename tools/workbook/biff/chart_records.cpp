/*
 * Encodes the records of a BIFF8 chart substream, one function per record. Each function fills a
 * little-endian body with the byte writers and hands it to Record, which puts the type and the
 * body length in front. The chart record type numbers stay private to this file, so callers get
 * only finished bytes. Nothing is kept between calls, so the order of records in a chart is
 * entirely the caller's to keep. Several records use AutomaticLineColour as their colour index.
 */
#include "tools/workbook/biff/chart_records.h"

#include "tools/workbook/biff/biff_records.h"
#include "tools/workbook/biff/unicode_text.h"

namespace {

// Record types found only inside a chart substream, from 0x1001 to 0x1064. They are kept apart
// from the worksheet types in RecordType.
enum ChartRecordType : uint16_t {
    RecordUnits = 0x1001,
    RecordChart = 0x1002,
    RecordSeries = 0x1003,
    RecordDataFormat = 0x1006,
    RecordLineFormat = 0x1007,
    RecordMarkerFormat = 0x1009,
    RecordAreaFormat = 0x100A,
    RecordPieFormat = 0x100B,
    RecordSeriesText = 0x100D,
    RecordChartFormat = 0x1014,
    RecordLegend = 0x1015,
    RecordScatter = 0x101B,
    RecordAxis = 0x101D,
    RecordTick = 0x101E,
    RecordValueRange = 0x101F,
    RecordAxisLineFormat = 0x1021,
    RecordDefaultText = 0x1024,
    RecordText = 0x1025,
    RecordFontX = 0x1026,
    RecordObjectLink = 0x1027,
    RecordFrame = 0x1032,
    RecordBegin = 0x1033,
    RecordEnd = 0x1034,
    RecordPlotArea = 0x1035,
    RecordAxisParent = 0x1041,
    RecordShtProps = 0x1044,
    RecordSerToCrt = 0x1045,
    RecordAxesUsed = 0x1046,
    RecordPos = 0x104F,
    RecordAi = 0x1051,
    RecordChart3dBarShape = 0x105F,
    RecordFbi = 0x1060,
    RecordPlotGrowth = 0x1064,
};

// The colour index written for marker, text and tick label colours. The RGB fields of the same
// records are left as zero.
constexpr uint16_t AutomaticLineColour = 0x4D;

}  // namespace

Bytes UnitsRecord() {
    Bytes body;
    PutU16(body, 0);
    return Record(RecordUnits, body);
}

// Writes x, y, width and height as four 32-bit fields in that order, as passed, with no unit
// conversion here, giving a 16-byte body.
Bytes ChartRecord(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
    Bytes body;
    PutU32(body, x);
    PutU32(body, y);
    PutU32(body, width);
    PutU32(body, height);
    return Record(RecordChart, body);
}

// An empty body, so the whole record is just its 4-byte header. EndRecord is built the same way.
Bytes BeginRecord() {
    return Record(RecordBegin, {});
}

Bytes EndRecord() {
    return Record(RecordEnd, {});
}

Bytes PlotGrowthRecord() {
    Bytes body;
    // In 16.16 fixed point, 0x00010000 is 65536/65536 = 1.0, so 0x00018000 would mean 1.5.
    PutU32(body, 0x00010000);  // horizontal font scaling: 1.0
    PutU32(body, 0x00010000);  // vertical
    return Record(RecordPlotGrowth, body);
}

Bytes FrameRecord(uint16_t frameType, uint16_t flags) {
    Bytes body;
    PutU16(body, frameType);
    PutU16(body, flags);
    return Record(RecordFrame, body);
}

// The body is 12 bytes: the 32-bit colour comes first, low byte first, then the four 16-bit fields
// in parameter order.
Bytes LineFormatRecord(uint32_t rgb, uint16_t pattern, uint16_t weight, uint16_t flags, uint16_t colourIndex) {
    Bytes body;
    PutU32(body, rgb);
    PutU16(body, pattern);
    PutU16(body, weight);
    PutU16(body, flags);
    PutU16(body, colourIndex);
    return Record(RecordLineFormat, body);
}

// The body is 16 bytes: the two 32-bit colours, then the pattern, the flags and the two colour
// indexes, in parameter order.
Bytes AreaFormatRecord(uint32_t foreground, uint32_t background, uint16_t pattern, uint16_t flags,
                       uint16_t foregroundIndex, uint16_t backgroundIndex) {
    Bytes body;
    PutU32(body, foreground);
    PutU32(body, background);
    PutU16(body, pattern);
    PutU16(body, flags);
    PutU16(body, foregroundIndex);
    PutU16(body, backgroundIndex);
    return Record(RecordAreaFormat, body);
}

// Only the marker, the flags and the size vary. The size is widened to a 32-bit field, which makes
// the body 20 bytes.
Bytes MarkerFormatRecord(uint16_t marker, uint16_t flags, uint16_t size) {
    Bytes body;
    PutU32(body, 0);  // foreground RGB
    PutU32(body, 0);  // background RGB
    PutU16(body, marker);
    PutU16(body, flags);
    PutU16(body, AutomaticLineColour);
    PutU16(body, AutomaticLineColour);
    PutU32(body, size);  // twips
    return Record(RecordMarkerFormat, body);
}

Bytes PieFormatRecord() {
    Bytes body;
    PutU16(body, 0);  // no slice explosion
    return Record(RecordPieFormat, body);
}

Bytes Chart3dBarShapeRecord() {
    Bytes body;
    PutU8(body, 0);  // box
    PutU8(body, 0);  // no taper
    return Record(RecordChart3dBarShape, body);
}

// The x and y point counts sit between the two value-type fields and the bubble fields, in a
// 12-byte body.
Bytes SeriesRecord(uint16_t xCount, uint16_t yCount) {
    Bytes body;
    PutU16(body, 1);  // x values are numbers
    PutU16(body, 1);  // y values are numbers
    PutU16(body, xCount);
    PutU16(body, yCount);
    PutU16(body, 1);  // bubble sizes would be numbers
    PutU16(body, 0);  // and there are none
    return Record(RecordSeries, body);
}

// id and source are cut to one byte each. The formula's length goes before its tokens, so a 7-byte
// formula gives an 8 + 7 = 15-byte body, and an empty one gives 8 bytes.
Bytes AiRecord(LinkedData id, LinkSource source, const Bytes& formula) {
    Bytes body;
    PutU8(body, id);
    PutU8(body, source);
    PutU16(body, 0);  // number format of the source
    PutU16(body, 0);  // number format index
    PutU16(body, static_cast<uint32_t>(formula.size()));
    PutBytes(body, formula);
    return Record(RecordAi, body);
}

Bytes SeriesTextRecord(const std::u16string& text) {
    Bytes body;
    PutU16(body, 0);
    PutShortUnicodeString(body, text);
    return Record(RecordSeriesText, body);
}

// Point, series and series number go out in that order, followed by a zero field.
Bytes DataFormatRecord(uint16_t point, uint16_t series, uint16_t seriesNumber) {
    Bytes body;
    PutU16(body, point);
    PutU16(body, series);
    PutU16(body, seriesNumber);
    PutU16(body, 0);
    return Record(RecordDataFormat, body);
}

Bytes SerToCrtRecord() {
    Bytes body;
    PutU16(body, 0);  // chart group 0
    return Record(RecordSerToCrt, body);
}

Bytes ShtPropsRecord() {
    Bytes body;
    PutU16(body, 0x000A);  // plot visible cells only; sized with the window
    PutU16(body, 0);       // empty cells are gaps
    return Record(RecordShtProps, body);
}

Bytes DefaultTextRecord(uint16_t id) {
    Bytes body;
    PutU16(body, id);
    return Record(RecordDefaultText, body);
}

// Alignment, background and colour are fixed; only placement, flags and rotation vary. The body is
// 1+1+2+4+16+2+2+2+2 = 32 bytes, so the record is 36 bytes.
Bytes TextRecord(uint32_t x, uint32_t y, uint32_t width, uint32_t height, uint16_t flags, uint16_t labelFlags,
                 uint16_t rotation) {
    Bytes body;
    PutU8(body, 2);   // centred
    PutU8(body, 2);   // vertically centred
    PutU16(body, 1);  // transparent background
    PutU32(body, 0);  // black
    PutU32(body, x);
    PutU32(body, y);
    PutU32(body, width);
    PutU32(body, height);
    PutU16(body, flags);
    PutU16(body, AutomaticLineColour);
    PutU16(body, labelFlags);
    PutU16(body, rotation);
    return Record(RecordText, body);
}

// Two 16-bit modes are followed by four 32-bit coordinates, for a 20-byte body.
Bytes PosRecord(uint16_t topLeftMode, uint16_t bottomRightMode, uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2) {
    Bytes body;
    PutU16(body, topLeftMode);
    PutU16(body, bottomRightMode);
    PutU32(body, x1);
    PutU32(body, y1);
    PutU32(body, x2);
    PutU32(body, y2);
    return Record(RecordPos, body);
}

Bytes FontXRecord(uint16_t font) {
    Bytes body;
    PutU16(body, font);
    return Record(RecordFontX, body);
}

// The object goes first, followed by two zero 16-bit fields, for a 6-byte body.
Bytes ObjectLinkRecord(LinkedObject object) {
    Bytes body;
    PutU16(body, object);
    PutU16(body, 0);
    PutU16(body, 0);
    return Record(RecordObjectLink, body);
}

Bytes AxesUsedRecord(uint16_t axisGroups) {
    Bytes body;
    PutU16(body, axisGroups);
    return Record(RecordAxesUsed, body);
}

// The group number 0 goes before the rectangle, so the body is 2 + 16 = 18 bytes.
Bytes AxisParentRecord(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
    Bytes body;
    PutU16(body, 0);  // the primary axis group
    PutU32(body, x);
    PutU32(body, y);
    PutU32(body, width);
    PutU32(body, height);
    return Record(RecordAxisParent, body);
}

Bytes AxisRecord(AxisType type) {
    Bytes body;
    PutU16(body, type);
    PutZeros(body, 16);
    return Record(RecordAxis, body);
}

Bytes ValueRangeRecord() {
    Bytes body;
    // Each PutF64 appends 8 bytes, so this loop writes 40 zero bytes before the flags, giving a
    // 42-byte body.
    for (int i = 0; i < 5; ++i) PutF64(body, 0);  // minimum, maximum, major and minor unit, crossing
    PutU16(body, 0x011F);                         // all five automatic
    return Record(RecordValueRange, body);
}

Bytes TickRecord() {
    Bytes body;
    PutU8(body, 2);   // major tick marks outside
    PutU8(body, 0);   // no minor tick marks
    PutU8(body, 3);   // labels next to the axis
    PutU8(body, 1);   // transparent label background
    PutU32(body, 0);  // black labels
    // The four single bytes, the colour and these 16 zeros come before the flags, giving a 30-byte
    // body in all.
    PutZeros(body, 16);
    PutU16(body, 0x0023);  // automatic colour and rotation
    PutU16(body, AutomaticLineColour);
    PutU16(body, 0);
    return Record(RecordTick, body);
}

Bytes AxisLineFormatRecord() {
    Bytes body;
    PutU16(body, 1);  // the next LINEFORMAT draws the major grid lines
    return Record(RecordAxisLineFormat, body);
}

Bytes PlotAreaRecord() {
    return Record(RecordPlotArea, {});
}

Bytes ChartFormatRecord() {
    Bytes body;
    // Sixteen zero bytes and two zero 16-bit fields give a 20-byte body.
    PutZeros(body, 16);
    PutU16(body, 0);  // one colour per series, not per point
    PutU16(body, 0);  // drawing order
    return Record(RecordChartFormat, body);
}

Bytes ScatterRecord() {
    Bytes body;
    PutU16(body, 100);  // bubble size ratio, percent
    PutU16(body, 1);    // bubble size is area
    PutU16(body, 0);    // not a bubble chart
    return Record(RecordScatter, body);
}

// The rectangle takes 16 bytes, and position, spacing and flags add 4 more, for a 20-byte body.
Bytes LegendRecord(uint32_t x, uint32_t y, uint32_t width, uint32_t height, uint8_t position, uint8_t spacing,
                   uint16_t flags) {
    Bytes body;
    PutU32(body, x);
    PutU32(body, y);
    PutU32(body, width);
    PutU32(body, height);
    PutU8(body, position);
    PutU8(body, spacing);
    PutU16(body, flags);
    return Record(RecordLegend, body);
}

// The fields go out as widthBasis, heightBasis, heightTwips, scaleBasis and font, which is not the
// parameter order. FbiRecord(5, 200, ...) puts 5 in the last field and 200 in the third.
Bytes FbiRecord(uint16_t font, uint16_t heightTwips, uint16_t widthBasis, uint16_t heightBasis, uint16_t scaleBasis) {
    Bytes body;
    PutU16(body, widthBasis);
    PutU16(body, heightBasis);
    PutU16(body, heightTwips);
    PutU16(body, scaleBasis);
    PutU16(body, font);
    return Record(RecordFbi, body);
}
