#include "list_argument.h"

#include <cmath>
#include <cstdlib>

#include "addin/xll/counted_string.h"

bool ReadNumber(const std::string& text, double& number) {
    if (text.empty() || text.find_first_of(" \t\n") != std::string::npos) return false;
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(number);
}

XLOPER ListArgument::Cell(const std::string& token, bool quoted) {
    XLOPER cell{};
    double number;
    if (!quoted && token.empty()) {
        cell.xltype = xltypeNil;
    } else if (!quoted && ReadNumber(token, number)) {
        cell.xltype = xltypeNum;
        cell.val.num = number;
    } else {
        std::string& counted = texts_.emplace_back(1, static_cast<char>(token.size()));
        counted += token;
        cell.xltype = xltypeStr;
        cell.val.str = &counted[0];
    }
    return cell;
}

bool ListArgument::Parse(const std::string& text, std::string& reason) {
    std::vector<std::vector<XLOPER>> rows(1);
    std::string token;
    bool quoted = false, separated = false;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\0';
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
            i = j;
            continue;
        }
        if (c == ',' || c == ';' || c == '\0') {
            rows.back().push_back(Cell(token, quoted));
            token.clear();
            quoted = false;
            if (c == ';') rows.emplace_back();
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
        if (row.size() != rows[0].size()) {
            reason = "the rows of list " + text + " differ in length";
            return false;
        }
    }
    if (rows.size() > 65535 || rows[0].size() > 65535) {
        reason = "list " + text + " is too large";
        return false;
    }
    for (const std::vector<XLOPER>& row : rows) cells_.insert(cells_.end(), row.begin(), row.end());
    for (const std::string& counted : texts_) {
        if (counted.size() - 1 > MaxCountedLength) {
            reason = "a text in list " + text + " is longer than 255 characters";
            return false;
        }
    }
    if (!separated) {
        value_ = cells_[0];  // one value, not a list
    } else {
        value_.xltype = xltypeMulti;
        value_.val.array.lparray = cells_.data();
        value_.val.array.rows = static_cast<uint16_t>(rows.size());
        value_.val.array.columns = static_cast<uint16_t>(rows[0].size());
    }
    return true;
}
