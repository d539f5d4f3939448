// generate_example_workbook [--results-only] OUTPUT.xls
// generate_example_workbook --formulas
// Writes the example workbook: builds its content, works out every formula's result
// through the add-in's worksheet functions (RANDBETWEEN with its fixed draws), and
// encodes it as an Excel 97-2003 file. Anything that cannot be encoded is reported with
// its cell, and no file is written. The stored results are the ones Excel stores: where
// the last addition or subtraction of a formula misses 0 only by the error of converting
// its operands to binary (=1-U5-V5 on "fuels"), Excel 97 and later store 0, and so does
// the evaluator (the reasons are beside LastSumAsExcelStoresIt in
// tools/workbook/model/formula_evaluator.cpp). With --results-only every formula is
// replaced by its result: the sheets as Excel shows them, for pictures made without the
// add-in. --formulas writes no file but lists every formula as the sheets write it, one
// line each: sheet, cell, formula and, for an array formula, its rows and columns, parted
// by tabs (the tests hold the file's formulas against this list).
// Exit status 0 on success, 1 on refusal, 2 on usage.
#include <cstdio>
#include <string>

#include "tools/workbook/biff/workbook_writer.h"
#include "tools/workbook/example/example_workbook.h"
#include "tools/workbook/example/recalculation.h"

namespace {

bool WriteFile(const char* path, const Bytes& bytes, std::string* error) {
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        *error = std::string("cannot create ") + path;
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(path);
        *error = std::string("cannot write ") + path;
        return false;
    }
    return true;
}

void ListFormulas(const Workbook& workbook) {
    for (const Sheet& sheet : workbook.sheets) {
        for (const Cell& cell : sheet.cells) {
            if (!cell.IsFormula()) continue;
            std::printf("%s\t%s\t%s", sheet.name.c_str(), CellName(cell.row, cell.column).c_str(), cell.formula.c_str());
            if (cell.IsArrayFormula()) std::printf("\t%d\t%d", cell.arrayRows, cell.arrayColumns);
            std::printf("\n");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool resultsOnly = argc == 3 && std::string(argv[1]) == "--results-only";
    const bool formulasOnly = argc == 2 && std::string(argv[1]) == "--formulas";
    if ((argc != 2 && !resultsOnly) || (argc == 2 && argv[1][0] == '-' && !formulasOnly)) {
        std::fprintf(stderr, "usage: generate_example_workbook [--results-only] OUTPUT.xls\n"
                             "       generate_example_workbook --formulas\n");
        return 2;
    }
    const char* output = argv[argc - 1];
    Workbook workbook;
    FixedDraws draws;
    BuildExampleWorkbook(workbook, draws);
    if (formulasOnly && workbook.problems.empty()) {
        ListFormulas(workbook);
        return 0;
    }

    std::string error;
    Bytes file;
    if (!workbook.problems.empty()) {
        error = workbook.problems.front();
    } else if (RecalculateExampleWorkbook(&workbook, draws, &error)) {
        if (resultsOnly) ReplaceFormulasByResults(workbook);
        if (BuildWorkbookFile(workbook, &file, &error) && WriteFile(output, file, &error)) return 0;
    }
    std::fprintf(stderr, "generate_example_workbook: %s\n", error.c_str());
    return 1;
}
