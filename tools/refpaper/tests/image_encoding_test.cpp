// The bitmap and icon encoders on small pictures whose every byte is known.
#include <gtest/gtest.h>

#include "tools/refpaper/images/dib_writer.h"
#include "tools/refpaper/images/ico_writer.h"

namespace {

uint32_t U32(const Bytes& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

uint32_t U16(const Bytes& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

IndexedImage Picture(int width, int height, std::vector<uint8_t> pixels) {
    IndexedImage image;
    image.width = width;
    image.height = height;
    image.pixels = std::move(pixels);
    return image;
}

// Compares whole buffers and names the first byte that differs.
void ExpectSameBytes(const Bytes& expected, const Bytes& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(expected[i], actual[i]) << "first difference at byte " << i;
    }
}

TEST(DibWriter, OddWidthRowsAreBottomUpHighNibbleFirstAndPadded) {
    // 3 x 2: top row black, red, white; bottom row blue, lime, yellow.
    const IndexedImage image = Picture(3, 2, {Black, Red, White, Blue, Lime, Yellow});
    const Bytes dib = EncodePackedDib4(image, BannerPalette, 2834);
    Bytes expected;
    for (uint32_t field : {40u, 3u, 2u}) PutU32(expected, field);
    PutU16(expected, 1);
    PutU16(expected, 4);
    for (uint32_t field : {0u, 8u, 2834u, 2834u, 16u, 16u}) PutU32(expected, field);
    for (const PaletteColor& c : BannerPalette) {
        for (uint32_t byte : {uint32_t{c.blue}, uint32_t{c.green}, uint32_t{c.red}, 0u}) PutU8(expected, byte);
    }
    for (uint32_t byte : {0xCAu, 0xB0u, 0u, 0u}) PutU8(expected, byte);  // bottom row first
    for (uint32_t byte : {0x09u, 0xF0u, 0u, 0u}) PutU8(expected, byte);
    ExpectSameBytes(expected, dib);
}

TEST(DibWriter, BmpFileHeaderPointsAtThePixels) {
    const IndexedImage image = Picture(8, 1, std::vector<uint8_t>(8, Teal));
    const Bytes dib = EncodePackedDib4(image, BannerPalette, 2834);
    const Bytes file = EncodeBmpFile(image, BannerPalette, 2834);
    ASSERT_EQ(file.size(), 14 + dib.size());
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(U32(file, 2), file.size());
    EXPECT_EQ(U32(file, 6), 0u);
    EXPECT_EQ(U32(file, 10), 14u + 40u + 64u);
    ExpectSameBytes(dib, Bytes(file.begin() + 14, file.end()));
    EXPECT_EQ(file[U32(file, 10)], Teal << 4 | Teal);
}

TEST(IcoWriter, OneImageWithDoubleHeightAndAnOpaqueMask) {
    // 32 x 32, every row black on the left half and white on the right, with one red
    // pixel at the top left to show the row order.
    std::vector<uint8_t> pixels(32 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) pixels[y * 32 + x] = x < 16 ? Black : White;
    }
    pixels[0] = Red;
    const Bytes ico = EncodeIcoFile(Picture(32, 32, pixels), IconPalette);
    ASSERT_EQ(ico.size(), 22u + 744u);
    const uint32_t directory[] = {0, 1, 1};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(U16(ico, 2 * i), directory[i]) << "directory word " << i;
    EXPECT_EQ(ico[6], 32);
    EXPECT_EQ(ico[7], 32);
    EXPECT_EQ(ico[8], 16);
    EXPECT_EQ(ico[9], 0);
    EXPECT_EQ(U16(ico, 10), 1u);
    EXPECT_EQ(U16(ico, 12), 4u);
    EXPECT_EQ(U32(ico, 14), 744u);
    EXPECT_EQ(U32(ico, 18), 22u);

    const Bytes image(ico.begin() + 22, ico.end());
    EXPECT_EQ(image, EncodeIconImage4(Picture(32, 32, pixels), IconPalette));
    EXPECT_EQ(U32(image, 8), 64u) << "height counts colour image and mask";
    EXPECT_EQ(U32(image, 20), 640u) << "image size: 512 bytes of colour, 128 of mask";
    EXPECT_EQ(image[40 + 4 * 7], 128) << "entry 7 of the icon's table is grey";
    EXPECT_EQ(image[40 + 4 * 8], 192) << "entry 8 of the icon's table is silver";
    const size_t pixelsAt = 40 + 64;
    EXPECT_EQ(image[pixelsAt], 0x00) << "bottom row comes first";
    EXPECT_EQ(image[pixelsAt + 8], 0xFF);
    EXPECT_EQ(image[pixelsAt + 31 * 16], Red << 4) << "top row comes last";
    for (size_t i = pixelsAt + 512; i < image.size(); ++i) ASSERT_EQ(image[i], 0) << "mask byte " << i;
}

TEST(Palette, NearestColourIndex) {
    for (int i = 0; i < PaletteSize; ++i) {
        const PaletteColor& c = BannerPalette[i];
        EXPECT_EQ(NearestColorIndex(BannerPalette, c.red, c.green, c.blue), i) << "banner colour " << i;
        const PaletteColor& d = IconPalette[i];
        EXPECT_EQ(NearestColorIndex(IconPalette, d.red, d.green, d.blue), i) << "icon colour " << i;
    }
    struct Case {
        uint8_t red, green, blue, banner, icon;
    };
    const Case cases[] = {
        {200, 200, 200, Silver, 8},  // silver trades places in the icon's table
        {120, 130, 125, Grey, 7},
        {250, 10, 5, Red, Red},
        {20, 20, 150, Navy, Navy},
        {64, 64, 64, Black, Black},  // halfway between black and grey: the lower index
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestColorIndex(BannerPalette, c.red, c.green, c.blue), c.banner)
            << int(c.red) << "," << int(c.green) << "," << int(c.blue);
        EXPECT_EQ(NearestColorIndex(IconPalette, c.red, c.green, c.blue), c.icon)
            << int(c.red) << "," << int(c.green) << "," << int(c.blue);
    }
}

TEST(Palette, QuantizeReadsCairoPixelOrder) {
    // Two pixels in cairo's native 0xAARRGGBB words, a padded stride of 12 bytes.
    const uint32_t rows[2][3] = {{0xFFFF0000u, 0xFF0000FFu, 0}, {0xFFFFFF00u, 0xFF000080u, 0}};
    const IndexedImage image =
        QuantizeToPalette(reinterpret_cast<const uint8_t*>(rows), 2, 2, 12, BannerPalette);
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{Red, Blue, Yellow, Navy}));
}

}  // namespace
