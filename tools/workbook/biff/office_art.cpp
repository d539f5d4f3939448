/*
 * Builds the OfficeArt bytes that embedded charts need: one drawing-group blob for the workbook
 * and, for each sheet, a drawing that the first chart opens and later charts extend. Every record
 * is an 8-byte header followed by its body. The header packs version and instance into 16 bits,
 * then the type and the body length. A container is a header whose length is the size of children
 * that are already built. Shape ids come from FirstShapeId: the group shape takes
 * ShapeIdsPerDrawing times drawingId, and the charts follow it in sequence. The first call's
 * container lengths assume drawing.shapes already counts the group plus every chart that
 * NextChartShapeData will later add.
 */
#include "tools/workbook/biff/office_art.h"

namespace {

enum OfficeArtType : uint16_t {
    DggContainer = 0xF000,
    DgContainer = 0xF002,
    SpgrContainer = 0xF003,
    SpContainer = 0xF004,
    FDgg = 0xF006,
    FDg = 0xF008,
    FSpgr = 0xF009,
    FSp = 0xF00A,
    FOpt = 0xF00B,
    ClientAnchor = 0xF010,
    ClientData = 0xF011,
    SplitMenuColors = 0xF11E,
};

constexpr uint16_t ContainerVersion = 0xF;
constexpr uint16_t ChartShapeType = 201;  // a host control: the chart's window

// The low 4 bits hold the version and the instance sits above them. For example, version 0xF with
// instance 0 gives 0x000F, and version 2 with instance 201 gives 2 | 3216 = 0x0C92.
void PutHeader(Bytes& out, uint16_t version, uint16_t instance, OfficeArtType type, uint32_t length) {
    PutU16(out, version | (instance << 4));
    PutU16(out, type);
    PutU32(out, length);
}

void PutAtom(Bytes& out, uint16_t version, uint16_t instance, OfficeArtType type, const Bytes& body) {
    // The length comes from the body itself, so an atom's header and body always agree.
    PutHeader(out, version, instance, type, static_cast<uint32_t>(body.size()));
    PutBytes(out, body);
}

// Each property is 6 bytes, a 16-bit id and a 32-bit value; the FOpt atom's instance carries how
// many there are.
void PutProperty(Bytes& body, uint16_t id, uint32_t value) {
    PutU16(body, id);
    PutU32(body, value);
}

// Every field written here has a fixed width, so every chart shape container has the same size
// whatever its id or anchor. The bodies are FSp 16, FOpt 62, ClientAnchor 26 and ClientData 8,
// which make 112 bytes plus an 8-byte header, 120 in all. FirstChartShapeData relies on that fixed
// size.
Bytes ChartShapeContainer(uint32_t shapeId, const ShapeAnchor& anchor) {
    Bytes shape;
    Bytes sp;
    PutU32(sp, shapeId);
    PutU32(sp, 0x0A00);  // has an anchor and a shape type
    // The instance of the FSp atom carries the shape type.
    PutAtom(shape, 2, ChartShapeType, FSp, sp);

    Bytes options;
    PutProperty(options, 0x007F, 0x01040104);  // locked against grouping
    PutProperty(options, 0x00BF, 0x00080008);  // text fits the shape
    PutProperty(options, 0x0181, 0x0800004E);  // fill colour: window background
    PutProperty(options, 0x0183, 0x0800004D);  // fill back colour: window text
    PutProperty(options, 0x01BF, 0x00110010);  // no fill hit test
    PutProperty(options, 0x01C0, 0x0800004D);  // line colour: window text
    PutProperty(options, 0x01FF, 0x00080008);  // no line dash
    PutProperty(options, 0x023F, 0x00020000);  // shadow obscured
    PutProperty(options, 0x03BF, 0x00080000);  // printed
    // Instance 9 is the count of properties written above and must change with them.
    PutAtom(shape, 3, 9, FOpt, options);

    Bytes cells;
    PutU16(cells, 0);  // moves and sizes with its cells
    // Each cell coordinate is followed by a zero offset, so the shape's corners fall exactly on
    // cell boundaries.
    PutU16(cells, anchor.firstColumn);
    PutU16(cells, 0);
    PutU16(cells, anchor.firstRow);
    PutU16(cells, 0);
    PutU16(cells, anchor.endColumn);
    PutU16(cells, 0);
    PutU16(cells, anchor.endRow);
    PutU16(cells, 0);
    PutAtom(shape, 0, 0, ClientAnchor, cells);
    PutAtom(shape, 0, 0, ClientData, {});

    Bytes out;
    // A container's length covers its children only, not its own 8-byte header.
    PutHeader(out, ContainerVersion, 0, SpContainer, static_cast<uint32_t>(shape.size()));
    PutBytes(out, shape);
    return out;
}

// The FSpgr atom is 24 bytes, the FSp atom 16 and the header 8, so this container is always 48
// bytes.
Bytes GroupShapeContainer(uint32_t shapeId) {
    Bytes shape;
    Bytes group;
    PutZeros(group, 16);  // the group's own coordinate rectangle
    PutAtom(shape, 1, 0, FSpgr, group);
    Bytes sp;
    PutU32(sp, shapeId);
    PutU32(sp, 0x0005);  // the group that holds the sheet's shapes
    PutAtom(shape, 2, 0, FSp, sp);
    Bytes out;
    PutHeader(out, ContainerVersion, 0, SpContainer, static_cast<uint32_t>(shape.size()));
    PutBytes(out, shape);
    return out;
}

uint32_t FirstShapeId(const SheetDrawing& drawing) {
    // For example, drawing 2 gives 2048 to its group shape, 2049 to its first chart and 2050 to
    // its second chart.
    return ShapeIdsPerDrawing * drawing.drawingId;
}

}  // namespace

Bytes DrawingGroupData(const std::vector<SheetDrawing>& drawings) {
    Bytes content;
    Bytes dgg;
    uint32_t shapesSaved = 0;
    // With no drawings this stays at 1024. Otherwise it ends one past the last shape of the last
    // drawing in vector order. For example, {id 1, 3 shapes} then {id 2, 2 shapes} gives 2048 + 2
    // = 2050, with shapesSaved 5.
    uint32_t nextShapeId = ShapeIdsPerDrawing;
    for (const SheetDrawing& d : drawings) {
        shapesSaved += d.shapes;
        nextShapeId = FirstShapeId(d) + d.shapes;
    }
    PutU32(dgg, nextShapeId);
    PutU32(dgg, static_cast<uint32_t>(drawings.size()) + 1);  // id clusters, plus one
    PutU32(dgg, shapesSaved);
    PutU32(dgg, static_cast<uint32_t>(drawings.size()));
    // One pair per drawing: its id and the number of shapes it uses.
    for (const SheetDrawing& d : drawings) {
        PutU32(dgg, d.drawingId);
        PutU32(dgg, d.shapes);
    }
    PutAtom(content, 0, 0, FDgg, dgg);

    Bytes defaults;
    PutProperty(defaults, 0x00BF, 0x00080008);  // text fits the shape
    PutProperty(defaults, 0x0181, 0x08000009);  // fill colour
    PutProperty(defaults, 0x01C0, 0x08000040);  // line colour
    // Instance 3 matches the three default properties.
    PutAtom(content, 3, 3, FOpt, defaults);

    Bytes menuColours;
    PutU32(menuColours, 0x0800000D);
    PutU32(menuColours, 0x0800000C);
    PutU32(menuColours, 0x08000017);
    PutU32(menuColours, 0x100000F7);
    // Instance 4 matches the four colour entries.
    PutAtom(content, 0, 4, SplitMenuColors, menuColours);

    Bytes out;
    PutHeader(out, ContainerVersion, 0, DggContainer, static_cast<uint32_t>(content.size()));
    PutBytes(out, content);
    return out;
}

Bytes FirstChartShapeData(const SheetDrawing& drawing, const ShapeAnchor& anchor) {
    const Bytes group = GroupShapeContainer(FirstShapeId(drawing));
    const Bytes chart = ChartShapeContainer(FirstShapeId(drawing) + 1, anchor);
    // Every chart shape has the same size, so the containers' lengths are known now.
    const uint32_t charts = drawing.shapes - 1;
    // The group container is 48 bytes plus 120 per chart. For example, shapes = 3 means 2 charts,
    // so 48 + 240 = 288.
    const uint32_t groupLength = static_cast<uint32_t>(group.size() + charts * chart.size());

    Bytes dg;
    PutU32(dg, drawing.shapes);
    PutU32(dg, FirstShapeId(drawing) + drawing.shapes - 1);  // the last shape id used

    Bytes out;
    // The DgContainer length is 16 for the FDg atom (8-byte header and 8-byte body), 8 for the
    // SpgrContainer header, and the group length. For 3 shapes that is 24 + 288 = 312.
    PutHeader(out, ContainerVersion, 0, DgContainer, 8 + 8 + 8 + groupLength);
    // The drawing id travels in the FDg atom's instance.
    PutAtom(out, 0, static_cast<uint16_t>(drawing.drawingId), FDg, dg);
    // This header already claims every chart, though only the first follows here. Later MSODRAWING
    // records supply the rest.
    PutHeader(out, ContainerVersion, 0, SpgrContainer, groupLength);
    PutBytes(out, group);
    PutBytes(out, chart);
    return out;
}

Bytes NextChartShapeData(const SheetDrawing& drawing, uint32_t shapeIndex, const ShapeAnchor& anchor) {
    // Chart k of the sheet (from 0) takes the id one past the group plus k. For example, drawing 1
    // with shapeIndex 1 gives 1026.
    return ChartShapeContainer(FirstShapeId(drawing) + 1 + shapeIndex, anchor);
}
