// The static records that the worksheet functions hand back to Excel. Each stays valid
// until the next call of any worksheet function; Excel copies it at once.
#pragma once

#include "addin/data/element_table.h"
#include "addin/data/species_table.h"
#include "xlcall.h"

LPXLOPER NumberResult(double value);

// printf-style; the text is cut at 255 characters, the most a counted string holds.
LPXLOPER TextResult(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// What an engine operation gave, as EngineStatus tells it: the number, or the text of its
// status. For a single substance the name is the argument as typed; for a mixture the
// failing member is named by its entry in the list of names.
LPXLOPER SpeciesResult(double value, const char* name);
LPXLOPER MixtureResult(double value, const char* const* names);
// The text of an equilibrium's failed status, the member named by its entry in names.
LPXLOPER EquilibriumFailure(const char* const* names);

// One row: name, symbol, atomic weight.
LPXLOPER ElementRow(const ElementRecord& element);

// One row: formula, phase, molecular weight, heat of formation per unit mass.
LPXLOPER SubstanceRow(const SpeciesInterval& record);

// An array of numbers in two steps: ArrayNumbers gives room for that many, which the
// function fills row by row (null when memory is exhausted); NumberArray then hands them
// over as rows x columns cells. The room and the cells are one process-wide record that
// grows to the largest array asked for and is kept, as Excel reads the cells after the
// call returns.
double* ArrayNumbers(int cells);
LPXLOPER NumberArray(int rows, int columns);
