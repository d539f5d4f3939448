// The worksheet functions, read from the function table the add-in registers with
// Excel, and the messages they return.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "addin/engine/species_lookup.h"
#include "addin/shared/function_binding.h"
#include "addin/shared/windows_1252.h"
#include "chapters.h"
#include "function_notes.h"
#include "species_counts.h"
#include "table_layout.h"
#include "text_format.h"

namespace {

// The help texts are converted from Windows-1252 to UTF-8 before they are escaped, so Pango gets
// valid UTF-8 markup; curly quotes surround the result.
std::string Quoted(const char* windows1252) {
    return "\u201c" + Escaped(Windows1252ToUtf8(windows1252)) + "\u201d";
}

// A message's text or cause with the number of substances in place of %i.
std::string WithSubstanceCount(const char* text) {
    // Only the first %i is replaced. The count is taken once, on the first call, through the
    // static; if CountSpecies gave 300, "only %i substances" becomes "only 300 substances".
    std::string shown = text;
    const size_t count = shown.find("%i");
    static const int substances = CountSpecies().substances;
    if (count != std::string::npos) shown.replace(count, 2, std::to_string(substances));
    return shown;
}

// A message as the cell shows it: the number of substances filled in, while %s stays
// for the name the user gave. Kept on one line, in the code font or in quotes.
std::string ShownMessage(const char* text) {
    // The count is filled in before escaping, so digits pass through Escaped like the rest of the
    // text, and Unbroken works on the escaped markup.
    return Unbroken(Escaped(WithSubstanceCount(text)));
}

// Code font is used for table cells and message lists, while QuotedMessage below is used inside
// running prose.
std::string MessageCode(const char* text) {
    return "<tt>" + ShownMessage(text) + "</tt>";
}

std::string QuotedMessage(const char* text) {
    return "\u201c" + ShownMessage(text) + "\u201d";
}

// How a common name shared by a liquid and a gas resolves, when the liquid comes first.
std::string LiquidFirst(const char* commonName) {
    // FindSpecies gives the first catalogue entry for the name. An unknown name prints "?" so the
    // paper still builds, and that shows up in the text.
    const SpeciesInterval* first = FindSpecies(commonName);
    if (!first) return "?";
    double low, high;
    // low and high are the temperatures spanned by that substance's intervals, so the sentence
    // follows the catalogue rather than fixed numbers.
    SubstanceRange(first, &low, &high);
    return "<tt>" + Escaped(commonName) + "</tt> is the liquid <tt>" + Escaped(first->formula) +
           "</tt> from " + ShortestNumber(low) + " K to " + ShortestNumber(high) + " K";
}

// Function and Result take 215 + 160 = 375 points, and Unit gets the rest of ContentWidth. Rows
// follow FunctionTable order, and a function without a note shows "?" in both text columns.
void OverviewTable(Paper& paper) {
    Table table;
    table.font = TextTableFont;
    table.headerFont = TextTableHeaderFont;
    table.columns = {{"Function", 215, PANGO_ALIGN_LEFT},
                     {"Result", 160, PANGO_ALIGN_LEFT},
                     {"Unit", ContentWidth - 375, PANGO_ALIGN_LEFT}};
    TableHeader(paper, table);
    for (const FunctionRecord& function : FunctionTable) {
        const FunctionNote* note = FindFunctionNote(function.name);
        TableRow(paper, table, {"<tt>" + Escaped(Signature(function)) + "</tt>", note ? note->summary : "?",
                                note ? note->unit : "?"});
    }
    TableEnd(paper, table);
}

// The bullets are fixed text. Only the octane ranges and the out-of-range message come from data.
// "chapter 6" is literal, while chapter numbers come from the order of level-one headings.
void LookupRules(Paper& paper) {
    Bullet(paper,
           "A substance is named by its <b>label</b>, the formula column of the species catalogue "
           "(<tt>H2O</tt>, <tt>Al(cr)</tt>, <tt>C8H18, isooctane</tt>), or by its <b>common "
           "name</b> (<tt>Water</tt>). <tt>Weight</tt> and the weights of mixture members also take "
           "the name or symbol of an element (<tt>Nitrogen</tt>, <tt>N</tt>), and look there first.");
    Bullet(paper,
           "A name typed in the exact letter case of an entry is that entry, so <tt>CO</tt> is "
           "carbon monoxide and <tt>Co</tt> cobalt. A name that matches no entry exactly matches "
           "with the letters A to Z in either case (<tt>water</tt>, <tt>WATER</tt>, <tt>co</tt> "
           "for the first of <tt>CO</tt> and <tt>Co</tt>). Every other character, blanks included, "
           "must match exactly.");
    Bullet(paper,
           "The first match in catalogue order wins, and it is kept for every temperature its "
           "intervals cover. A condensed phase is a substance of its own with a label of its own "
           "(<tt>H2O(L)</tt>); no name passes from one phase to another. Where a common name "
           "belongs to a liquid and to a gas, the one listed first is used: <tt>Benzene</tt> is the "
           "gas, but " + LiquidFirst("Octane") + " and " + LiquidFirst("Isooctane") +
           ", the gas only outside that range. The labels <tt>C8H18, n-octane</tt> and "
           "<tt>C8H18, isooctane</tt> name the gases at every temperature.");
    Bullet(paper,
           "An element name used for a property means the atom: <tt>Enthalpy(\"Nitrogen\", T)</tt> "
           "is that of atomic nitrogen <tt>N</tt>, not of <tt>N2</tt>.");
    Bullet(paper,
           "Temperatures are in kelvin, pressures in kPa. Each substance is known over its "
           "temperature intervals only, both ends included (chapter 6 lists them); outside them a "
           "function answers " + QuotedMessage(MessageText(TemperatureOutOfRange)) + ".");
    Bullet(paper,
           "A function returns a number, a row of values (<tt>Element</tt>, <tt>Substance</tt>) or a "
           "message text that says what was wrong, with the name in place of <tt>%s</tt> "
           "(\u201cMessages\u201d, at the end of this chapter); never an Excel error value. "
           "<tt>#VALUE!</tt> comes from Excel itself when an argument cannot be read as the type "
           "the function declares, such as a text for a temperature.");
    Bullet(paper,
           "Mixtures take the member names and the mole fractions as two ranges of the same shape "
           "(a row with a row, a column with a column, a block with a block of the same size) or "
           "as array constants such as <tt>{\"N2\",\"O2\"}</tt> and <tt>{0.79,0.21}</tt>, two "
           "cells at least. The fractions are divided by their sum: 79 and 21 give the same "
           "results as 0.79 and 0.21.");
    // Bullet leaves 3 points after each item; these 4 set the list apart from the next heading.
    paper.y += 4;
}

// The first three columns take 66 + 70 + 120 = 256 points, and the meaning column gets the rest.
void ArgumentTable(Paper& paper, const FunctionRecord& function) {
    Table table;
    table.columns = {{"Argument", 66, PANGO_ALIGN_LEFT},
                     {"Excel passes", 70, PANGO_ALIGN_LEFT},
                     {"Excel's help text", 120, PANGO_ALIGN_LEFT},
                     {"Meaning and unit", ContentWidth - 256, PANGO_ALIGN_LEFT}};
    table.font = TextTableFont;
    table.headerFont = TextTableHeaderFont;
    TableHeader(paper, table);
    for (const ArgumentRecord& argument : function.arguments) {
        const char* meaning = ArgumentMeaning(argument.name);
        // An argument name that ArgumentMeaning does not know shows "?" rather than leaving the
        // cell empty.
        TableRow(paper, table, {"<i>" + Escaped(argument.name) + "</i>", ArgumentKind(argument.type),
                                Quoted(argument.help), meaning ? meaning : "?"});
    }
    TableEnd(paper, table);
}

void FunctionSection(Paper& paper, const FunctionRecord& function) {
    const FunctionNote* note = FindFunctionNote(function.name);
    // keepWithNext 150 makes NeedSpace ask for 24 + 150 points, so the signature is not left alone
    // at a page's foot.
    Heading(paper, 2, Signature(function), 150);
    Paragraph(paper, "Excel's help text: " + Quoted(function.help), SmallFont, 0, 4);
    ArgumentTable(paper, function);
    // Without a note the section ends after the argument table: no result, example or message
    // list.
    if (!note) return;
    Paragraph(paper, std::string("<b>Result.</b> ") + note->result);
    // exampleResult is called here, so the printed value is what the engine and tables give when
    // the paper is built.
    Paragraph(paper, "<b>Example.</b> <tt>=" + Escaped(note->example) + "</tt> gives <tt>" +
                         Escaped(note->exampleResult()) + "</tt>.");
    std::string messages = "<b>Messages.</b> ";
    for (const Message& message : function.messages) {
        // The first message is recognised by its address, so only the later ones get a leading
        // comma.
        if (&message != function.messages.begin()) messages += ", ";
        messages += MessageCode(MessageText(message));
    }
    Paragraph(paper, messages + ".");
}

// What a mixture checks first, before the checks that all mixtures make.
std::string FirstCheck(Message check, bool plural) {
    const std::string verb = plural ? "check" : "checks";
    // PressureOutOfRange is phrased as "the pressure" instead of quoting its text; plural picks
    // "check" when several mixtures share the first check.
    return check == PressureOutOfRange ? verb + " the pressure" : verb + " for " + QuotedMessage(MessageText(check));
}

// The order of the mixtures' checks, as their lists give it: the checks that end every
// mixture's run of argument checks (in the order of the table, as a test makes sure), and
// the checks a mixture makes before those.
std::string CheckOrder() {
    // names[i] and runs[i] belong to the same mixture. Each run is the leading part of its message
    // list that ArgumentCheckCount counts as argument checks.
    std::vector<const char*> names;
    std::vector<std::vector<Message>> runs;
    for (const FunctionRecord& function : FunctionTable) {
        if (!IsMixture(function)) continue;
        names.push_back(function.name);
        runs.emplace_back(function.messages.begin(), function.messages.begin() + ArgumentCheckCount(function.messages));
    }
    if (runs.empty()) return "";
    const std::vector<Message>& first = runs.front();
    // common shrinks to the longest tail shared by every run with the first. For runs [A,B,C],
    // [P,B,C] and [B,C] it becomes 2, so the sentence reads "from B to C".
    size_t common = first.size();
    for (const std::vector<Message>& run : runs) {
        size_t n = 0;
        while (n < common && n < run.size() && run[run.size() - 1 - n] == first[first.size() - 1 - n]) ++n;
        common = n;
    }
    // No mixtures, or no shared tail, adds nothing, and the intro paragraph in MessagesSection
    // ends with its own sentence.
    if (common == 0) return "";
    // The leading blank is there because this text is appended straight after "concerned.".
    std::string text = " The mixture functions check their arguments in the order of the table, from " +
                       QuotedMessage(MessageText(first[first.size() - common])) + " to " +
                       QuotedMessage(MessageText(first.back())) + ", before they look at any member";
    // The mixtures that check something first, those with the same first check together.
    std::vector<bool> told(runs.size(), false);
    // A run longer than the shared tail means that mixture checks something first. Mixtures with
    // the same first check are gathered into one clause, and told keeps a mixture already named
    // from starting a clause of its own. In the example above this gives one clause for A and one
    // for P.
    for (size_t k = 0; k < runs.size(); ++k) {
        if (runs[k].size() == common || told[k]) continue;
        std::vector<std::string> same;
        for (size_t j = k; j < runs.size(); ++j) {
            if (runs[j].size() == common || runs[j].front() != runs[k].front()) continue;
            same.push_back("<tt>" + Escaped(names[j]) + "</tt>");
            told[j] = true;
        }
        std::string subjects = same[0];
        // Names are joined as "a, b and c".
        for (size_t j = 1; j < same.size(); ++j) subjects += (j + 1 == same.size() ? " and " : ", ") + same[j];
        text += "; " + subjects + " " + FirstCheck(runs[k].front(), same.size() > 1) + " before anything else";
    }
    return text + ".";
}

void MessagesSection(Paper& paper) {
    Paragraph(paper,
              "Each failure gives one of these texts in place of the result. In the texts, "
              "<tt>%s</tt> stands for the name as typed, for mixtures the name of the member "
              "concerned." + CheckOrder());
    // The texts never break, so their column takes the widest; nor do the names of the
    // functions that return them.
    const auto widest = [&paper](double least, const std::string& markup) {
        // Each markup is measured at the full content width, and twice CellPadding is added. The
        // larger of that and the running minimum is kept, and the layout is released after the
        // measurement.
        PangoLayout* layout = MarkupLayout(paper, TextTableFont, markup, ContentWidth);
        const double width = std::max(least, LayoutWidth(layout) + 2 * CellPadding);
        g_object_unref(layout);
        return width;
    };
    // 192 and 100 are the least widths of the text and name columns; the cause column takes what
    // remains.
    double textWidth = 192, returnedWidth = 100;
    for (const MessageRecord& message : MessageTable) {
        textWidth = widest(textWidth, MessageCode(message.text));
    }
    for (const FunctionRecord& function : FunctionTable) {
        // The trailing comma is measured too, since in ReturnedBy lists a name is followed by one.
        returnedWidth = widest(returnedWidth, "<tt>" + std::string(function.name) + "</tt>,");
    }
    Table table;
    table.columns = {{"Text", textWidth, PANGO_ALIGN_LEFT},
                     {"Returned by", returnedWidth, PANGO_ALIGN_LEFT},
                     {"Cause", ContentWidth - textWidth - returnedWidth, PANGO_ALIGN_LEFT}};
    table.font = TextTableFont;
    table.headerFont = TextTableHeaderFont;
    TableHeader(paper, table);
    for (const MessageRecord& message : MessageTable) {
        TableRow(paper, table, {MessageCode(message.text), ReturnedBy(message.id, true),
                                Escaped(WithSubstanceCount(message.cause))});
    }
    TableEnd(paper, table);
}

}  // namespace

// The level-one heading starts a new page and sets the header's section name. The function count
// comes from FunctionCount, so the sentence follows the table.
void FunctionsChapter(Paper& paper) {
    Heading(paper, 1, "Worksheet functions");
    Paragraph(paper,
              "The add-in registers " + std::to_string(FunctionCount) +
                  " worksheet functions. Their names, the names and order of their arguments and "
                  "the help texts quoted below are those that Excel shows in its Insert Function "
                  "dialog.");
    NoteBox(paper,
            "<b>Units.</b> The results are <b>per unit of mass</b>: heat of formation and enthalpy in <b>kJ/kg</b> "
            "(equal to J/g), specific heat and entropy in <b>kJ/(kg\u00b7K)</b> (equal to "
            "J/(g\u00b7K)); molecular weights are in g/mol, temperatures in kelvin and pressures in "
            "kPa. Multiply by the molecular weight in kg/kmol for molar values in kJ/kmol.");

    Heading(paper, 2, "Overview");
    OverviewTable(paper);

    // keepWithNext 200 keeps the heading on the same page as the start of the bullets.
    Heading(paper, 2, "Names, units and results", 200);
    LookupRules(paper);

    // One section per function, in FunctionTable order, the same order as the overview table.
    for (const FunctionRecord& function : FunctionTable) FunctionSection(paper, function);

    Heading(paper, 2, "Messages", 200);
    MessagesSection(paper);
}
