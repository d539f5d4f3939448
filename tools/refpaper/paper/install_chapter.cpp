// How the add-in gets onto the machine and into Excel.
#include "addin/shared/function_table.h"
#include "chapters.h"
#include "text_format.h"

// The install chapter is fixed prose. Only the add-in's title and the function count come from the
// function table, so renaming the add-in or adding a function changes the text without edits here.
void InstallChapter(Paper& paper) {
    // The title is escaped once, because it goes into markup several times and could hold
    // characters such as & or <. The quoted form is used wherever the dialog entry and the
    // function category are named.
    const std::string name = Escaped(AddinTitle);
    const std::string title = "\u201c" + name + "\u201d";
    // As a level-one heading this starts a new page and becomes the section name in the page
    // header.
    Heading(paper, 1, "Installing and activating the add-in");
    Paragraph(paper,
              "The add-in is a library that Excel loads, built twice from one source: "
              "<b>Kelvaran32.xll</b> for 32-bit Excel and <b>Kelvaran64.xll</b> for 64-bit Excel. "
              "The installer <b>KelvaranSetup.exe</b> carries both, together with this paper and an "
              "example workbook, and copies the one that matches Excel into the user's add-in "
              "folder. Excel itself is left untouched: the add-in is switched on from inside Excel, "
              "once.");

    Heading(paper, 2, "Running the installer");
    Paragraph(paper,
              "Close Excel and start <b>KelvaranSetup.exe</b>. Its window shows, one row each, what it "
              "has found: the Windows version, whether Windows is 32-bit or 64-bit, the Office "
              "version, Excel's folder, whether Excel is 32-bit or 64-bit, the name of the add-in file "
              "that fits, and the add-in folder it will be written to:");
    // The backslashes are doubled only in the C++ literal; the paper shows single ones, in code
    // font.
    Bullet(paper, "<tt>%USERPROFILE%\\AppData\\Roaming\\Microsoft\\AddIns\\</tt> on Windows Vista "
                  "and later;");
    Bullet(paper, "<tt>%USERPROFILE%\\Application Data\\Microsoft\\AddIns\\</tt> on Windows 2000 "
                  "and XP.");
    // Bullet leaves 3 points after each item; these 4 part the list from the paragraph that
    // follows.
    paper.y += 4;
    Paragraph(paper,
              "It is Excel's bitness that counts, not that of Windows: a 32-bit Excel on 64-bit Windows "
              "gets <b>Kelvaran32.xll</b>. The installer knows Excel 97 to Excel 2016 (Office versions "
              "7 to 16) on Windows 2000 to Windows 10, and reads Excel's registration from the "
              "registry; it writes nothing there.");
    Paragraph(paper,
              "Press <b>Install</b>. Into the add-in folder go the add-in file, this paper as "
              "<b>Kelvaran_Refpaper.pdf</b> and the example workbook as "
              "<b>example_spreadsheet.xls</b>; the desktop gets two shortcuts, \u201cKelvaran "
              "Properties\u201d to this paper and \u201cExample Spreadsheet\u201d to the workbook. "
              "Older copies of these files are replaced. If the add-in file is there already, the "
              "installer says so when it starts; Install then writes it again, which is how a new "
              "version is installed. <b>Exit</b> closes the installer.");
    Paragraph(paper,
              "When something fails, for instance when Excel's registration cannot be read, the "
              "installer shows an error box titled \u201cFatal Error Code\u201d with a number that "
              "tells where it stopped, and a second line with the Windows error where there is one; "
              "then it ends. Nothing is undone; files that were written stay.");

    Heading(paper, 2, "Activating the add-in in Excel");
    Paragraph(paper, "Start Excel and open the Add-ins dialog:");
    Bullet(paper, "Excel 2010 to 2016: <b>File \u25b8 Options \u25b8 Add-ins</b>; at the bottom, "
                  "<b>Manage: Excel Add-ins</b> and <b>Go\u2026</b>;");
    Bullet(paper, "Excel 2007: the <b>Office button \u25b8 Excel Options \u25b8 Add-Ins</b>, then "
                  "<b>Manage: Excel Add-ins</b> and <b>Go\u2026</b>;");
    Bullet(paper, "Excel 97 to 2003: <b>Tools \u25b8 Add-Ins\u2026</b>.");
    paper.y += 4;
    // The confirmation text is built from the same escaped title, so it follows AddinTitle with
    // the rest of the chapter.
    Paragraph(paper,
              "Tick " + title + " and press <b>OK</b>. If the name is not in the list, press "
              "<b>Browse\u2026</b>, open the add-in folder shown by the installer and choose the "
              ".xll file there. Excel confirms with the message \u201c" + name +
              " Loaded!\u201d followed by the date and time the add-in was built. From then on Excel "
              "loads the add-in at every start.");
    // CountInWords spells out FunctionCount. "chapter 2" is literal, while Heading numbers
    // chapters in the order they are drawn, so moving chapters means changing this text.
    Paragraph(paper,
              "The " + CountInWords(FunctionCount) + " functions are now available in every workbook, like Excel's own. The "
              "<b>Insert Function</b> dialog (the <i>fx</i> button) lists them under the category " +
              title + ", with the names of their arguments and a help text for each; chapter 2 "
              "describes them.");

    Heading(paper, 2, "Deactivating and removing");
    // The removal message is composed from the title in the same way as the load message above.
    Paragraph(paper,
              "Untick " + title + " in the Add-ins dialog to switch the add-in off; Excel says "
              "\u201c" + name + " Removed!\u201d. Cells that use its functions show <tt>#NAME?</tt> "
              "when they are next calculated, until the add-in is active again. There is no uninstaller: to remove the add-in, switch it off, close "
              "Excel and delete the three files from the add-in folder and the two shortcuts from "
              "the desktop.");

    Heading(paper, 2, "The example workbook");
    // Fixed prose about the workbook's sheets; nothing here is read from the workbook.
    Paragraph(paper,
              "The shortcut \u201cExample Spreadsheet\u201d opens a workbook that uses every function. "
              "Its sheet <b>basic</b> shows weights of elements, substances and mixtures, the rows "
              "that <tt>Element</tt> and <tt>Substance</tt> return, and its colour convention: blue "
              "cells are inputs, violet cells results, red text notes. The sheet <b>fuels</b> "
              "recomputes lower heating values of fuel gases from heats of formation and compares "
              "them with published ones; <b>Cp</b>, <b>H</b> and <b>S</b> tabulate and plot specific "
              "heat, enthalpy and entropy from 200 K to 6000 K, with a mixture of fuel gases and a "
              "numerical integration that checks the functions against each other. Some inputs are "
              "drawn at random, so they change whenever Excel recalculates. The workbook needs the "
              "add-in to be active to recalculate.");
}
