// OfficeArt (Escher) drawing data: the drawing group of the workbook (MSODRAWINGGROUP)
// and each sheet's drawing with one shape per embedded chart (MSODRAWING). A sheet's
// drawing is one container whose length spans the MSODRAWING records of all its shapes,
// so the first record opens it and later records add shapes.
#pragma once

#include <vector>

#include "tools/workbook/biff/byte_writer.h"

// Shape ids of drawing d are 1024 * d and up; the group shape takes the first.
constexpr uint32_t ShapeIdsPerDrawing = 1024;

struct SheetDrawing {
    uint32_t drawingId = 0;  // 1, 2, ... in sheet order
    uint32_t shapes = 0;     // the group shape and one per chart
};

// Cells a shape covers: top-left cell, and the cell whose top-left corner is the shape's
// bottom-right corner.
struct ShapeAnchor {
    uint16_t firstColumn, firstRow, endColumn, endRow;
};

Bytes DrawingGroupData(const std::vector<SheetDrawing>& drawings);

// The drawing's container, the group shape, and the first chart's shape.
Bytes FirstChartShapeData(const SheetDrawing& drawing, const ShapeAnchor& anchor);
// Each further chart's shape; shapeIndex counts the charts of the sheet from 0.
Bytes NextChartShapeData(const SheetDrawing& drawing, uint32_t shapeIndex, const ShapeAnchor& anchor);
