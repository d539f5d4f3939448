// The reference paper as poppler reads it: page numbers and contents, every substance of
// the table in order, and the functions, help texts and messages of the add-in itself.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "addin/data/element_table.h"
#include "addin/data/species_table.h"
#include "addin/data/substance_runs.h"
#include "addin/engine/engine_status.h"
#include "addin/engine/mixture_properties.h"
#include "addin/engine/species_lookup.h"
#include "addin/engine/thermo_constants.h"
#include "addin/shared/function_binding.h"
#include "addin/shared/windows_1252.h"
#include "addin/shared/worksheet_messages.h"
#include "command_output.h"
#include "output_files.h"
#include "tools/refpaper/paper/function_notes.h"
#include "tools/refpaper/paper/text_format.h"

namespace {

std::string PaperPath() {
    return OutputFile("Kelvaran_Refpaper.pdf");
}

// pdftotext in content order: a wrapped cell or paragraph keeps its lines together.
const std::string& RawText() {
    static const std::string text = CommandOutput("pdftotext -raw " + Quote(PaperPath()) + " -");
    return text;
}

std::vector<std::string> Pages() {
    std::vector<std::string> pages;
    std::string page;
    std::istringstream in(RawText());
    while (std::getline(in, page, '\f')) pages.push_back(page);
    return pages;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs of blanks and line breaks become one blank.
std::string Normalized(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

// How often the text occurs.
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A message as the cell shows it, or its cause as the paper gives it: the number of
// substances in place of %i, while %s stands for the name the user gave.
std::string ShownMessage(const char* text) {
    const int substances = SubstanceCount();
    std::string shown = text;
    const size_t count = shown.find("%i");
    if (count != std::string::npos) shown.replace(count, 2, std::to_string(substances));
    return shown;
}

int PageCount() {
    const std::string info = CommandOutput("pdfinfo " + Quote(PaperPath()));
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

TEST(Paper, Metadata) {
    const std::string info = CommandOutput("pdfinfo " + Quote(PaperPath()));
    EXPECT_NE(info.find("Title:           Kelvaran Properties V1.00 \u2014 Reference paper\n"), std::string::npos) << info;
    EXPECT_NE(info.find("CreationDate:    Fri Apr 29 11:37:07 2016 UTC\n"), std::string::npos) << info;
    EXPECT_NE(info.find("ModDate:         Fri Apr 29 11:37:07 2016 UTC\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       595.276 x 841.89 pts (A4)\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Encrypted:       no\n"), std::string::npos) << info;
}

TEST(Paper, EveryPageButTheTitleCountsAllPages) {
    const int count = PageCount();
    ASSERT_GT(count, 2);
    const std::vector<std::string> pages = Pages();
    ASSERT_EQ(static_cast<int>(pages.size()), count);
    for (int page = 2; page <= count; ++page) {
        const std::string footer = std::to_string(page) + " / " + std::to_string(count);
        EXPECT_NE(pages[page - 1].find(footer), std::string::npos) << "page " << page << " lacks " << footer;
    }
}

TEST(Paper, ContentsPointAtTheHeadings) {
    const std::vector<std::string> pages = Pages();
    ASSERT_GT(pages.size(), 2u);
    int entries = 0;
    for (const std::string& line : Lines(pages[1])) {
        // "2.3 Element(number) 6": a numbered title and its page.
        const size_t lastBlank = line.rfind(' ');
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0])) || lastBlank == std::string::npos) continue;
        const int page = std::atoi(line.c_str() + lastBlank + 1);
        const std::string title = Normalized(line.substr(0, lastBlank));
        if (title.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos) continue;  // the footer
        ASSERT_GE(page, 3) << line;
        ASSERT_LE(page, static_cast<int>(pages.size())) << line;
        EXPECT_NE(Normalized(pages[page - 1]).find(title), std::string::npos)
            << "\"" << title << "\" is not on page " << page;
        ++entries;
    }
    EXPECT_GE(entries, 6) << "one entry for each chapter at least";
}

TEST(Paper, CatalogueListsEverySubstanceInTableOrder) {
    const std::vector<std::string> lines = Lines(RawText());
    size_t line = 0;
    int number = 0;
    for (const SpeciesInterval* record = SpeciesTable; record->name; record = SubstanceEnd(record)) {
        ++number;
        const std::string row = std::to_string(number) + " " + record->formula;
        while (line < lines.size() &&
               !(lines[line].compare(0, row.size(), row) == 0 &&
                 (lines[line].size() == row.size() || lines[line][row.size()] == ' '))) {
            ++line;
        }
        ASSERT_LT(line, lines.size()) << "no row \"" << row << "\" after the row of substance " << number - 1;
    }
    EXPECT_EQ(number, SubstanceCount());
}

TEST(Paper, FunctionsHelpTextsAndMessagesComeFromTheAddIn) {
    const std::string text = Normalized(RawText());
    EXPECT_NE(text.find("registers " + std::to_string(FunctionCount) + " worksheet functions"), std::string::npos);
    for (const FunctionRecord& function : FunctionTable) {
        for (const ArgumentRecord& argument : function.arguments) {
            const std::string help = Windows1252ToUtf8(argument.help);
            EXPECT_NE(text.find("\u201c" + help + "\u201d"), std::string::npos)
                << function.name << " argument " << argument.name << ": help \"" << help << "\"";
        }
        EXPECT_NE(text.find(Signature(function)), std::string::npos) << Signature(function);
        const std::string help = Windows1252ToUtf8(function.help);
        EXPECT_NE(text.find("Excel's help text: \u201c" + help + "\u201d"), std::string::npos)
            << function.name << ": help \"" << help << "\"";
    }
    // The table of messages: each text as the user sees it, who returns it and why.
    for (const MessageRecord& message : MessageTable) {
        const std::string row = ShownMessage(message.text) + " " + ReturnedBy(message.id) + " " + ShownMessage(message.cause);
        EXPECT_NE(text.find(row), std::string::npos) << "message row \"" << row << "\"";
    }
    EXPECT_EQ(text.find("%i"), std::string::npos) << "a format the user never sees";
}

// A message is one token to the user; the paper never breaks it between two lines (or
// two pages), in the code font or quoted.
TEST(Paper, NoMessageIsBrokenAcrossLines) {
    const std::string& raw = RawText();
    const std::string text = Normalized(raw);
    for (const MessageRecord& message : MessageTable) {
        const std::string shown = ShownMessage(message.text);
        EXPECT_GT(Occurrences(text, shown), 0) << shown;
        EXPECT_EQ(Occurrences(raw, shown), Occurrences(text, shown)) << "\"" << shown << "\" is broken";
    }
}

// "kJ/" at the end of a line with "(kg·K)" on the next: a unit broken after its slash.
TEST(Paper, NoLineEndsInsideAUnit) {
    for (const std::string& line : Lines(RawText())) {
        const size_t size = line.size();
        EXPECT_FALSE(size >= 2 && line[size - 1] == '/' && line[size - 2] != ' ')
            << "line ends on a slash: " << line;
    }
}

// Notes that correct what a reader would otherwise take for granted.
TEST(Paper, NotesOnStandardStateAndCommonNames) {
    const std::string text = Normalized(RawText());
    const char* const phrases[] = {
        // The polynomials' S° is for 1 bar, the functions' P° one atmosphere.
        "R·ln(1.01325) = 0.1094 J/(mol·K)",
        "1 bar (100 kPa)",
        // Labels that differ only in letter case, and how a name finds one of them.
        "CO/Co, CO+/Co+, CS/Cs, CS2/Cs2 and SN/Sn are different substances",
        "co, finds the first in the catalogue, CO",
        "Co is cobalt and CO carbon monoxide", "co gives cobalt's weight",
    };
    for (const char* phrase : phrases) EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
}

// "moles<=0" also comes from MixEntropy when every member falls below the lowest partial
// pressure, and the table of messages says so.
TEST(Paper, NoMolesAlsoWhenEveryPartialPressureIsTooLow) {
    const char* names[] = {"N2", "O2", nullptr};
    const double fractions[] = {0.5, 0.5};
    MixtureEntropy(names, fractions, 1000, LowestPressure);
    ASSERT_EQ(EngineStatus.code, StatusMolesNotPositive);
    const std::string text = Normalized(RawText());
    const std::string row = std::string(MessageText(MolesNotPositive)) + " mixtures ";
    const size_t at = text.find(row);
    ASSERT_NE(at, std::string::npos) << row;
    const size_t next = text.find(MessageText(MemberTemperatureOutOfRange), at);
    const std::string cause = text.substr(at, next - at);
    EXPECT_NE(cause.find("partial pressure"), std::string::npos) << cause;
}

// The fuel-gas curves of Octane and isoOctane as the engine gives them from 200 K on:
// isoOctane starts with the liquid, Octane with the gas below the liquid's interval.
TEST(Paper, OctaneCurvesAsTheEngineGivesThem) {
    const std::string text = Normalized(RawText());
    EXPECT_EQ(text.find("curves start with the liquid's specific heat"), std::string::npos);
    int32_t code = 0;
    const SpeciesInterval* iso = FindSpecies("isoOctane");
    ASSERT_TRUE(iso && iso->phase != 0 && FindInterval("isoOctane", 200, &code) == iso);
    EXPECT_NE(text.find("isoOctane is the liquid from 200 K to " + ShortestNumber(iso->tmax) + " K"),
              std::string::npos);
    const SpeciesInterval* octane = FindSpecies("Octane");
    ASSERT_TRUE(octane && octane->phase != 0);
    ASSERT_EQ(FindInterval("Octane", 200, &code)->phase, 0);
    const std::string low = ShortestNumber(octane->tmin) + " K";
    EXPECT_NE(text.find("Octane the gas below " + low + " and the liquid from " + low + " to " +
                        ShortestNumber(octane->tmax) + " K"),
              std::string::npos);
}

TEST(Paper, ElementTableIsComplete) {
    const std::string text = Normalized(RawText());
    for (int i = 0; i < ElementCount; ++i) {
        const ElementRecord& element = ElementTable[i];
        const std::string row = std::to_string(element.number) + " " + element.symbol + " " + element.name;
        EXPECT_NE(text.find(row), std::string::npos) << "element row \"" << row << "\"";
    }
}

}  // namespace
