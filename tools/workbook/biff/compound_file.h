// The OLE2 compound file (version 3, 512-byte sectors) that carries one stream in its
// root storage, as an Excel 97-2003 workbook carries its "Workbook" stream.
//
// Layout: header, the stream's sectors, the directory sector, the FAT sectors. A stream
// shorter than the mini-stream cutoff (4096 bytes) is padded with zero bytes so that it
// never needs the mini stream; a workbook's readers stop at its last EOF record. All
// timestamps and class ids are zero, so the same stream gives the same file.
#pragma once

#include <string>

#include "tools/workbook/biff/byte_writer.h"

constexpr uint32_t CompoundSectorSize = 512;
constexpr uint32_t CompoundMiniStreamCutoff = 4096;

// streamName is ASCII, at most 31 characters. False, with the reason in *error, when the
// stream is too large for a header without extra DIFAT sectors (about 6.8 MB).
bool BuildCompoundFile(const std::string& streamName, const Bytes& stream, Bytes* file, std::string* error);
