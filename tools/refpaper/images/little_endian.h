// Little-endian fields appended to a byte buffer, as the Windows bitmap and icon headers
// store them.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline void PutU8(Bytes& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
}

inline void PutU16(Bytes& out, uint32_t value) {
    PutU8(out, value);
    PutU8(out, value >> 8);
}

inline void PutU32(Bytes& out, uint32_t value) {
    PutU16(out, value);
    PutU16(out, value >> 16);
}
