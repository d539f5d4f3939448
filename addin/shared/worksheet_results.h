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

// One row: name, symbol, atomic weight.
LPXLOPER ElementRow(const ElementRecord& element);

// One row: formula, phase, molecular weight, heat of formation per unit mass.
LPXLOPER SubstanceRow(const SpeciesInterval& record);
