// The standard 16-colour Windows palette and the mapping of drawn pixels onto it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PaletteColor {
    uint8_t red, green, blue;
};

constexpr int PaletteSize = 16;

// Indices into BannerPalette, in the order the banner's colour table stores them.
enum BannerColor : uint8_t {
    Black, DarkRed, DarkGreen, Olive, Navy, Purple, Teal, Silver,
    Grey, Red, Lime, Yellow, Blue, Magenta, Cyan, White,
};

// Black, dark red, dark green, olive, navy, purple, teal, silver, grey, red, lime,
// yellow, blue, magenta, cyan, white.
extern const PaletteColor BannerPalette[PaletteSize];

// The icon's table: the banner's with grey and silver trading places.
extern const PaletteColor IconPalette[PaletteSize];

// A picture as palette indices, rows from the top, one byte a pixel.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The palette entry nearest to the colour by squared distance in RGB; the lower index
// wins a tie, so the result does not depend on anything but the table.
uint8_t NearestColorIndex(const PaletteColor* palette, uint8_t red, uint8_t green, uint8_t blue);

// Maps an opaque image of 32-bit pixels 0xAARRGGBB (cairo's ARGB32 in native byte
// order), stride bytes a row, onto the palette.
IndexedImage QuantizeToPalette(const uint8_t* data, int width, int height, int stride,
                               const PaletteColor* palette);
