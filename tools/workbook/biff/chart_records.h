// BIFF8 records of a chart substream, one encoder a record, fields in file order.
// Positions inside a chart are in 1/4000 of the chart area unless a record says
// otherwise; colours are RGB (0x00BBGGRR) with a palette index beside them.
#pragma once

#include <string>

#include "tools/workbook/biff/byte_writer.h"

Bytes UnitsRecord();
// Size of the chart in points, 16.16 fixed point.
Bytes ChartRecord(uint32_t x, uint32_t y, uint32_t width, uint32_t height);
Bytes BeginRecord();
Bytes EndRecord();
Bytes PlotGrowthRecord();
Bytes FrameRecord(uint16_t frameType, uint16_t flags);
Bytes LineFormatRecord(uint32_t rgb, uint16_t pattern, uint16_t weight, uint16_t flags, uint16_t colourIndex);
Bytes AreaFormatRecord(uint32_t foreground, uint32_t background, uint16_t pattern, uint16_t flags,
                       uint16_t foregroundIndex, uint16_t backgroundIndex);
Bytes MarkerFormatRecord(uint16_t marker, uint16_t flags, uint16_t size);
Bytes PieFormatRecord();
Bytes Chart3dBarShapeRecord();

// A series of numbers against numbers, as an XY scatter chart has.
Bytes SeriesRecord(uint16_t xCount, uint16_t yCount);
enum LinkedData : uint8_t { LinkName = 0, LinkValues = 1, LinkCategories = 2, LinkBubbles = 3 };
enum LinkSource : uint8_t { SourceDefault = 0, SourceText = 1, SourceReference = 2 };
Bytes AiRecord(LinkedData id, LinkSource source, const Bytes& formula);
Bytes SeriesTextRecord(const std::u16string& text);  // at most 255 characters
Bytes DataFormatRecord(uint16_t point, uint16_t series, uint16_t seriesNumber);
Bytes SerToCrtRecord();
Bytes ShtPropsRecord();

Bytes DefaultTextRecord(uint16_t id);
Bytes TextRecord(uint32_t x, uint32_t y, uint32_t width, uint32_t height, uint16_t flags, uint16_t labelFlags,
                 uint16_t rotation);
Bytes PosRecord(uint16_t topLeftMode, uint16_t bottomRightMode, uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2);
Bytes FontXRecord(uint16_t font);
enum LinkedObject : uint16_t { LinkChartTitle = 1, LinkValueAxis = 2, LinkCategoryAxis = 3 };
Bytes ObjectLinkRecord(LinkedObject object);

Bytes AxesUsedRecord(uint16_t axisGroups);
Bytes AxisParentRecord(uint32_t x, uint32_t y, uint32_t width, uint32_t height);
enum AxisType : uint16_t { AxisHorizontal = 0, AxisVertical = 1 };
Bytes AxisRecord(AxisType type);
Bytes ValueRangeRecord();  // every bound automatic
Bytes TickRecord();
Bytes AxisLineFormatRecord();
Bytes PlotAreaRecord();
Bytes ChartFormatRecord();
Bytes ScatterRecord();
Bytes LegendRecord(uint32_t x, uint32_t y, uint32_t width, uint32_t height, uint8_t position, uint8_t spacing,
                   uint16_t flags);
// Font scaling basis of a font used in the chart.
Bytes FbiRecord(uint16_t font, uint16_t heightTwips, uint16_t widthBasis, uint16_t heightBasis, uint16_t scaleBasis);
