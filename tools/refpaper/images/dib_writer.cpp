/*
 * Writes 4-bit bitmaps. EncodePackedDib4 appends, in this order, the info header, the 16-entry
 * colour table and the bottom-up pixel rows. EncodeBmpFile puts a 14-byte file header in front of
 * that. The icon writer calls the same append helpers in the same order, with a doubled height and
 * a mask after the rows.
 */
#include "dib_writer.h"

uint32_t RowBytes4(int width) {
    // Bits are rounded up to 32-bit words: width 480 gives 1920 bits and 240 bytes, and width 3
    // gives 12 bits and 4 bytes.
    return (static_cast<uint32_t>(width) * 4 + 31) / 32 * 4;
}

void AppendInfoHeader(Bytes& out, const InfoHeaderFields& fields) {
    PutU32(out, InfoHeaderSize);
    PutU32(out, static_cast<uint32_t>(fields.width));
    PutU32(out, static_cast<uint32_t>(fields.height));
    PutU16(out, 1);  // planes
    PutU16(out, 4);  // bits per pixel
    PutU32(out, 0);  // BI_RGB
    PutU32(out, fields.imageSize);
    PutU32(out, static_cast<uint32_t>(fields.pixelsPerMetre));
    PutU32(out, static_cast<uint32_t>(fields.pixelsPerMetre));
    PutU32(out, fields.colorsUsed);
    PutU32(out, fields.colorsImportant);
}

void AppendColorTable(Bytes& out, const PaletteColor* palette) {
    for (int i = 0; i < PaletteSize; ++i) {
        PutU8(out, palette[i].blue);
        PutU8(out, palette[i].green);
        PutU8(out, palette[i].red);
        PutU8(out, 0);
    }
}

void AppendPixelRows4(Bytes& out, const IndexedImage& image) {
    const uint32_t rowBytes = RowBytes4(image.width);
    // Rows from the bottom up to match the positive height in the header.
    for (int y = image.height - 1; y >= 0; --y) {
        uint32_t written = 0;
        for (int x = 0; x < image.width; x += 2) {
            // For an odd width the last byte's low nibble is 0.
            const uint32_t right = x + 1 < image.width ? image.At(x + 1, y) & 0x0F : 0;
            PutU8(out, (image.At(x, y) & 0x0F) << 4 | right);
            ++written;
        }
        // Pads each row to RowBytes4, so width 3 writes 2 bytes and then 2 zeros.
        for (; written < rowBytes; ++written) PutU8(out, 0);
    }
}

Bytes EncodePackedDib4(const IndexedImage& image, const PaletteColor* palette,
                       int32_t pixelsPerMetre) {
    // The banner gives 240 × 132 = 31680 bytes.
    const uint32_t imageSize = RowBytes4(image.width) * static_cast<uint32_t>(image.height);
    Bytes out;
    out.reserve(InfoHeaderSize + ColorTableSize + imageSize);
    AppendInfoHeader(out, {image.width, image.height, imageSize, pixelsPerMetre,
                           PaletteSize, PaletteSize});
    AppendColorTable(out, palette);
    AppendPixelRows4(out, image);
    return out;
}

Bytes EncodeBmpFile(const IndexedImage& image, const PaletteColor* palette,
                    int32_t pixelsPerMetre) {
    const Bytes dib = EncodePackedDib4(image, palette, pixelsPerMetre);
    Bytes out;
    out.reserve(FileHeaderSize + dib.size());
    PutU8(out, 'B');
    PutU8(out, 'M');
    PutU32(out, static_cast<uint32_t>(FileHeaderSize + dib.size()));
    PutU32(out, 0);  // two reserved words
    // 14 + 40 + 64 = 118, so the banner file is 118 + 31680 = 31798 bytes.
    PutU32(out, FileHeaderSize + InfoHeaderSize + ColorTableSize);  // offset of the pixels
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}
