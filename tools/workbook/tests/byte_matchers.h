// Test helpers: bytes from hex text, comparison that names the first differing byte,
// and a split of a BIFF stream into its records.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/workbook/biff/byte_writer.h"

// "09 08 10 00" -> bytes; spaces are ignored.
inline Bytes Hex(const std::string& text) {
    Bytes out;
    std::string digits;
    for (char c : text) {
        if (c != ' ' && c != '\n') digits += c;
    }
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    }
    return out;
}

inline ::testing::AssertionResult SameBytes(const Bytes& actual, const Bytes& expected) {
    const size_t n = std::min(actual.size(), expected.size());
    for (size_t i = 0; i < n; ++i) {
        if (actual[i] != expected[i]) {
            char message[96];
            std::snprintf(message, sizeof message, "byte %zu is 0x%02X, expected 0x%02X", i, actual[i], expected[i]);
            return ::testing::AssertionFailure() << message;
        }
    }
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << actual.size() << " bytes, expected " << expected.size();
    }
    return ::testing::AssertionSuccess();
}

struct BiffRecord {
    uint16_t type;
    Bytes body;
};

inline uint32_t ReadU16(const Bytes& b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}

inline uint32_t ReadU32(const Bytes& b, size_t at) {
    return ReadU16(b, at) | (ReadU16(b, at + 2) << 16);
}

inline std::vector<BiffRecord> SplitRecords(const Bytes& stream) {
    std::vector<BiffRecord> records;
    size_t at = 0;
    while (at + 4 <= stream.size()) {
        const uint32_t type = ReadU16(stream, at), length = ReadU16(stream, at + 2);
        records.push_back(BiffRecord{static_cast<uint16_t>(type),
                                     Bytes(stream.begin() + at + 4, stream.begin() + at + 4 + length)});
        at += 4 + length;
    }
    return records;
}
