/*
 * Defines the two 16-entry colour tables and maps drawn pixels onto them. QuantizeToPalette takes
 * each 32-bit pixel in native order and splits off red, green and blue. NearestColorIndex then
 * picks the entry with the smallest squared RGB distance. The tables differ only in entries 7 and
 * 8.
 */
#include "palette.h"

#include <cstring>

const PaletteColor BannerPalette[PaletteSize] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

const PaletteColor IconPalette[PaletteSize] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
    {192, 192, 192}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

uint8_t NearestColorIndex(const PaletteColor* palette, uint8_t red, uint8_t green, uint8_t blue) {
    uint8_t best = 0;
    // The largest possible distance, 3 × 255² = 195075, is far below 1 << 30, so entry 0 is always
    // taken first.
    int bestDistance = 1 << 30;
    for (int i = 0; i < PaletteSize; ++i) {
        const int dr = red - palette[i].red;
        const int dg = green - palette[i].green;
        const int db = blue - palette[i].blue;
        const int distance = dr * dr + dg * dg + db * db;
        // Strict < keeps the lower index on a tie; a colour that is in the table gives distance 0
        // and its own index.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<uint8_t>(i);
        }
    }
    return best;
}

IndexedImage QuantizeToPalette(const uint8_t* data, int width, int height, int stride,
                               const PaletteColor* palette) {
    IndexedImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t argb;
            // The row offset uses stride, which may exceed 4 × width. memcpy reads the pixel
            // without relying on the pointer's alignment.
            std::memcpy(&argb, data + static_cast<size_t>(y) * stride + 4 * static_cast<size_t>(x), 4);
            image.pixels[static_cast<size_t>(y) * width + x] = NearestColorIndex(
                palette, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
        }
    }
    return image;
}
