// An .ico file with one image of 4 bits a pixel and an all-opaque mask.
#pragma once

#include "little_endian.h"
#include "palette.h"

constexpr uint32_t IconDirectorySize = 6 + 16;  // ICONDIR with one ICONDIRENTRY

// Rows of the AND mask: 1 bit a pixel, padded to a multiple of 4 bytes.
uint32_t MaskRowBytes(int width);

// The icon image alone (header, colour table, pixels, mask): what an RT_ICON holds.
Bytes EncodeIconImage4(const IndexedImage& image, const PaletteColor* palette);

// The directory with its one entry, then the image. The image must be at most 255
// pixels each way, as the directory's byte-wide size fields require.
Bytes EncodeIcoFile(const IndexedImage& image, const PaletteColor* palette);
