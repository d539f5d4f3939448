/*
 * Appends values to a byte vector low byte first: each wider writer calls the narrower one twice,
 * so PutU32(0x12345678) appends 78 56 34 12. The Patch functions rewrite bytes already written, in
 * the same order, starting at offset at.
 */
#include "tools/workbook/biff/byte_writer.h"

#include <cstring>

void PutU8(Bytes& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
}

void PutU16(Bytes& out, uint32_t value) {
    PutU8(out, value);
    PutU8(out, value >> 8);
}

void PutU32(Bytes& out, uint32_t value) {
    PutU16(out, value);
    PutU16(out, value >> 16);
}

void PutF64(Bytes& out, double value) {
    uint64_t bits;
    // Copies the double's bit pattern into an integer, whose low 32 bits are written first.
    std::memcpy(&bits, &value, sizeof bits);
    PutU32(out, static_cast<uint32_t>(bits));
    PutU32(out, static_cast<uint32_t>(bits >> 32));
}

void PutBytes(Bytes& out, const Bytes& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void PutZeros(Bytes& out, size_t count) {
    out.insert(out.end(), count, 0);
}

void PatchU16(Bytes& out, size_t at, uint32_t value) {
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

void PatchU32(Bytes& out, size_t at, uint32_t value) {
    PatchU16(out, at, value);
    PatchU16(out, at + 2, value >> 16);
}
