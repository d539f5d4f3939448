#include "ico_writer.h"

#include "dib_writer.h"

uint32_t MaskRowBytes(int width) {
    return (static_cast<uint32_t>(width) + 31) / 32 * 4;
}

Bytes EncodeIconImage4(const IndexedImage& image, const PaletteColor* palette) {
    const uint32_t colorBytes = RowBytes4(image.width) * static_cast<uint32_t>(image.height);
    const uint32_t maskBytes = MaskRowBytes(image.width) * static_cast<uint32_t>(image.height);
    Bytes out;
    out.reserve(InfoHeaderSize + ColorTableSize + colorBytes + maskBytes);
    // Colour image and mask are stacked, so the header counts twice the height. Windows
    // reads only size, width, height, planes, bit count and image size; the rest is 0.
    AppendInfoHeader(out, {image.width, 2 * image.height, colorBytes + maskBytes, 0, 0, 0});
    AppendColorTable(out, palette);
    AppendPixelRows4(out, image);
    out.insert(out.end(), maskBytes, 0);  // every pixel opaque
    return out;
}

Bytes EncodeIcoFile(const IndexedImage& image, const PaletteColor* palette) {
    const Bytes picture = EncodeIconImage4(image, palette);
    Bytes out;
    out.reserve(IconDirectorySize + picture.size());
    PutU16(out, 0);  // reserved
    PutU16(out, 1);  // an icon, not a cursor
    PutU16(out, 1);  // one image
    PutU8(out, static_cast<uint32_t>(image.width));
    PutU8(out, static_cast<uint32_t>(image.height));
    PutU8(out, PaletteSize);
    PutU8(out, 0);   // reserved
    PutU16(out, 1);  // planes
    PutU16(out, 4);  // bits per pixel
    PutU32(out, static_cast<uint32_t>(picture.size()));
    PutU32(out, IconDirectorySize);
    out.insert(out.end(), picture.begin(), picture.end());
    return out;
}
