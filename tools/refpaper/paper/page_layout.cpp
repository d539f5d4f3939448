/*
 * Lays out the reference paper on a Cairo PDF surface with Pango. Each block, whether a paragraph,
 * heading, note box or bullet, draws at paper.y and moves it down, and calls NeedSpace or
 * FinishPage when it would pass ContentBottom. All text goes through MarkupLayout, which swaps
 * <tt> for the paper's code family and stops Pango from breaking a line after a slash between two
 * characters. FinishPage draws the header and footer of the page just filled and then resets y and
 * the per-page state (plainPage and the range labels). Headings also add PDF outline entries and
 * record themselves in paper.headings, with Destination giving the page and position string.
 */
#include "page_layout.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <cstring>

#include "addin/shared/function_table.h"
#include "text_format.h"

namespace {

constexpr const char* HeaderFont = "DejaVu Sans 7.5";

// Runs from FinishPage once the page is full, so the section and range labels describe that page's
// content. The title and the right-hand label each get half the content width. The colour goes
// back to black at the end because later drawing expects black.
void DrawHeaderAndFooter(Paper& paper) {
    cairo_t* cr = paper.cr;
    SetRgb(cr, 90, 90, 90);
    const std::string title = Escaped(std::string(AddinTitle)) + " \u2014 Reference paper";
    std::string right = Escaped(paper.section);
    // When a range is set, the right side shows its first and last entries in bold instead of the
    // section name.
    if (!paper.rangeFirst.empty()) {
        right = "<b>" + Escaped(paper.rangeFirst) + "</b>  \u2026  <b>" + Escaped(paper.rangeLast) + "</b>";
    }
    PangoLayout* left = MarkupLayout(paper, HeaderFont, title, ContentWidth / 2);
    PangoLayout* section = MarkupLayout(paper, HeaderFont, right, ContentWidth / 2, PANGO_ALIGN_RIGHT);
    ShowLayoutAt(paper, left, MarginLeft, 40);
    ShowLayoutAt(paper, section, MarginLeft + ContentWidth / 2, 40);
    g_object_unref(left);
    g_object_unref(section);
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, MarginLeft, 52);
    cairo_line_to(cr, MarginLeft + ContentWidth, 52);
    cairo_stroke(cr);

    char number[48];
    // The page number is printed alone until knownPageCount is set; then page 3 of 12 reads "3 /
    // 12".
    if (paper.knownPageCount > 0) {
        std::snprintf(number, sizeof number, "%d / %d", paper.page, paper.knownPageCount);
    } else {
        std::snprintf(number, sizeof number, "%d", paper.page);
    }
    PangoLayout* footer = MarkupLayout(paper, HeaderFont, number, ContentWidth, PANGO_ALIGN_CENTER);
    ShowLayoutAt(paper, footer, MarginLeft, 808);
    g_object_unref(footer);
    SetRgb(cr, 0, 0, 0);
}

// Pango's own <tt> asks for a "monospace" family, which the paper's fixed font set
// does not define.
std::string WithCodeFont(const std::string& markup) {
    static const std::string open = std::string("<span font_family=\"") + CodeFamily + "\" size=\"95%\">";
    std::string out;
    size_t start = 0;
    // Each <tt>…</tt> pair becomes a span in CodeFamily at 95%; "<tt>H2O</tt> gas" turns into the
    // span around H2O followed by " gas". The offset +4 skips "<tt>" and +5 skips "</tt>".
    for (size_t tag; (tag = markup.find("<tt>", start)) != std::string::npos;) {
        const size_t end = markup.find("</tt>", tag);
        // An opening tag without a closing one ends the loop, and the rest is copied unchanged.
        if (end == std::string::npos) break;
        out.append(markup, start, tag - start).append(open);
        out.append(markup, tag + 4, end - tag - 4).append("</span>");
        start = end + 5;
    }
    return out.append(markup, start, std::string::npos);
}

// Pango may break a line after a slash ("kJ/" and "(kg·K)" on the next line); a slash
// between two characters keeps them together. A slash before a blank still breaks.
void KeepSlashesWithNext(PangoLayout* layout) {
    // The plain text is read after markup parsing, so byte offsets into it match attribute
    // indices.
    const char* text = pango_layout_get_text(layout);
    PangoAttrList* attributes = pango_layout_get_attributes(layout);
    // The attributes from the markup are copied, then changed, then set back; the copy is released
    // either way.
    attributes = attributes ? pango_attr_list_copy(attributes) : pango_attr_list_new();
    bool changed = false;
    for (const char* slash = std::strchr(text, '/'); slash; slash = std::strchr(slash + 1, '/')) {
        // A slash at the end of the text or before a blank is left breakable.
        if (slash[1] == '\0' || g_unichar_isspace(g_utf8_get_char(slash + 1))) continue;
        PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
        whole->start_index = static_cast<guint>(slash - text);
        // The attribute spans the slash and the whole next UTF-8 character, so no break falls
        // between them. In "kJ/(kg·K)" it covers the bytes of "/(".
        whole->end_index = static_cast<guint>(g_utf8_next_char(slash + 1) - text);
        pango_attr_list_insert(attributes, whole);
        changed = true;
    }
    // The layout is only touched when a slash was found.
    if (changed) pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

}  // namespace

PangoContext* CreatePaperContext(cairo_t* cr, PangoFontMap* fonts) {
    // The caller owns the returned context.
    PangoContext* context = pango_font_map_create_context(fonts);
    cairo_font_options_t* options = cairo_font_options_create();
    // With hinting off, metrics are not rounded to a pixel grid, so measured widths match what the
    // PDF draws.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context, 72);  // sizes in points, as the surface
    // This takes the cairo context's transform into the Pango context.
    pango_cairo_update_context(cr, context);
    return context;
}

void SetRgb(cairo_t* cr, int red, int green, int blue) {
    // Takes 0–255 components and scales them to Cairo's 0–1 range.
    cairo_set_source_rgb(cr, red / 255.0, green / 255.0, blue / 255.0);
}

void FinishPage(Paper& paper) {
    // plainPage suppresses the header and footer for one page only, because it is cleared below.
    if (!paper.plainPage) DrawHeaderAndFooter(paper);
    cairo_show_page(paper.cr);
    ++paper.page;
    paper.y = ContentTop;
    paper.plainPage = false;
    // The range labels are cleared so each page collects its own first and last entries.
    paper.rangeFirst.clear();
    paper.rangeLast.clear();
}

void StartNewPage(Paper& paper) {
    // Nothing happens when nothing has been drawn yet, so no blank page is emitted.
    if (paper.y > ContentTop) FinishPage(paper);
}

void NeedSpace(Paper& paper, double height) {
    // Moves to a new page when height points no longer fit above ContentBottom.
    if (paper.y + height > ContentBottom) FinishPage(paper);
}

PangoLayout* MarkupLayout(Paper& paper, const char* font, const std::string& markup,
                          double width, PangoAlignment alignment) {
    PangoLayout* layout = pango_layout_new(paper.pango);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    // The width is in points, scaled to Pango units. WORD_CHAR breaks between words, and inside a
    // word only when it is longer than the line. The caller unrefs the layout.
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, alignment);
    // WithCodeFont must run before the markup is parsed, and KeepSlashesWithNext after, since it
    // works on the parsed text.
    pango_layout_set_markup(layout, WithCodeFont(markup).c_str(), -1);
    KeepSlashesWithNext(layout);
    return layout;
}

double LayoutHeight(PangoLayout* layout) {
    int width, height;
    pango_layout_get_size(layout, &width, &height);
    // The logical height, converted from Pango units to points.
    return static_cast<double>(height) / PANGO_SCALE;
}

double LayoutWidth(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // Adding logical.x measures to the right edge, so text pushed right by alignment is counted.
    return static_cast<double>(logical.x + logical.width) / PANGO_SCALE;
}

void ShowLayoutAt(Paper& paper, PangoLayout* layout, double x, double y) {
    cairo_move_to(paper.cr, x, y);
    pango_cairo_show_layout(paper.cr, layout);
}

void Paragraph(Paper& paper, const std::string& markup, const char* font, double indent,
               double spaceAfter) {
    // The paragraph is drawn line by line so it can split across pages. top is where the layout's
    // origin would sit on this page, and shift is the part of the layout already placed on earlier
    // pages.
    PangoLayout* layout = MarkupLayout(paper, font, markup, ContentWidth - indent);
    PangoLayoutIter* line = pango_layout_get_iter(layout);
    double top = paper.y;   // where the layout's origin sits on this page
    double shift = 0;       // layout height already placed on earlier pages
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(line, nullptr, &logical);
        const double lineTop = static_cast<double>(logical.y) / PANGO_SCALE;
        const double lineBottom = static_cast<double>(logical.y + logical.height) / PANGO_SCALE;
        // A break happens when the line's bottom passes ContentBottom, unless the line already
        // starts at the top of a page; a line taller than the page is then drawn anyway instead of
        // breaking forever.
        if (top + lineBottom - shift > ContentBottom && top + lineTop - shift > ContentTop) {
            FinishPage(paper);
            top = paper.y;
            // After the break, shift equals this line's top, so the line lands at ContentTop. With
            // 12-point lines, the second line's top is 12, and its baseline minus 12 puts it just
            // below ContentTop.
            shift = lineTop;
        }
        const double baseline = static_cast<double>(pango_layout_iter_get_baseline(line)) / PANGO_SCALE;
        // logical.x carries the offset from alignment; indent moves the whole paragraph right.
        cairo_move_to(paper.cr, MarginLeft + indent + static_cast<double>(logical.x) / PANGO_SCALE,
                      top + baseline - shift);
        pango_cairo_show_layout_line(paper.cr, pango_layout_iter_get_line_readonly(line));
        // paper.y follows the bottom of the last line drawn, so the caller continues below it.
        paper.y = top + lineBottom - shift;
    } while (pango_layout_iter_next_line(line));
    pango_layout_iter_free(line);
    g_object_unref(layout);
    paper.y += spaceAfter;
}

void Heading(Paper& paper, int level, const std::string& title, double keepWithNext) {
    // Level 1 starts a new page, names the section for the header, resets section numbering and
    // takes the next chapter number; "2  " has two trailing blanks. Level 2 adds 6 points and asks
    // for 24 + keepWithNext so the heading stays with that much of what follows.
    const char* font = level == 1 ? "DejaVu Sans Bold 17" : "DejaVu Sans Bold 11.5";
    char number[32];
    if (level == 1) {
        StartNewPage(paper);
        paper.section = title;
        paper.sectionNumber = 0;
        std::snprintf(number, sizeof number, "%d  ", ++paper.chapterNumber);
    } else {
        paper.y += 6;
        NeedSpace(paper, 24 + keepWithNext);
        std::snprintf(number, sizeof number, "%d.%d  ", paper.chapterNumber, ++paper.sectionNumber);
    }
    const std::string numbered = number + title;
    PangoLayout* layout = MarkupLayout(paper, font, Escaped(numbered), ContentWidth);
    SetRgb(paper.cr, 0, 0, 160);
    ShowLayoutAt(paper, layout, MarginLeft, paper.y);
    SetRgb(paper.cr, 0, 0, 0);

    // Chapters go at the outline's root and sections under the current chapter's item. The
    // destination is the heading's top on the current page.
    const int parent = level == 1 ? CAIRO_PDF_OUTLINE_ROOT : paper.outlineChapter;
    const int item = cairo_pdf_surface_add_outline(paper.surface, parent, numbered.c_str(),
                                                   Destination(paper.page, paper.y).c_str(),
                                                   static_cast<cairo_pdf_outline_flags_t>(0));
    if (level == 1) paper.outlineChapter = item;
    paper.headings.push_back({level, numbered, paper.page, paper.y});

    // The next block starts below the heading, 12 points lower after a chapter and 5 after a
    // section.
    paper.y += LayoutHeight(layout) + (level == 1 ? 12 : 5);
    g_object_unref(layout);
}

void NoteBox(Paper& paper, const std::string& markup) {
    constexpr double inset = 7;
    PangoLayout* layout = MarkupLayout(paper, BodyFont, markup, ContentWidth - 2 * inset);
    // The whole box is measured first and space is asked for it all, so a note box never splits
    // across pages. The background is filled before the text is drawn over it.
    const double height = LayoutHeight(layout) + 2 * inset;
    NeedSpace(paper, height);
    SetRgb(paper.cr, 255, 246, 214);
    cairo_rectangle(paper.cr, MarginLeft, paper.y, ContentWidth, height);
    cairo_fill(paper.cr);
    SetRgb(paper.cr, 0, 0, 0);
    ShowLayoutAt(paper, layout, MarginLeft + inset, paper.y + inset);
    paper.y += height + 8;
    g_object_unref(layout);
}

void Bullet(Paper& paper, const std::string& markup) {
    // Space is asked for before the dot is drawn, since Paragraph can move the text to a new page
    // while the dot stays where it was drawn. The dot sits 6 points in and the text 18.
    NeedSpace(paper, 12);
    PangoLayout* dot = MarkupLayout(paper, BodyFont, "\u2022", 10);
    ShowLayoutAt(paper, dot, MarginLeft + 6, paper.y);
    g_object_unref(dot);
    Paragraph(paper, markup, BodyFont, 18, 3);
}

std::string Destination(int page, double y) {
    char destination[64];
    // Gives a PDF destination such as "page=3 pos=[x 120.5]" for Destination(3, 120.5), with x
    // being MarginLeft.
    std::snprintf(destination, sizeof destination, "page=%d pos=[%.1f %.1f]", page, MarginLeft, y);
    return destination;
}

