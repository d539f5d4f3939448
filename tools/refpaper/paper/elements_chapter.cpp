// The element table, as Element and Weight read it.
#include "addin/data/element_table.h"
#include "chapters.h"
#include "table_layout.h"
#include "text_format.h"

void ElementsChapter(Paper& paper) {
    Heading(paper, 1, "Elements");
    Paragraph(paper,
              "<tt>Element(number)</tt> returns a row of this table. <tt>Weight</tt>, and the weights "
              "of mixture members, search it by name and by symbol before the species. A name typed "
              "exactly as a symbol, a name or a label is that entry: <tt>Co</tt> is cobalt and "
              "<tt>CO</tt> carbon monoxide, <tt>Hf</tt> hafnium and <tt>HF</tt> hydrogen fluoride, "
              "<tt>Sn</tt> tin and <tt>SN</tt> the molecule. Only a name that matches no entry of "
              "either table exactly is looked up in either letter case, the elements first: "
              "<tt>co</tt> gives cobalt's weight. Atomic weights in g/mol.");
    constexpr int groups = 3;
    constexpr int rows = (ElementCount + groups - 1) / groups;
    const double groupWidth = ContentWidth / groups;
    Table table;
    table.font = "DejaVu Sans Condensed 8";
    table.headerFont = "DejaVu Sans Condensed Bold 8";
    for (int g = 0; g < groups; ++g) {
        table.columns.push_back({"No.", 20, PANGO_ALIGN_RIGHT});
        table.columns.push_back({"Sym.", 26, PANGO_ALIGN_LEFT});
        table.columns.push_back({"Name", groupWidth - 20 - 26 - 60, PANGO_ALIGN_LEFT});
        table.columns.push_back({"Weight", 60, PANGO_ALIGN_RIGHT});
    }
    TableHeader(paper, table);
    for (int row = 0; row < rows; ++row) {
        std::vector<std::string> cells;
        for (int g = 0; g < groups; ++g) {
            const int index = g * rows + row;
            if (index >= ElementCount) break;
            const ElementRecord& element = ElementTable[index];
            cells.push_back(std::to_string(element.number));
            cells.push_back(Escaped(element.symbol));
            cells.push_back(Escaped(element.name));
            cells.push_back(ShortestNumber(element.weight));
        }
        TableRow(paper, table, cells);
    }
    TableEnd(paper, table);
}
