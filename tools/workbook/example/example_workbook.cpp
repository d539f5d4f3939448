#include "tools/workbook/example/example_workbook.h"

#include <set>
#include <string>

#include "addin/shared/function_binding.h"
#include "tools/workbook/example/example_sheets.h"
#include "tools/workbook/example/sheet_parts.h"
#include "tools/workbook/model/formula_parser.h"

namespace {

// The worksheet functions a formula calls, by their registered names.
void CollectCalls(const FormulaNode& node, std::set<std::string>* names) {
    if (node.kind == FormulaNode::Call) {
        if (const FunctionBinding* binding = FindFunction(node.text.c_str())) names->insert(binding->record->name);
    }
    for (const FormulaNode& operand : node.operands) CollectCalls(operand, names);
}

// The names of the add-in link: the worksheet functions that the sheets call, in the
// order of their names, then RANDBETWEEN, which Excel 97-2003 keeps in its Analysis
// ToolPak add-in and stores as an add-in function too. A formula that does not parse
// names nothing here; the writer refuses it with its cell.
void AddExampleFunctions(Workbook& workbook) {
    std::set<std::string> called;
    for (const Sheet& sheet : workbook.sheets) {
        for (const Cell& cell : sheet.cells) {
            FormulaNode root;
            std::string error;
            if (cell.IsFormula() && ParseFormula(cell.formula, &root, &error)) CollectCalls(root, &called);
        }
    }
    workbook.addInFunctions.clear();
    for (const std::string& name : called) workbook.addInFunctions.push_back(AddInFunction{name, false});
    workbook.addInFunctions.push_back(AddInFunction{"RANDBETWEEN", true});
}

}  // namespace

void BuildExampleWorkbook(Workbook& workbook, FixedDraws& draws) {
    workbook = Workbook();
    draws.clear();
    AddExampleStyles(workbook);
    AddBasicSheet(workbook, draws);
    AddFuelsSheet(workbook, draws);
    AddSpecificHeatSheet(workbook, draws);
    AddEnthalpySheet(workbook, draws);
    AddEntropySheet(workbook, draws);
    AddExampleFunctions(workbook);
}
