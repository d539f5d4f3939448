#include "paper.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <cstdio>

#include "addin/shared/function_table.h"
#include "chapters.h"

namespace {

// Fixed, so that every build of the same sources gives the same bytes.
constexpr const char* PaperDate = "2016-04-29T11:37:07Z";

cairo_status_t Discard(void*, const unsigned char*, unsigned int) {
    return CAIRO_STATUS_SUCCESS;
}

void SetMetadata(cairo_surface_t* surface) {
    const std::string title = std::string(AddinTitle) + " \u2014 Reference paper";
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, "Kelvaran Properties");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT,
                                   "Installation, worksheet functions, formulas, elements and species catalogue");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "kelvaran_refpaper");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, PaperDate);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, PaperDate);
}

// Draws the whole paper on the surface; returns the headings met, with their pages.
Paper DrawPaper(cairo_surface_t* surface, PangoFontMap* fonts, const Paper& previousPass) {
    Paper paper;
    paper.surface = surface;
    paper.cr = cairo_create(surface);
    paper.pango = CreatePaperContext(paper.cr, fonts);
    paper.knownHeadings = previousPass.headings;
    paper.knownPageCount = previousPass.page - 1;

    TitlePage(paper);
    ContentsPage(paper);
    InstallChapter(paper);
    FunctionsChapter(paper);
    FormulasChapter(paper);
    ElementsChapter(paper);
    PlotsChapter(paper);
    CatalogueChapter(paper);
    FinishPage(paper);

    g_object_unref(paper.pango);
    paper.pango = nullptr;
    cairo_destroy(paper.cr);
    paper.cr = nullptr;
    return paper;
}

}  // namespace

bool WritePaper(const std::string& path, PangoFontMap* fonts) {
    // The first pass finds the page of every heading and the number of pages, which the
    // contents and the page footers of the second pass print.
    cairo_surface_t* scratch = cairo_pdf_surface_create_for_stream(Discard, nullptr, PageWidth, PageHeight);
    Paper firstPass;
    firstPass.page = 1;
    const Paper found = DrawPaper(scratch, fonts, firstPass);
    cairo_surface_destroy(scratch);

    const std::string partial = path + ".partial";
    cairo_surface_t* surface = cairo_pdf_surface_create(partial.c_str(), PageWidth, PageHeight);
    SetMetadata(surface);
    DrawPaper(surface, fonts, found);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "can't write %s: %s\n", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}
