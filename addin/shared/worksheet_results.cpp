#include "worksheet_results.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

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

void SetString(XLOPER& cell, char* counted) {
    cell.xltype = xltypeStr;
    cell.val.str = counted;
}

void SetNumber(XLOPER& cell, double value) {
    cell.xltype = xltypeNum;
    cell.val.num = value;
}

LPXLOPER SetRow(XLOPER& row, XLOPER* cells, uint16_t columns) {
    row.xltype = xltypeMulti;
    row.val.array.lparray = cells;
    row.val.array.rows = 1;
    row.val.array.columns = columns;
    return &row;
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
