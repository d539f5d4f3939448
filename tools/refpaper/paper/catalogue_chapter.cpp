// Every substance of the species table, in table order, numbered as Substance counts.
#include <cairo-pdf.h>

#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

#include "addin/data/species_table.h"
#include "addin/engine/same_name.h"
#include "chapters.h"
#include "species_counts.h"
#include "table_layout.h"
#include "text_format.h"

namespace {

// The records of one substance: a run of records with the same label, byte for byte.
struct SubstanceRun {
    // The run's first record, within SpeciesTable.
    const SpeciesInterval* first;
    // Consecutive records in the run, at least 1.
    int count;
};

// The run stops at the table's end, a record with null name, or at the first formula that differs
// by strcmp. So CO and Co start separate runs.
SubstanceRun RunAt(const SpeciesInterval* first) {
    SubstanceRun run{first, 1};
    while (first[run.count].name && std::strcmp(first[run.count].formula, first->formula) == 0) ++run.count;
    return run;
}

// "1", or "1\u2192 2" where a condensed phase changes from one interval to the next.
std::string Phases(const SubstanceRun& run) {
    // The first interval's phase; phases 1, 1, 2 give "1→2".
    std::string text = std::to_string(run.first->phase);
    for (int i = 1; i < run.count; ++i) {
        if (run.first[i].phase != run.first[i - 1].phase) text += "\u2192" + std::to_string(run.first[i].phase);
    }
    return text;
}

// The joints of the intervals: "200\u20131000\u20136000".
std::string Intervals(const SubstanceRun& run) {
    // Prints tmin once and then each interval's tmax, one more number than intervals: intervals
    // 200 to 1000 and 1000 to 6000 give three numbers.
    std::string text = ShortestNumber(run.first->tmin);
    for (int i = 0; i < run.count; ++i) text += "\u2013" + ShortestNumber(run.first[i].tmax);
    return text;
}

// The distinct notes of the run, in order.
std::string References(const SubstanceRun& run) {
    std::string text = Escaped(run.first->reference);
    // Each note is compared only with the one before it, so notes A, A, B give "A / B".
    for (int i = 1; i < run.count; ++i) {
        if (std::strcmp(run.first[i].reference, run.first[i - 1].reference) != 0) {
            text += " / " + Escaped(run.first[i].reference);
        }
    }
    return text;
}

// The first records of the substances whose labels equal an earlier label apart from
// letter case (Co after CO), each with that earlier one.
std::vector<std::pair<const SpeciesInterval*, const SpeciesInterval*>> LetterCasePairs() {
    std::vector<std::pair<const SpeciesInterval*, const SpeciesInterval*>> pairs;
    // Steps by substance. The inner scan looks only at earlier substances and stops at the first
    // that SameName accepts, so each later substance is paired at most once.
    for (const SpeciesInterval* later = SpeciesTable; later->name; later += RunAt(later).count) {
        for (const SpeciesInterval* earlier = SpeciesTable; earlier != later; earlier += RunAt(earlier).count) {
            if (SameName(earlier->formula, later->formula)) {
                pairs.push_back({earlier, later});
                break;
            }
        }
    }
    return pairs;
}

void LetterCaseNote(Paper& paper) {
    const auto pairs = LetterCasePairs();
    // Without such pairs the chapter has no note.
    if (pairs.empty()) return;
    std::string list;
    for (const auto& pair : pairs) {
        // Joins with ", " and puts " and " before the last, so three pairs read "A/a, B/b and
        // C/c".
        if (!list.empty()) list += pair == pairs.back() ? " and " : ", ";
        list += "<tt>" + Escaped(pair.first->formula) + "</tt>/<tt>" + Escaped(pair.second->formula) + "</tt>";
    }
    // The worked example in the note uses the first pair only.
    const std::string first = Escaped(pairs.front().first->formula);
    const std::string second = Escaped(pairs.front().second->formula);
    std::string lower = first;
    // The lower-cased first label is the note's example of a name that matches no label exactly.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    NoteBox(paper,
            "<b>Labels that differ in letter case.</b> " + list + " are different substances. A name "
            "typed exactly as a label or common name is that substance: <tt>" + first + "</tt> and <tt>" +
                second + "</tt> each find their own. A name that matches none exactly, such as <tt>" +
                Escaped(lower) + "</tt>, finds the first in the catalogue, <tt>" + first + "</tt>.");
}

// The first six widths add up to 310, so Reference takes the rest of ContentWidth.
Table CatalogueTable() {
    Table table;
    // The few common names go under their labels rather than into a column of their
    // own, which leaves the reference notes room for one line.
    table.columns = {{"No.", 22, PANGO_ALIGN_RIGHT},
                     {"Label\n<i>common name</i>", 70, PANGO_ALIGN_LEFT},
                     {"Phase", 32, PANGO_ALIGN_CENTER},
                     {"M\ng/mol", 48, PANGO_ALIGN_RIGHT},
                     {"H<sub>f</sub>\nkJ/kg", 46, PANGO_ALIGN_RIGHT},
                     {"Intervals\nK", 92, PANGO_ALIGN_LEFT},
                     {"Reference", ContentWidth - 310, PANGO_ALIGN_LEFT}};
    return table;
}

}  // namespace

void CatalogueChapter(Paper& paper) {
    // The counts fill the introductory sentence.
    const SpeciesCounts counts = CountSpecies();
    Heading(paper, 1, "Species catalogue");
    Paragraph(paper,
              "All " + std::to_string(counts.substances) + " substances of the add-in (" +
                  std::to_string(counts.gases) + " gases, " + std::to_string(counts.condensed) +
                  " condensed phases) with their " + std::to_string(counts.records) +
                  " temperature intervals, in the order of the database and of every lookup. The "
                  "columns:");
    Bullet(paper, "<b>No.</b> \u2014 the number that <tt>Substance</tt> takes.");
    Bullet(paper, "<b>Label</b> \u2014 the database's name of the substance, a formula with the phase "
                  "in brackets for condensed phases (<tt>(cr)</tt> crystal, <tt>(L)</tt> liquid, "
                  "<tt>(a)</tt>, <tt>(I)</tt> and the like for crystal forms) and for some organic "
                  "substances a short name, cut at 16 characters. Every function takes it as a name.");
    Bullet(paper, "<b>Common name</b> \u2014 in italics below the label where there is one: a second "
                  "name that the functions accept.");
    Bullet(paper, "<b>Phase</b> \u2014 0 for a gas, 1 to 5 for a condensed phase, as <tt>Substance</tt> "
                  "returns it for the first interval; an arrow shows a change between intervals.");
    Bullet(paper, "<b>M</b> \u2014 molecular weight in g/mol. <b>H<sub>f</sub></b> \u2014 heat of "
                  "formation at 298.15 K in kJ/kg, as <tt>Formation</tt> and <tt>Substance</tt> give it.");
    Bullet(paper, "<b>Intervals</b> \u2014 the ends and joints of the temperature intervals in K; the "
                  "functions accept any temperature from the first number to the last, both "
                  "included, and use the lower interval on a joint.");
    Bullet(paper, "<b>Reference</b> \u2014 the sources of the data as the database notes them.");
    paper.y += 4;
    LetterCaseNote(paper);

    paper.y += 6;
    Table table = CatalogueTable();
    TableHeader(paper, table);
    // One number per run, from 1, in table order.
    int number = 0;
    unsigned char lastInitial = 0;
    for (const SpeciesInterval* record = SpeciesTable; record->name;) {
        const SubstanceRun run = RunAt(record);
        ++number;
        // The page is taken before the row, so a row that moved onto a new page can be seen below.
        const int page = paper.page;
        std::string label = Escaped(run.first->formula);
        // An empty name adds no second line.
        if (*run.first->name) label += "\n<i>" + Escaped(run.first->name) + "</i>";
        const double top = TableRow(paper, table,
                                    {std::to_string(number), label, Phases(run), ShortestNumber(run.first->weight),
                                     FixedNumber(run.first->formation / run.first->weight, 2), Intervals(run),
                                     References(run)});
        // rangeFirst restarts on the first row and on each new page, so the pair holds the first
        // and latest labels of the current page.
        if (paper.rangeFirst.empty() || paper.page != page) paper.rangeFirst = run.first->formula;
        paper.rangeLast = run.first->formula;
        // An outline entry at the first label of each capital, as in a dictionary; the
        // electron and the bracketed polymers, which break the order, get none.
        const unsigned char initial = static_cast<unsigned char>(run.first->formula[0]);
        // Only a capital above the last one gets an entry, so each capital gets at most one, and a
        // capital that comes back after a higher one gets none.
        if (std::isupper(initial) && initial > lastInitial) {
            const std::string entry(1, static_cast<char>(initial));
            // The entry goes under the chapter's outline item and points at the row's top on its
            // page.
            cairo_pdf_surface_add_outline(paper.surface, paper.outlineChapter, entry.c_str(),
                                          Destination(paper.page, top).c_str(),
                                          static_cast<cairo_pdf_outline_flags_t>(0));
            lastInitial = initial;
        }
        // The step over the whole run keeps the loop at one row per substance.
        record += run.count;
    }
    TableEnd(paper, table);
}
