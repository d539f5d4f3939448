// The banner and the icon as drawn, encoded and read back by ImageMagick, a reader that
// shares nothing with the encoders.
#include <gtest/gtest.h>

#include <string>

#include "command_output.h"
#include "tools/refpaper/drawing/banner.h"
#include "tools/refpaper/drawing/fonts.h"
#include "tools/refpaper/drawing/icon.h"
#include "tools/refpaper/images/dib_writer.h"
#include "tools/refpaper/images/ico_writer.h"

namespace {

std::string WriteTemporary(const std::string& name, const Bytes& bytes) {
    const std::string path = testing::TempDir() + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr) << path;
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

// ImageMagick's reading of the file must give, pixel for pixel, the palette colour of
// each index.
void ExpectDecodedAs(const std::string& path, const IndexedImage& image, const PaletteColor* palette) {
    int status = 0;
    const std::string rgb = CommandOutput("convert " + Quote(path) + " -depth 8 rgb:-", &status);
    ASSERT_EQ(status, 0) << "convert failed on " << path;
    ASSERT_EQ(rgb.size(), 3u * image.width * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const PaletteColor& want = palette[image.At(x, y)];
            const unsigned char* got = reinterpret_cast<const unsigned char*>(rgb.data()) + 3 * (y * image.width + x);
            ASSERT_TRUE(got[0] == want.red && got[1] == want.green && got[2] == want.blue)
                << "first difference at pixel (" << x << ", " << y << "): read " << int(got[0]) << ","
                << int(got[1]) << "," << int(got[2]) << ", drawn index " << int(image.At(x, y));
        }
    }
}

void ExpectCornersOf(const IndexedImage& image, uint8_t color) {
    for (int x : {0, image.width - 1}) {
        for (int y : {0, image.height - 1}) EXPECT_EQ(image.At(x, y), color) << "corner (" << x << ", " << y << ")";
    }
}

// How many pixels of the colour lie in the rectangle [x0, x1) x [y0, y1).
int Count(const IndexedImage& image, int x0, int y0, int x1, int y1, uint8_t color) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) count += image.At(x, y) == color;
    }
    return count;
}

class Rendering : public testing::Test {
protected:
    static void SetUpTestSuite() { fonts = CreateFixedFontMap(); }
    static void TearDownTestSuite() { ReleaseFixedFontMap(fonts); }
    static PangoFontMap* fonts;
};
PangoFontMap* Rendering::fonts = nullptr;

TEST_F(Rendering, BannerReadsBackPixelForPixel) {
    ASSERT_NE(fonts, nullptr);
    const IndexedImage banner = RenderBanner(fonts);
    ASSERT_EQ(banner.width, 480);
    ASSERT_EQ(banner.height, 132);
    const std::string path = WriteTemporary("banner.bmp", EncodeBmpFile(banner, BannerPalette, 2834));
    ExpectDecodedAs(path, banner, BannerPalette);
}

TEST_F(Rendering, BannerLayout) {
    ASSERT_NE(fonts, nullptr);
    const IndexedImage banner = RenderBanner(fonts);
    ExpectCornersOf(banner, White);
    // The emblem at the left: navy ring, red flame, yellow core; no text colour.
    EXPECT_GT(Count(banner, 0, 0, 132, 132, Navy), 1000);
    EXPECT_GT(Count(banner, 0, 0, 132, 132, Red), 1000);
    EXPECT_GT(Count(banner, 0, 0, 132, 132, Yellow), 200);
    EXPECT_EQ(Count(banner, 0, 0, 132, 132, Blue), 0);
    // Three lines of large blue letters in the middle, from top to bottom.
    for (int line = 0; line < 3; ++line) {
        EXPECT_GT(Count(banner, 136, 8 + 36 * line, 380, 40 + 36 * line, Blue), 500) << "text line " << line;
    }
    // A small credit in the bottom right corner.
    EXPECT_GT(Count(banner, 380, 95, 480, 132, Navy), 50);
    EXPECT_EQ(Count(banner, 380, 0, 480, 90, Navy), 0);
}

TEST_F(Rendering, IconReadsBackPixelForPixel) {
    const IndexedImage icon = RenderIcon();
    ASSERT_EQ(icon.width, 32);
    ASSERT_EQ(icon.height, 32);
    const std::string path = WriteTemporary("icon.ico", EncodeIcoFile(icon, IconPalette));
    ExpectDecodedAs(path, icon, IconPalette);
}

TEST_F(Rendering, IconIsTheEmblemOnSilver) {
    const IndexedImage icon = RenderIcon();
    constexpr uint8_t IconSilver = 8;
    ExpectCornersOf(icon, IconSilver);
    EXPECT_GT(Count(icon, 0, 0, 32, 32, Navy), 60);
    EXPECT_GT(Count(icon, 0, 0, 32, 32, Red), 60);
    EXPECT_GT(Count(icon, 0, 0, 32, 32, Yellow), 10);
    EXPECT_EQ(icon.At(16, 24), Yellow) << "the flame's core, low in the middle";
}

}  // namespace
