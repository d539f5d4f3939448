#!/usr/bin/python3
"""Opens the example workbook in LibreOffice, a reader written elsewhere: converts it to
OpenDocument and to PDF, checks that LibreOffice reads every formula back as written
(the add-in functions by name), that each chart arrives as an XY scatter chart with its
series and axis titles on its sheet, and that the PDF pages show the charts.

usage: check_example_workbook_libreoffice.py example_spreadsheet.xls WORK_DIRECTORY
LibreOffice recalculates on loading and has no add-in, so the values it shows are not
checked here; the stored results are (check_example_workbook.py)."""
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
import zipfile

from check_report import column_name, finish

NS = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0",
    "chart": "urn:oasis:names:tc:opendocument:xmlns:chart:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "xlink": "http://www.w3.org/1999/xlink",
}


def q(name):
    prefix, local = name.split(":")
    return "{%s}%s" % (NS[prefix], local)


# Formulas as LibreOffice writes them back, one for each kind of formula of each sheet;
# the tuple's third item is the width of an array formula.
FORMULAS = {
    "basic": [("B8", "of:=Weight([.A8])"), ("B30", "of:=SUM([.B20:.B29])"),
              ("B31", "of:=MixWeight([.A20:.A29];[.B20:.B29])"), ("B35", "of:=RANDBETWEEN(100;300)/1000"),
              ("B38", "of:=1-SUM([.B35:.B37])"), ("B44", "of:=RANDBETWEEN(50;250)/1000"),
              ("B57", "of:=MixWeight([.A44:.A55];[.B44:.B55])"), ("G8", "of:=RANDBETWEEN(1;118)"),
              ("H8", "of:=Element([.G8])"), ("H16", "of:=Element([.G16])", 3), ("L8", "of:=RANDBETWEEN(1;2035)"),
              ("M8", "of:=Substance([.L8])", 4)],
    "fuels": [("K5", "of:=-[.D5]-[.E5]/4+[.G5]/2-[.H5]"), ("M5", "of:=-[.K5]"),
              ("O5", 'of:=[.M5]*Weight("O2")/([.M5]*Weight("O2")+[.N5]*Weight([.A5]))'), ("P5", "of:=1-[.O5]"),
              ("Q5", "of:=[.P5]*Formation([.A5])/2.326"), ("R5", "of:=[.E5]/2"), ("S5", "of:=[.D5]"),
              ("T5", "of:=[.H5]"),
              ("U5", 'of:=[.R5]*Weight("Water")/([.R5]*Weight("Water")+[.S5]*Weight("CarbonDioxide")'
                     '+[.T5]*Weight("SulfurDioxide"))'),
              ("V5", 'of:=[.S5]*Weight("CarbonDioxide")/([.R5]*Weight("Water")+[.S5]*Weight("CarbonDioxide")'
                     '+[.T5]*Weight("SulfurDioxide"))'),
              ("W5", "of:=1-[.U5]-[.V5]"),
              ("X5", 'of:=([.U5]*Formation("Water")+[.V5]*Formation("CarbonDioxide")'
                     '+[.W5]*Formation("SulfurDioxide"))/2.326'),
              ("Y5", "of:=([.Q5]-[.X5])/[.P5]"), ("Z5", "of:=[.C5]/[.Y5]-1"),
              ("O18", 'of:=[.M18]*Weight("O2")/([.M18]*Weight("O2")+[.N18]*Weight("H2"))'),
              ("Q18", "of:=[.P18]*Formation([.B18])/2.326")],
    "Cp": [("A4", "of:=[.A3]+100"), ("B3", "of:=SpecificHeat([.B$2];[.$A3])"), ("G61", "of:=SpecificHeat([.G$2];[.$A61])"),
           ("H3", "of:=MixSpecificHeat([.$J$3:.$J$14];[.$K$3:.$K$14];[.$A3])"), ("K3", "of:=RANDBETWEEN(50;250)/1000"),
           ("K15", "of:=MixWeight([.J3:.J14];[.K3:.K14])")],
    "H": [("B3", "of:=Enthalpy([.B$2];[.$A3])-Enthalpy([.B$2];[.$A$62])"), ("H3", "of:=SpecificHeat([.B$2];[.A3])"),
          ("I3", "of:=[.I4]-([.A4]-[.A3])*AVERAGE([.H3:.H4])"), ("I5", "of:=[.I4]+([.A5]-[.A4])*AVERAGE([.H4:.H5])"),
          ("J3", "of:=MixEnthalpy([.$L$3:.$L$14];[.$M$3:.$M$14];[.$A3])-MixEnthalpy([.$L$3:.$L$14];[.$M$3:.$M$14];[.$A$62])"),
          ("M15", "of:=MixWeight([.L3:.L14];[.M3:.M14])")],
    "S": [("B3", "of:=Entropy([.$A$1];[.$A3];[.B$2])-Entropy([.$A$1];[.$A$62];[.$A$63])"),
          ("H3", "of:=SpecificHeat([.$A$1];[.A3])"),
          ("I3", "of:=[.I4]-([.A4]-[.A3])*AVERAGE([.H3:.H4])/AVERAGE([.A3:.A4])"),
          ("I61", "of:=[.I60]+([.A61]-[.A60])*AVERAGE([.H60:.H61])/AVERAGE([.A60:.A61])"),
          ("J3", "of:=MixEntropy([.$L$3:.$L$14];[.$M$3:.$M$14];[.$A3];[.F$2])"
                 "-MixEntropy([.$L$3:.$L$14];[.$M$3:.$M$14];[.$A$62];[.F$2])")],
}
# Formulas LibreOffice keeps, an array formula once:
#   basic: 9 weights, 2 + 6 + 14 in the mixtures, 15 random atomic numbers with 7 + 8 Element,
#          16 random indexes with 16 Substance;
#   fuels: 17 oxygen balances and 13 formulas in each of 11 burnable rows;
#   Cp: 58 temperatures, 59 rows of 7 properties, 12 fractions and the mixture's weight;
#   H, S: 59 rows of 6 properties, Cp, the integral (58) and the mixture, 12 fractions, weight.
FORMULA_COUNTS = {"basic": 93, "fuels": 160, "Cp": 484, "H": 543, "S": 543}

# Charts per sheet: (series count, x range, y ranges, series name cells, x title, y title).
CHARTS = {
    "basic": [],
    "fuels": [],
    "Cp": [("A3:A61", ["%s3:%s61" % (c, c) for c in "BCDEFGH"], ["%s2" % c for c in "BCDEFGH"],
            "Temperature [°K]", "Cp [kJ/kg/°K]")],
    "H": [("A3:A61", ["%s3:%s61" % (c, c) for c in "BCDEFGJ"], ["%s2" % c for c in "BCDEFGJ"],
           "Temperature [°K]", "Enthalpy [kJ/kg]"),
          ("B3:B61", ["I3:I61"], ["I2"], "Function", "Integration")],
    "S": [("A3:A61", ["%s3:%s61" % (c, c) for c in "BCDEFGJ"], ["%s2" % c for c in "BCDEFGJ"],
           "Temperature [°K]", "Entropy [kJ/kg/°K]"),
          ("F3:F61", ["I3:I61"], ["I2"], "Function", "Integration")],
}

failures = []


def fail(message):
    failures.append(message)


def cells(table):
    """Yields (A1 name, element) for every cell of an OpenDocument table."""
    row = 0
    for row_element in table.iter(q("table:table-row")):
        repeat_rows = int(row_element.get(q("table:number-rows-repeated"), "1"))
        col = 0
        for cell in row_element:
            if cell.tag not in (q("table:table-cell"), q("table:covered-table-cell")):
                continue
            repeat = int(cell.get(q("table:number-columns-repeated"), "1"))
            if repeat == 1:
                yield "%s%d" % (column_name(col), row + 1), cell
            col += repeat
        row += repeat_rows


def convert(source, work, target):
    environment = dict(os.environ, HOME=os.path.join(work, "home"))
    command = ["soffice", "--headless", "--norestore", "-env:UserInstallation=file://" + os.path.join(work, "profile"),
               "--convert-to", target, "--outdir", work, source]
    result = subprocess.run(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
    output = os.path.join(work, os.path.splitext(os.path.basename(source))[0] + "." + target.split(":")[0])
    if result.returncode != 0 or not os.path.exists(output):
        fail("LibreOffice could not convert the workbook to %s: %s" % (target, result.stdout.decode(errors="replace")))
        return None
    return output


def check_formulas(name, table):
    found = {}
    for cell_name, cell in cells(table):
        formula = cell.get(q("table:formula"))
        if formula is not None:
            found[cell_name] = (formula, int(cell.get(q("table:number-matrix-columns-spanned"), "1")))
    if len(found) != FORMULA_COUNTS[name]:
        fail("%s: LibreOffice reads %d formulas, expected %d" % (name, len(found), FORMULA_COUNTS[name]))
    for cell_name, (formula, _) in sorted(found.items()):
        if "#NAME" in formula or "Err:" in formula or "#REF" in formula:
            fail("%s!%s: LibreOffice reads %s" % (name, cell_name, formula))
    for expected in FORMULAS[name]:
        cell_name, formula = expected[0], expected[1]
        width = expected[2] if len(expected) > 2 else 1
        if found.get(cell_name) != (formula, width):
            fail("%s!%s: LibreOffice reads %r, expected %r over %d column(s)"
                 % (name, cell_name, found.get(cell_name), formula, width))


def chart_objects(table):
    objects = []
    for frame in table.iter(q("draw:frame")):
        for obj in frame.iter(q("draw:object")):
            objects.append(obj.get(q("xlink:href")).lstrip("./"))
    return objects


def range_of(address, sheet):
    # "Cp.A3:Cp.A61" -> "A3:A61"
    return address.replace(sheet + ".", "").replace("$", "").replace("'", "")


def check_chart(ods, sheet, path, expected):
    x_range, y_ranges, name_cells, x_title, y_title = expected
    where = "%s: chart %s" % (sheet, path)
    root = ET.fromstring(ods.read(path + "/content.xml"))
    chart = root.find(".//" + q("chart:chart"))
    if chart is None or chart.get(q("chart:class")) != "chart:scatter":
        fail("%s is not an XY scatter chart" % where)
        return
    series = chart.findall(".//" + q("chart:series"))
    values = [range_of(s.get(q("chart:values-cell-range-address"), ""), sheet) for s in series]
    names = [range_of(s.get(q("chart:label-cell-address"), ""), sheet).split(":")[0] for s in series]
    domains = [range_of(d.get(q("table:cell-range-address"), ""), sheet) for d in chart.iter(q("chart:domain"))]
    if values != y_ranges:
        fail("%s: series values %r, expected %r" % (where, values, y_ranges))
    if names != name_cells:
        fail("%s: series named by %r, expected %r" % (where, names, name_cells))
    if domains[:1] != [x_range]:
        fail("%s: x values %r, expected %r" % (where, domains, x_range))
    titles = {}
    for axis in chart.iter(q("chart:axis")):
        title = axis.find(q("chart:title"))
        text = "".join(title.itertext()) if title is not None else None
        titles[axis.get(q("chart:dimension"))] = text
    if titles != {"x": x_title, "y": y_title}:
        fail("%s: axis titles %r, expected %r" % (where, titles, {"x": x_title, "y": y_title}))


def check_pdf(pdf):
    pages = subprocess.run(["pdfinfo", pdf], stdout=subprocess.PIPE).stdout.decode()
    count = int([line.split()[-1] for line in pages.splitlines() if line.startswith("Pages:")][0])
    chart_pages = 0
    for page in range(1, count + 1):
        text = subprocess.run(["pdftotext", "-enc", "UTF-8", "-f", str(page), "-l", str(page), pdf, "-"],
                              stdout=subprocess.PIPE).stdout.decode()
        if "Temperature [°K]" in text:
            chart_pages += 1
    if chart_pages != 3:
        fail("the PDF shows the temperature charts on %d pages, expected 3 (Cp, H, S)" % chart_pages)
    text = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], stdout=subprocess.PIPE).stdout.decode()
    for title in ["Cp [kJ/kg/°K]", "Enthalpy [kJ/kg]", "Entropy [kJ/kg/°K]", "Function", "Integration"]:
        if title not in text:
            fail("the PDF shows no axis titled %r" % title)


def main():
    source, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    ods_path = convert(source, work, "ods")
    pdf_path = convert(source, work, "pdf")
    if ods_path is None or pdf_path is None:
        return
    with zipfile.ZipFile(ods_path) as ods:
        content = ET.fromstring(ods.read("content.xml"))
        tables = content.findall(".//" + q("table:table"))
        names = [t.get(q("table:name")) for t in tables]
        if names != list(CHARTS):
            fail("LibreOffice reads sheets %r, expected %r" % (names, list(CHARTS)))
            return
        for table in tables:
            name = table.get(q("table:name"))
            check_formulas(name, table)
            objects = chart_objects(table)
            if len(objects) != len(CHARTS[name]):
                fail("%s: %d charts, expected %d" % (name, len(objects), len(CHARTS[name])))
                continue
            for path, expected in zip(objects, CHARTS[name]):
                check_chart(ods, name, path, expected)
    check_pdf(pdf_path)


if __name__ == "__main__":
    main()
    finish(failures, "LibreOffice reads every formula and chart of the example workbook")
