#include "worksheet_results.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "addin/engine/engine_status.h"
#include "counted_string.h"
#include "worksheet_messages.h"

namespace {

XLOPER NumberRecord;

char TextBuffer[1 + MaxCountedLength + 1];  // length byte, characters, vsnprintf's zero
XLOPER TextRecord;

char ElementName[1 + MaxCountedLength];
char ElementSymbol[1 + MaxCountedLength];
XLOPER ElementCells[3];
XLOPER ElementRowRecord;

constexpr size_t FormulaLength = 16;  // the longest formula of the species table
char SubstanceFormula[1 + FormulaLength];
XLOPER SubstanceCells[4];
XLOPER SubstanceRowRecord;

// The array record: its numbers and its cells, room for Capacity of each.
double* ArrayValues = nullptr;
XLOPER* ArrayCells = nullptr;
int ArrayCapacity = 0;
XLOPER ArrayRecord;

// Grows a block to hold count items; false, the block as it was, when memory is exhausted.
template <typename Item>
bool Grow(Item*& block, int count) {
    void* grown = std::realloc(block, size_t(count) * sizeof(Item));
    if (grown == nullptr) return false;
    block = static_cast<Item*>(grown);
    return true;
}

void SetString(XLOPER& cell, char* counted) {
    cell.xltype = xltypeStr;
    cell.val.str = counted;
}

void SetNumber(XLOPER& cell, double value) {
    cell.xltype = xltypeNum;
    cell.val.num = value;
}

LPXLOPER SetArray(XLOPER& array, XLOPER* cells, int rows, int columns) {
    array.xltype = xltypeMulti;
    array.val.array.lparray = cells;
    array.val.array.rows = static_cast<uint16_t>(rows);
    array.val.array.columns = static_cast<uint16_t>(columns);
    return &array;
}

LPXLOPER SetRow(XLOPER& row, XLOPER* cells, uint16_t columns) {
    return SetArray(row, cells, 1, columns);
}

}  // namespace

LPXLOPER NumberResult(double value) {
    // Excel would show infinity or NaN as #NUM!, an error value: say it in words instead.
    if (!std::isfinite(value)) return TextResult("%s", MessageText(ResultOutOfRange));
    SetNumber(NumberRecord, value);
    return &NumberRecord;
}

LPXLOPER TextResult(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(TextBuffer + 1, sizeof TextBuffer - 1, format, args);
    va_end(args);
    if (written < 0) written = 0;
    if (written > static_cast<int>(MaxCountedLength)) written = MaxCountedLength;
    TextBuffer[0] = static_cast<char>(written);
    SetString(TextRecord, TextBuffer);
    return &TextRecord;
}

LPXLOPER SpeciesResult(double value, const char* name) {
    switch (EngineStatus.code) {
        case StatusNotFound: return TextResult(MessageText(NotFound), name != nullptr ? name : "");
        case StatusTemperatureOutOfRange: return TextResult("%s", MessageText(TemperatureOutOfRange));
        case StatusPressureOutOfRange: return TextResult("%s", MessageText(PressureOutOfRange));
    }
    return NumberResult(value);
}

LPXLOPER MixtureResult(double value, const char* const* names) {
    const char* member = names[EngineStatus.member];
    switch (EngineStatus.code) {
        case StatusNotFound: return TextResult(MessageText(NotFound), member);
        case StatusNegativeFraction: return TextResult(MessageText(NegativeFraction), member);
        case StatusMolesNotPositive: return TextResult("%s", MessageText(MolesNotPositive));
        case StatusTemperatureOutOfRange: return TextResult(MessageText(MemberTemperatureOutOfRange), member);
        case StatusPressureOutOfRange: return TextResult(MessageText(MemberPressureOutOfRange), member);
    }
    return NumberResult(value);
}

LPXLOPER EquilibriumFailure(const char* const* names) {
    const char* member = names[EngineStatus.member];
    switch (EngineStatus.code) {
        case StatusPressureOutOfRange: return TextResult("%s", MessageText(PressureOutOfRange));
        case StatusMolesNotFinite: return TextResult(MessageText(MolesNotFinite), member);
        case StatusNegativeFraction: return TextResult(MessageText(NegativeMoles), member);
        case StatusNotFound: return TextResult(MessageText(NotFound), member);
        case StatusTooManySpecies: return TextResult("%s", MessageText(TooManySpecies));
        case StatusNoElements: return TextResult("%s", MessageText(NoElements));
        case StatusTemperatureOutOfRange: return TextResult(MessageText(MemberTemperatureOutOfRange), member);
        case StatusResultOutOfRange: return TextResult("%s", MessageText(ResultOutOfRange));
    }
    return TextResult("%s", MessageText(NotConverged));  // StatusNotConverged
}

LPXLOPER ElementRow(const ElementRecord& element) {
    SetString(ElementCells[0], CopyCounted(ElementName, element.name));
    SetString(ElementCells[1], CopyCounted(ElementSymbol, element.symbol));
    SetNumber(ElementCells[2], element.weight);
    return SetRow(ElementRowRecord, ElementCells, 3);
}

LPXLOPER SubstanceRow(const SpeciesInterval& record) {
    size_t length = 0;
    while (length < FormulaLength && record.formula[length] != '\0') {
        SubstanceFormula[1 + length] = record.formula[length];
        ++length;
    }
    SubstanceFormula[0] = static_cast<char>(length);
    SetString(SubstanceCells[0], SubstanceFormula);
    SetNumber(SubstanceCells[1], record.phase);
    SetNumber(SubstanceCells[2], record.weight);
    SetNumber(SubstanceCells[3], record.formation / record.weight);
    return SetRow(SubstanceRowRecord, SubstanceCells, 4);
}

double* ArrayNumbers(int cells) {
    if (cells > ArrayCapacity) {
        if (!Grow(ArrayValues, cells) || !Grow(ArrayCells, cells)) return nullptr;
        ArrayCapacity = cells;
    }
    return ArrayValues;
}

LPXLOPER NumberArray(int rows, int columns) {
    for (int k = 0; k < rows * columns; ++k) SetNumber(ArrayCells[k], ArrayValues[k]);
    return SetArray(ArrayRecord, ArrayCells, rows, columns);
}
