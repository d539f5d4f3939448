#include "tools/workbook/biff/compound_file.h"

namespace {

constexpr uint32_t FreeSector = 0xFFFFFFFF;
constexpr uint32_t EndOfChain = 0xFFFFFFFE;
constexpr uint32_t FatSector = 0xFFFFFFFD;
constexpr uint32_t NoStream = 0xFFFFFFFF;
constexpr uint32_t EntriesPerFatSector = CompoundSectorSize / 4;
constexpr uint32_t HeaderDifatEntries = 109;
constexpr uint32_t DirectoryEntrySize = 128;

enum ObjectType : uint8_t { TypeUnallocated = 0, TypeStream = 2, TypeRoot = 5 };
enum Colour : uint8_t { Black = 1 };

uint32_t SectorsFor(size_t bytes) {
    return static_cast<uint32_t>((bytes + CompoundSectorSize - 1) / CompoundSectorSize);
}

void PutDirectoryEntry(Bytes& out, const std::string& name, ObjectType type, uint32_t child, uint32_t start,
                       uint32_t size) {
    for (char c : name) PutU16(out, static_cast<uint8_t>(c));
    PutZeros(out, 64 - 2 * name.size());
    PutU16(out, name.empty() ? 0 : static_cast<uint32_t>(2 * (name.size() + 1)));  // with the terminator
    PutU8(out, type);
    PutU8(out, type == TypeUnallocated ? 0 : Black);
    PutU32(out, NoStream);  // left sibling
    PutU32(out, NoStream);  // right sibling
    PutU32(out, child);
    PutZeros(out, 16);      // class id
    PutU32(out, 0);         // state bits
    PutZeros(out, 16);      // creation and modification times
    PutU32(out, start);
    PutU32(out, size);
    PutU32(out, 0);         // high half of the size, zero in version 3
}

void PutHeader(Bytes& out, uint32_t fatSectors, uint32_t firstFat, uint32_t directorySector) {
    static const uint8_t signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (uint8_t b : signature) PutU8(out, b);
    PutZeros(out, 16);        // class id
    PutU16(out, 0x003E);      // minor version
    PutU16(out, 0x0003);      // major version: 512-byte sectors
    PutU16(out, 0xFFFE);      // byte order: little-endian
    PutU16(out, 9);           // sector shift: 2^9 = 512
    PutU16(out, 6);           // mini sector shift: 2^6 = 64
    PutZeros(out, 6);
    PutU32(out, 0);           // directory sectors: always 0 in version 3
    PutU32(out, fatSectors);
    PutU32(out, directorySector);
    PutU32(out, 0);           // transaction signature
    PutU32(out, CompoundMiniStreamCutoff);
    PutU32(out, EndOfChain);  // first mini FAT sector: none
    PutU32(out, 0);           // mini FAT sectors
    PutU32(out, EndOfChain);  // first DIFAT sector: none
    PutU32(out, 0);           // DIFAT sectors
    for (uint32_t i = 0; i < HeaderDifatEntries; ++i) {
        PutU32(out, i < fatSectors ? firstFat + i : FreeSector);
    }
}

}  // namespace

bool BuildCompoundFile(const std::string& streamName, const Bytes& stream, Bytes* file, std::string* error) {
    if (streamName.empty() || streamName.size() > 31) {
        *error = "stream name must have 1 to 31 characters";
        return false;
    }
    Bytes padded = stream;
    if (padded.size() < CompoundMiniStreamCutoff) padded.resize(CompoundMiniStreamCutoff, 0);

    const uint32_t streamSectors = SectorsFor(padded.size());
    const uint32_t directorySectors = 1;  // root and stream entries fit in one sector
    uint32_t fatSectors = 1;
    while (fatSectors * EntriesPerFatSector < streamSectors + directorySectors + fatSectors) ++fatSectors;
    if (fatSectors > HeaderDifatEntries) {
        *error = "stream of " + std::to_string(stream.size()) + " bytes needs more FAT sectors than the header lists";
        return false;
    }
    const uint32_t directoryStart = streamSectors;
    const uint32_t fatStart = directoryStart + directorySectors;

    Bytes& out = *file;
    out.clear();
    PutHeader(out, fatSectors, fatStart, directoryStart);

    PutBytes(out, padded);
    PutZeros(out, streamSectors * CompoundSectorSize - padded.size());

    PutDirectoryEntry(out, "Root Entry", TypeRoot, 1, EndOfChain, 0);
    PutDirectoryEntry(out, streamName, TypeStream, NoStream, 0, static_cast<uint32_t>(padded.size()));
    for (uint32_t i = 2; i < CompoundSectorSize / DirectoryEntrySize; ++i) {
        PutDirectoryEntry(out, "", TypeUnallocated, NoStream, 0, 0);
    }

    for (uint32_t sector = 0; sector < fatSectors * EntriesPerFatSector; ++sector) {
        uint32_t entry = FreeSector;
        if (sector < streamSectors) {
            entry = sector + 1 == streamSectors ? EndOfChain : sector + 1;
        } else if (sector < fatStart) {
            entry = EndOfChain;  // the one directory sector
        } else if (sector < fatStart + fatSectors) {
            entry = FatSector;
        }
        PutU32(out, entry);
    }
    return true;
}
