#include <gtest/gtest.h>

#include <string>

#include "tools/workbook/biff/compound_file.h"
#include "tools/workbook/tests/byte_matchers.h"

namespace {

constexpr uint32_t FreeSector = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSector = 0xFFFFFFFD;

struct Layout {
    size_t streamBytes;
    uint32_t streamSectors, fatSectors;
};

Bytes Build(size_t streamBytes) {
    Bytes stream(streamBytes);
    for (size_t i = 0; i < stream.size(); ++i) stream[i] = static_cast<uint8_t>(i * 7);
    Bytes file;
    std::string error;
    EXPECT_TRUE(BuildCompoundFile("Workbook", stream, &file, &error)) << error;
    return file;
}

uint32_t FatEntry(const Bytes& file, uint32_t fatStart, uint32_t sector) {
    const uint32_t fatSector = fatStart + sector / 128;
    return ReadU32(file, 512 + fatSector * 512 + (sector % 128) * 4);
}

TEST(CompoundFile, HeaderDirectoryAndFatDescribeTheLayout) {
    // Stream sectors first, then the directory sector, then the FAT; a short stream is
    // padded to the mini-stream cutoff; 127 stream sectors need a second FAT sector.
    const Layout layouts[] = {{100, 8, 1}, {5000, 10, 1}, {127 * 512, 127, 2}};
    for (const Layout& l : layouts) {
        SCOPED_TRACE("stream of " + std::to_string(l.streamBytes) + " bytes");
        const Bytes file = Build(l.streamBytes);
        const uint32_t directory = l.streamSectors, fatStart = directory + 1;
        ASSERT_EQ(file.size(), 512u * (1 + l.streamSectors + 1 + l.fatSectors));
        EXPECT_TRUE(SameBytes(Bytes(file.begin(), file.begin() + 8), Hex("D0 CF 11 E0 A1 B1 1A E1")));
        EXPECT_EQ(ReadU16(file, 0x1A), 3u) << "major version";
        EXPECT_EQ(ReadU16(file, 0x1C), 0xFFFEu) << "byte order";
        EXPECT_EQ(ReadU16(file, 0x1E), 9u) << "sector shift";
        EXPECT_EQ(ReadU32(file, 0x2C), l.fatSectors) << "FAT sectors";
        EXPECT_EQ(ReadU32(file, 0x30), directory) << "first directory sector";
        EXPECT_EQ(ReadU32(file, 0x38), 4096u) << "mini-stream cutoff";
        EXPECT_EQ(ReadU32(file, 0x3C), EndOfChain) << "no mini FAT";
        for (uint32_t i = 0; i < 109; ++i) {
            EXPECT_EQ(ReadU32(file, 0x4C + 4 * i), i < l.fatSectors ? fatStart + i : FreeSector) << "DIFAT " << i;
        }
        for (uint32_t s = 0; s < l.fatSectors * 128; ++s) {
            uint32_t expected = FreeSector;
            if (s + 1 < l.streamSectors) expected = s + 1;
            if (s + 1 == l.streamSectors || s == directory) expected = EndOfChain;
            if (s >= fatStart && s < fatStart + l.fatSectors) expected = FatSector;
            ASSERT_EQ(FatEntry(file, fatStart, s), expected) << "FAT entry " << s;
        }
        const size_t root = 512 + directory * 512, entry = root + 128;
        EXPECT_EQ(ReadU16(file, root), uint32_t('R'));
        EXPECT_EQ(file[root + 0x42], 5) << "root storage type";
        EXPECT_EQ(ReadU32(file, root + 0x4C), 1u) << "root's child";
        EXPECT_EQ(ReadU16(file, entry + 0x40), 18u) << "name length with terminator";
        EXPECT_EQ(ReadU16(file, entry + 2), uint32_t('o'));
        EXPECT_EQ(file[entry + 0x42], 2) << "stream type";
        EXPECT_EQ(ReadU32(file, entry + 0x74), 0u) << "starting sector";
        EXPECT_EQ(ReadU32(file, entry + 0x78), std::max<size_t>(l.streamBytes, 4096)) << "stream size";
        for (size_t i = 0; i < l.streamBytes; ++i) {
            ASSERT_EQ(file[512 + i], static_cast<uint8_t>(i * 7)) << "stream byte " << i;
        }
    }
}

TEST(CompoundFile, RefusesWhatTheHeaderCannotList) {
    Bytes file;
    std::string error;
    EXPECT_FALSE(BuildCompoundFile("Workbook", Bytes(109 * 128 * 512), &file, &error));
    EXPECT_NE(error.find("FAT sectors"), std::string::npos) << error;
    EXPECT_FALSE(BuildCompoundFile(std::string(32, 'x'), Bytes(10), &file, &error));
}

}  // namespace
