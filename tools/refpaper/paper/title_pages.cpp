#include <cairo.h>

#include <cstdio>

#include "addin/shared/function_table.h"
#include "chapters.h"
#include "species_counts.h"
#include "text_format.h"
#include "tools/refpaper/drawing/emblem.h"

namespace {

void Centred(Paper& paper, const char* font, const std::string& markup, double spaceAfter) {
    PangoLayout* layout = MarkupLayout(paper, font, markup, ContentWidth, PANGO_ALIGN_CENTER);
    ShowLayoutAt(paper, layout, MarginLeft, paper.y);
    paper.y += LayoutHeight(layout) + spaceAfter;
    g_object_unref(layout);
}

}  // namespace

void TitlePage(Paper& paper) {
    paper.plainPage = true;
    DrawEmblem(paper.cr, PageWidth / 2, 190, 72);
    paper.y = 300;
    SetRgb(paper.cr, 0, 0, 255);
    Centred(paper, "DejaVu Sans Bold 34", "Kelvaran Properties", 4);
    Centred(paper, "DejaVu Sans Bold 22", "Excel Add-In", 30);
    SetRgb(paper.cr, 0, 0, 0);
    Centred(paper, "DejaVu Sans 16", "Reference paper", 6);
    Centred(paper, "DejaVu Sans 11", Escaped(AddinTitle), 40);

    const SpeciesCounts counts = CountSpecies();
    char text[512];
    std::snprintf(text, sizeof text,
                  "Thermochemical properties of %d pure substances (%d gases and %d condensed phases) "
                  "and of ideal mixtures, from %s K to %s K, as %s worksheet functions of "
                  "Microsoft Excel.",
                  counts.substances, counts.gases, counts.condensed,
                  ShortestNumber(counts.lowest).c_str(), ShortestNumber(counts.highest).c_str(),
                  CountInWords(FunctionCount).c_str());
    Centred(paper, "DejaVu Serif 11", text, 14);
    Centred(paper, "DejaVu Serif 10",
            "Data: the NASA Glenn coefficients for calculating thermodynamic properties of "
            "individual species, nine-coefficient polynomial form (B. J. McBride, M. J. Zehe and "
            "S. Gordon, NASA/TP-2002-211556, 2002).",
            0);
    FinishPage(paper);
}

void ContentsPage(Paper& paper) {
    paper.section = "Contents";
    PangoLayout* title = MarkupLayout(paper, "DejaVu Sans Bold 17", "Contents", ContentWidth);
    SetRgb(paper.cr, 0, 0, 160);
    ShowLayoutAt(paper, title, MarginLeft, paper.y);
    SetRgb(paper.cr, 0, 0, 0);
    paper.y += LayoutHeight(title) + 14;
    g_object_unref(title);

    // The pages come from the previous pass; the first pass leaves this page blank, and
    // the contents always fit on one page, so no later page moves.
    for (const HeadingEntry& entry : paper.knownHeadings) {
        const bool chapter = entry.level == 1;
        const char* font = chapter ? "DejaVu Sans Bold 10" : "DejaVu Sans 9";
        const double indent = chapter ? 0 : 22;
        if (chapter) paper.y += 5;
        if (paper.y > ContentBottom - 12) break;
        cairo_tag_begin(paper.cr, CAIRO_TAG_LINK, Destination(entry.page, entry.y).c_str());
        PangoLayout* name = MarkupLayout(paper, font, Escaped(entry.title), ContentWidth - indent - 40);
        PangoLayout* page = MarkupLayout(paper, font, std::to_string(entry.page), 40, PANGO_ALIGN_RIGHT);
        ShowLayoutAt(paper, name, MarginLeft + indent, paper.y);
        ShowLayoutAt(paper, page, MarginLeft + ContentWidth - 40, paper.y);
        cairo_tag_end(paper.cr, CAIRO_TAG_LINK);
        paper.y += LayoutHeight(name) + 2;
        g_object_unref(name);
        g_object_unref(page);
    }
    FinishPage(paper);
}
