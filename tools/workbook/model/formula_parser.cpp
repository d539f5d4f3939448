#include "tools/workbook/model/formula_parser.h"

#include <cctype>
#include <cstdlib>

#include "tools/workbook/model/cell_address.h"

namespace {

// The operators of one precedence level, each with the node it makes.
struct Operator {
    char symbol;
    FormulaNode::Kind kind;
};
constexpr Operator Additive[] = {{'+', FormulaNode::Add}, {'-', FormulaNode::Subtract}};
constexpr Operator Multiplicative[] = {{'*', FormulaNode::Multiply}, {'/', FormulaNode::Divide}};
constexpr Operator Signs[] = {{'-', FormulaNode::Negate}, {'+', FormulaNode::Plus}};

struct Parser {
    const std::string& text;
    size_t at = 0;
    std::string error;

    bool Fail(const std::string& message) {
        if (error.empty()) error = message + " at position " + std::to_string(at + 1);
        return false;
    }

    void SkipSpaces() {
        while (at < text.size() && text[at] == ' ') ++at;
    }

    bool Next(char c) {
        SkipSpaces();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }

    static FormulaNode Unary(FormulaNode::Kind kind, FormulaNode operand) {
        FormulaNode node;
        node.kind = kind;
        node.operands.push_back(std::move(operand));
        return node;
    }

    static FormulaNode Binary(FormulaNode::Kind kind, FormulaNode left, FormulaNode right) {
        FormulaNode node;
        node.kind = kind;
        node.operands.push_back(std::move(left));
        node.operands.push_back(std::move(right));
        return node;
    }

    // Takes the next operator if it is one of these.
    template <size_t N>
    bool NextOperator(const Operator (&operators)[N], FormulaNode::Kind* kind) {
        for (const Operator& candidate : operators) {
            if (Next(candidate.symbol)) {
                *kind = candidate.kind;
                return true;
            }
        }
        return false;
    }

    // operand { operator operand }, grouped from the left as Excel does: 8-2-1 is (8-2)-1.
    template <size_t N>
    bool LeftToRight(bool (Parser::*operand)(FormulaNode*), const Operator (&operators)[N], FormulaNode* out) {
        if (!(this->*operand)(out)) return false;
        FormulaNode::Kind kind;
        while (NextOperator(operators, &kind)) {
            FormulaNode right;
            if (!(this->*operand)(&right)) return false;
            *out = Binary(kind, std::move(*out), std::move(right));
        }
        return true;
    }

    bool Expression(FormulaNode* out) { return LeftToRight(&Parser::Term, Additive, out); }

    bool Term(FormulaNode* out) { return LeftToRight(&Parser::Signed, Multiplicative, out); }

    bool Signed(FormulaNode* out) {
        FormulaNode::Kind kind;
        if (!NextOperator(Signs, &kind)) return Primary(out);
        FormulaNode operand;
        if (!Signed(&operand)) return false;
        *out = Unary(kind, std::move(operand));
        return true;
    }

    bool Primary(FormulaNode* out) {
        SkipSpaces();
        if (at >= text.size()) return Fail("formula ends early");
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return NumberConstant(out);
        if (c == '"') return TextConstant(out);
        if (c == '(') {
            ++at;
            FormulaNode inner;
            if (!Expression(&inner)) return false;
            if (!Next(')')) return Fail("missing )");
            *out = Unary(FormulaNode::Parenthesis, std::move(inner));
            return true;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '$' || c == '_') return NameOrReference(out);
        return Fail(std::string("unexpected '") + c + "'");
    }

    bool NumberConstant(FormulaNode* out) {
        const char* begin = text.c_str() + at;
        char* end = nullptr;
        const double value = std::strtod(begin, &end);
        if (end == begin) return Fail("malformed number");
        for (const char* p = begin; p < end; ++p) {
            if (!std::isdigit(static_cast<unsigned char>(*p)) && *p != '.' && *p != 'e' && *p != 'E' && *p != '+' &&
                *p != '-') {
                return Fail("malformed number");
            }
        }
        at += static_cast<size_t>(end - begin);
        out->kind = FormulaNode::Number;
        out->number = value;
        return true;
    }

    bool TextConstant(FormulaNode* out) {
        ++at;  // opening quote
        std::string value;
        for (;;) {
            if (at >= text.size()) return Fail("text without closing quote");
            if (text[at] == '"') {
                if (at + 1 < text.size() && text[at + 1] == '"') {
                    value += '"';
                    at += 2;
                    continue;
                }
                ++at;
                break;
            }
            value += text[at++];
        }
        out->kind = FormulaNode::Text;
        out->text = value;
        return true;
    }

    static bool IsWordCharacter(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '$' || c == '_' || c == '.';
    }

    bool NameOrReference(FormulaNode* out) {
        const size_t start = at;
        while (at < text.size() && IsWordCharacter(text[at])) ++at;
        const std::string word = text.substr(start, at - start);
        if (Next('(')) return Call(word, out);
        FormulaCell first;
        if (!Cell(word, start, &first)) return false;
        out->kind = FormulaNode::Reference;
        out->first = first;
        if (!Next(':')) return true;
        SkipSpaces();
        const size_t secondStart = at;
        while (at < text.size() && IsWordCharacter(text[at])) ++at;
        FormulaCell last;
        if (!Cell(text.substr(secondStart, at - secondStart), secondStart, &last)) return false;
        out->kind = FormulaNode::Area;
        out->last = last;
        return true;
    }

    bool Cell(const std::string& word, size_t start, FormulaCell* cell) {
        CellAddress address;
        if (!ParseCellName(word, &address)) {
            at = start;
            return Fail("'" + word + "' is neither a cell nor a function call");
        }
        cell->row = address.row;
        cell->column = address.column;
        cell->columnAbsolute = !word.empty() && word[0] == '$';
        cell->rowAbsolute = word.find('$', 1) != std::string::npos;
        return true;
    }

    bool Call(const std::string& name, FormulaNode* out) {
        for (char c : name) {
            if (c == '$') return Fail("'" + name + "' is not a function name");
        }
        out->kind = FormulaNode::Call;
        out->text = name;
        if (Next(')')) return true;
        for (;;) {
            FormulaNode argument;
            if (!Expression(&argument)) return false;
            out->operands.push_back(std::move(argument));
            if (Next(')')) return true;
            if (!Next(',')) return Fail("expected , or ) in the arguments of " + name);
        }
    }
};

}  // namespace

bool ParseFormula(const std::string& formula, FormulaNode* root, std::string* error) {
    Parser parser{formula, 0, {}};
    if (formula.empty() || formula[0] != '=') {
        *error = "a formula starts with =";
        return false;
    }
    parser.at = 1;
    if (!parser.Expression(root)) {
        *error = parser.error;
        return false;
    }
    parser.SkipSpaces();
    if (parser.at != formula.size()) {
        parser.Fail(std::string("unexpected '") + formula[parser.at] + "'");
        *error = parser.error;
        return false;
    }
    return true;
}
