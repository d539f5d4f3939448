// Cell formulas as text ("=M5*Weight(\"O2\")/(M5*Weight(\"O2\")+N5*Weight(A5))") parsed
// into an expression tree. The grammar is the part of Excel's that the workbook needs:
// numbers, texts in double quotes, A1 references with $ marks, ranges, function calls,
// + - * / and unary minus and plus, parentheses.
#pragma once

#include <string>
#include <vector>

struct FormulaCell {
    int row = 0, column = 0;
    bool rowAbsolute = false, columnAbsolute = false;
};

struct FormulaNode {
    enum Kind {
        Number,
        Text,
        Reference,  // first
        Area,       // first:last
        Call,       // text is the function's name as written; operands are its arguments
        Negate,
        Plus,       // unary plus
        Add,
        Subtract,
        Multiply,
        Divide,
        Parenthesis,
    } kind = Number;
    double number = 0;
    std::string text;
    FormulaCell first, last;
    std::vector<FormulaNode> operands;
};

// False, with a message saying what is wrong where, for text that is not a formula of
// that grammar.
bool ParseFormula(const std::string& formula, FormulaNode* root, std::string* error);
