// Writes the reference paper, the installer's banner and its icon into one folder:
//   kelvaran_refpaper <folder>
#include <cstdio>
#include <string>

#include "drawing/banner.h"
#include "drawing/fonts.h"
#include "drawing/icon.h"
#include "images/dib_writer.h"
#include "images/ico_writer.h"
#include "paper/paper.h"

namespace {

// Writes beside the target and renames, so that a failed run never leaves a file that
// looks complete to the build.
bool WriteBytes(const std::string& path, const Bytes& bytes) {
    const std::string partial = path + ".partial";
    FILE* file = std::fopen(partial.c_str(), "wb");
    bool ok = file != nullptr;
    if (ok) {
        ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        ok = std::fclose(file) == 0 && ok;
    }
    ok = ok && std::rename(partial.c_str(), path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "can't write %s\n", path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    PangoFontMap* fonts = CreateFixedFontMap();
    if (!fonts) return 1;
    const bool ok =
        WriteBytes(folder + "kelvaran_banner.bmp",
                   EncodeBmpFile(RenderBanner(fonts), BannerPalette, BannerPixelsPerMetre)) &&
        WriteBytes(folder + "kelvaran.ico", EncodeIcoFile(RenderIcon(), IconPalette)) &&
        WritePaper(folder + "Kelvaran_Refpaper.pdf", fonts);
    ReleaseFixedFontMap(fonts);
    return ok ? 0 : 1;
}
