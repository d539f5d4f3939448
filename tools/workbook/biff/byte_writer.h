// Little-endian byte output, the only byte order of the compound file and of BIFF8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

void PutU8(Bytes& out, uint32_t value);
void PutU16(Bytes& out, uint32_t value);
void PutU32(Bytes& out, uint32_t value);
void PutF64(Bytes& out, double value);
void PutBytes(Bytes& out, const Bytes& bytes);
void PutZeros(Bytes& out, size_t count);

// Overwrite a field written earlier, once the value it waited for is known.
void PatchU16(Bytes& out, size_t at, uint32_t value);
void PatchU32(Bytes& out, size_t at, uint32_t value);
