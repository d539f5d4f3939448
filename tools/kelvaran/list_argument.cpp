/*
 * Turns a list typed on the command line into an XLOPER. The result is either one cell or an array
 * built through values. ParseList reads the text in one pass and reads quoted texts in an inner
 * loop. At each separator it hands the gathered token to Cell, which uses ReadNumber to choose
 * between an empty cell, a number and a text. Rows are collected separately, then checked for
 * equal length and size, and flattened row by row.
 */
#include "list_argument.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "addin/shared/counted_string.h"

namespace {

// Only an unquoted token can be empty or a number, so "12" in quotes gives the text 12, and two
// quotes alone give an empty text.
XLOPER Cell(const std::string& token, bool quoted, ExcelValues& values) {
    double number;
    if (!quoted && token.empty()) return ExcelValues::Typed(xltypeNil);
    if (!quoted && ReadNumber(token, number)) return ExcelValues::Number(number);
    return values.Text(token);
}

}  // namespace

bool ReadNumber(const std::string& text, double& number) {
    // Blanks are refused outright because strtod skips leading whitespace, so " 5" would otherwise
    // read as 5.
    if (text.empty() || text.find_first_of(" \t\n") != std::string::npos) return false;
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    // The whole token must be used: "5x" stops at x. isfinite turns away "inf", "nan" and overflow
    // such as 1e999.
    return *end == '\0' && std::isfinite(number);
}

bool ParseList(const std::string& text, ExcelValues& values, XLOPER* list, std::string& reason) {
    std::vector<std::vector<XLOPER>> rows(1);
    std::string token;
    bool quoted = false, separated = false;
    // The loop runs one past the end, where c is '\0', so the last cell is flushed by the same
    // branch as a separator.
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\0';
        // A quote opens a text only at the start of a cell; inside an unquoted token it is kept as
        // a character.
        if (c == '"' && token.empty() && !quoted) {
            // A quoted text runs to the next lone quote; "" stands for one quote.
            size_t j = i + 1;
            for (;; ++j) {
                if (j >= text.size()) {
                    reason = "unclosed quote in list " + text;
                    return false;
                }
                if (text[j] != '"') {
                    token += text[j];
                } else if (j + 1 < text.size() && text[j + 1] == '"') {
                    token += '"';
                    ++j;
                } else {
                    break;
                }
            }
            quoted = true;
            // i lands on the closing quote, and the loop's ++i steps past it.
            i = j;
            continue;
        }
        if (c == ',' || c == ';' || c == '\0') {
            const XLOPER cell = Cell(token, quoted, values);
            if (cell.xltype == xltypeStr && token.size() > MaxCountedLength) {
                reason = "a text in list " + text + " is longer than 255 characters";
                return false;
            }
            rows.back().push_back(cell);
            token.clear();
            quoted = false;
            if (c == ';') rows.emplace_back();
            // Only ',' or ';' count as separators, not the final '\0', so "abc" stays a single
            // value.
            separated = separated || c != '\0';
            continue;
        }
        if (quoted) {
            reason = "text after a closing quote in list " + text;
            return false;
        }
        token += c;
    }
    for (const std::vector<XLOPER>& row : rows) {
        // "1,2;3" gives rows of 2 and 1 and fails here.
        if (row.size() != rows[0].size()) {
            reason = "the rows of list " + text + " differ in length";
            return false;
        }
    }
    if (rows.size() > 65535 || rows[0].size() > 65535) {
        reason = "list " + text + " is too large";
        return false;
    }
    if (!separated) {
        *list = rows[0][0];  // one value, not a list
        return true;
    }
    std::vector<XLOPER> cells;
    for (const std::vector<XLOPER>& row : rows) cells.insert(cells.end(), row.begin(), row.end());
    *list = values.Array(int(rows.size()), int(rows[0].size()), std::move(cells));
    return true;
}
