/*
 * Builds XLOPER values as Excel would pass them to the worksheet functions. Number, Boolean, Error
 * and Typed return plain values, while Text, Array, Name and Keep store their data in deques owned
 * by the ExcelValues object. Appending to a deque leaves its earlier elements where they are, so
 * every pointer handed out stays valid for as long as that object lives.
 */
#include "excel_values.h"

#include <cmath>

#include "counted_string.h"

XLOPER ExcelValues::Number(double number) {
    XLOPER value = Typed(xltypeNum);
    value.val.num = number;
    return value;
}

XLOPER ExcelValues::Boolean(bool truth) {
    XLOPER value = Typed(xltypeBool);
    value.val.xbool = truth ? 1 : 0;
    return value;
}

XLOPER ExcelValues::Error(uint16_t code) {
    XLOPER value = Typed(xltypeErr);
    value.val.err = code;
    return value;
}

XLOPER ExcelValues::Typed(uint16_t type) {
    XLOPER value{};
    value.xltype = type;
    return value;
}

XLOPER ExcelValues::Text(const std::string& bytes) {
    // A 300-byte text stores a length byte of 255 followed by its first 255 bytes.
    const size_t length = bytes.size() < MaxCountedLength ? bytes.size() : MaxCountedLength;
    std::string& counted = texts_.emplace_back(1, static_cast<char>(length));
    counted.append(bytes, 0, length);
    XLOPER value = Typed(xltypeStr);
    value.val.str = &counted[0];
    return value;
}

XLOPER ExcelValues::Array(int64_t rows, int64_t columns, std::vector<XLOPER> cells) {
    if (rows > UINT16_MAX || columns > UINT16_MAX) return RangeBeyondArrays(rows, columns);
    std::vector<XLOPER>& stored = arrays_.emplace_back(std::move(cells));
    XLOPER value = Typed(xltypeMulti);
    value.val.array.lparray = stored.data();
    value.val.array.rows = static_cast<uint16_t>(rows);
    value.val.array.columns = static_cast<uint16_t>(columns);
    return value;
}

XLOPER ExcelValues::RangeBeyondArrays(int64_t rows, int64_t columns) {
    XLOPER value = Typed(xltypeSRef);
    value.val.sref.count = 1;
    value.val.sref.ref.rwFirst = 0;
    // Rows are held at 65536 and columns at 256 before subtracting one, so 70000 rows give rwLast
    // 65535 and 300 columns give colLast 255.
    value.val.sref.ref.rwLast = static_cast<uint16_t>((rows < 65536 ? rows : 65536) - 1);
    value.val.sref.ref.colFirst = 0;
    value.val.sref.ref.colLast = static_cast<uint8_t>((columns < 256 ? columns : 256) - 1);
    return value;
}

const char* ExcelValues::Name(const std::string& bytes) {
    return texts_.emplace_back(bytes).c_str();
}

LPXLOPER ExcelValues::Keep(const XLOPER& value) {
    return &kept_.emplace_back(value);
}

bool ExcelInteger(double number, int16_t* integer) {
    // Accepts only -32768 up to but not including 32768, then truncates toward zero: 32767.9 gives
    // 32767 and -3.7 gives -3.
    if (!(number >= -32768 && number < 32768)) return false;  // NaN as well
    *integer = static_cast<int16_t>(std::trunc(number));
    return true;
}

std::string CountedText(const char* counted) {
    // The length byte is read unsigned, so a length of 200 stays 200.
    return std::string(counted + 1, static_cast<unsigned char>(counted[0]));
}
