// Device-independent bitmaps of 4 bits a pixel: the banner as a .bmp file, and the
// parts that an icon image shares with it.
#pragma once

#include <cstdint>

#include "little_endian.h"
#include "palette.h"

constexpr uint32_t InfoHeaderSize = 40;      // BITMAPINFOHEADER
constexpr uint32_t FileHeaderSize = 14;      // BITMAPFILEHEADER
constexpr uint32_t ColorTableSize = 4 * PaletteSize;

// The fields of a BITMAPINFOHEADER that vary; planes is 1, bits per pixel 4 and
// compression BI_RGB (0) in every bitmap written here.
struct InfoHeaderFields {
    int32_t width;
    int32_t height;  // positive: rows bottom-up; an icon gives twice the image's height
    uint32_t imageSize;
    int32_t pixelsPerMetre;
    uint32_t colorsUsed;
    uint32_t colorsImportant;
};

// Bytes of one pixel row at 4 bits a pixel, padded to a multiple of 4.
uint32_t RowBytes4(int width);

void AppendInfoHeader(Bytes& out, const InfoHeaderFields& fields);

// Blue, green, red and a zero byte per entry.
void AppendColorTable(Bytes& out, const PaletteColor* palette);

// The rows from the bottom up, two pixels a byte with the left one in the high nibble.
void AppendPixelRows4(Bytes& out, const IndexedImage& image);

// Header, colour table and pixels: what a BITMAP resource holds.
Bytes EncodePackedDib4(const IndexedImage& image, const PaletteColor* palette,
                       int32_t pixelsPerMetre);

// The packed DIB behind a BITMAPFILEHEADER: a .bmp file.
Bytes EncodeBmpFile(const IndexedImage& image, const PaletteColor* palette,
                    int32_t pixelsPerMetre);
