// Every header field of the banner bitmap and the icon as delivered, read back here and
// by icoutils.
#include <gtest/gtest.h>

#include <cstdint>

#include "command_output.h"
#include "output_files.h"

namespace {

struct Field {
    const char* name;
    size_t offset;
    int size;  // bytes, little-endian
    uint32_t expected;
};

void ExpectFields(const std::vector<unsigned char>& file, const std::vector<Field>& fields) {
    for (const Field& field : fields) {
        ASSERT_LE(field.offset + field.size, file.size()) << field.name;
        uint32_t value = 0;
        for (int i = field.size - 1; i >= 0; --i) value = value << 8 | file[field.offset + i];
        EXPECT_EQ(value, field.expected) << field.name << " at byte " << field.offset;
    }
}

const char* const ColorNames[16] = {"black", "dark red", "dark green", "olive", "navy", "purple",
                                    "teal", "silver", "grey", "red", "lime", "yellow",
                                    "blue", "magenta", "cyan", "white"};
const uint32_t ColorValues[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                  0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                  0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Colour-table entries, blue green red zero, in the order given by the positions.
std::vector<Field> ColorTable(size_t at, const int (&order)[16]) {
    std::vector<Field> fields;
    for (int i = 0; i < 16; ++i) {
        // Read as a little-endian word, blue, green, red, 0 is 0x00RRGGBB.
        fields.push_back({ColorNames[order[i]], at + 4 * i, 4, ColorValues[order[i]]});
    }
    return fields;
}

const int BannerOrder[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
const int IconOrder[16] = {0, 1, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11, 12, 13, 14, 15};

TEST(ImageHeaders, Banner) {
    const std::vector<unsigned char> file = ReadFileBytes(OutputFile("kelvaran_banner.bmp"));
    ASSERT_EQ(file.size(), 14u + 31784u) << "file header and the packed DIB of the BITMAP resource";
    ExpectFields(file, {
        {"file type 'BM'", 0, 2, 0x4D42},
        {"file size", 2, 4, 31798},
        {"reserved 1", 6, 2, 0},
        {"reserved 2", 8, 2, 0},
        {"offset of the pixels", 10, 4, 118},
        {"header size", 14, 4, 40},
        {"width", 18, 4, 480},
        {"height", 22, 4, 132},
        {"planes", 26, 2, 1},
        {"bits per pixel", 28, 2, 4},
        {"compression", 30, 4, 0},
        {"image size", 34, 4, 31680},
        {"horizontal pixels per metre", 38, 4, 2834},
        {"vertical pixels per metre", 42, 4, 2834},
        {"colours used", 46, 4, 16},
        {"colours important", 50, 4, 16},
    });
    ExpectFields(file, ColorTable(54, BannerOrder));
}

TEST(ImageHeaders, Icon) {
    const std::vector<unsigned char> file = ReadFileBytes(OutputFile("kelvaran.ico"));
    ASSERT_EQ(file.size(), 6u + 16u + 744u) << "directory, one entry, the RT_ICON image";
    ExpectFields(file, {
        {"reserved", 0, 2, 0},
        {"type icon", 2, 2, 1},
        {"image count", 4, 2, 1},
        {"entry width", 6, 1, 32},
        {"entry height", 7, 1, 32},
        {"entry colour count", 8, 1, 16},
        {"entry reserved", 9, 1, 0},
        {"entry planes", 10, 2, 1},
        {"entry bits per pixel", 12, 2, 4},
        {"entry bytes in resource", 14, 4, 744},
        {"entry image offset", 18, 4, 22},
        {"header size", 22, 4, 40},
        {"width", 26, 4, 32},
        {"height, colour image and mask", 30, 4, 64},
        {"planes", 34, 2, 1},
        {"bits per pixel", 36, 2, 4},
        {"compression", 38, 4, 0},
        {"image size", 42, 4, 512 + 128},
        {"horizontal pixels per metre", 46, 4, 0},
        {"vertical pixels per metre", 50, 4, 0},
        {"colours used", 54, 4, 0},
        {"colours important", 58, 4, 0},
    });
    ExpectFields(file, ColorTable(62, IconOrder));
    const size_t mask = 22 + 40 + 64 + 512;
    for (size_t i = mask; i < file.size(); ++i) ASSERT_EQ(file[i], 0) << "mask byte " << i - mask;
}

TEST(ImageHeaders, IcotoolSeesOne32By32SixteenColourImage) {
    int status = 0;
    const std::string listing = CommandOutput("icotool -l " + Quote(OutputFile("kelvaran.ico")), &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(listing, "--icon --index=1 --width=32 --height=32 --bit-depth=4 --palette-size=16\n");
}

TEST(ImageHeaders, ImageMagickIdentifiesBoth) {
    const std::string identified = CommandOutput("identify -format '%m %wx%h %z-bit\\n' " +
                                                 Quote(OutputFile("kelvaran_banner.bmp")) + " " +
                                                 Quote(OutputFile("kelvaran.ico")));
    EXPECT_EQ(identified, "BMP3 480x132 4-bit\nICO 32x32 4-bit\n");
}

}  // namespace
