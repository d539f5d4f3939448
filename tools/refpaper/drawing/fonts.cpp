#include "fonts.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// From the Debian packages fonts-dejavu-core and fonts-dejavu-extra.
const char FontFolder[] = "/usr/share/fonts/truetype/dejavu/";
const char* const FontFiles[] = {
    "DejaVuSans.ttf",
    "DejaVuSans-Bold.ttf",
    "DejaVuSans-Oblique.ttf",
    "DejaVuSansCondensed.ttf",
    "DejaVuSansCondensed-Bold.ttf",
    "DejaVuSansCondensed-Oblique.ttf",
    "DejaVuSerif.ttf",
    "DejaVuSerif-Bold.ttf",
    "DejaVuSerif-Italic.ttf",
    "DejaVuSansMono.ttf",
    "DejaVuSansMono-Bold.ttf",
};

}  // namespace

PangoFontMap* CreateFixedFontMap() {
    // A configuration of its own, without the system's font folders and rules.
    FcConfig* config = FcConfigCreate();
    for (const char* file : FontFiles) {
        const std::string path = std::string(FontFolder) + file;
        if (access(path.c_str(), R_OK) != 0 ||
            !FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) {
            std::fprintf(stderr, "font %s is missing (packages fonts-dejavu-core, fonts-dejavu-extra)\n",
                         path.c_str());
            FcConfigDestroy(config);
            return nullptr;
        }
    }
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    FcConfigDestroy(config);  // the map holds its own reference
    return map;
}

void ReleaseFixedFontMap(PangoFontMap* map) {
    if (map) {
        pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(map));
        // The map's finalizer keeps its reference to the configuration; taking the
        // configuration away first hands it back.
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), nullptr);
        g_object_unref(map);
    }
    cairo_debug_reset_static_data();
    FcFini();
}
