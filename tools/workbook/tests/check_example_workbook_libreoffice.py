#!/usr/bin/python3
"""Opens the example workbook in LibreOffice, a reader written elsewhere: converts it to
OpenDocument and to PDF, checks that LibreOffice reads every formula back as the sheets
write it (the generator lists them; the add-in functions by name), that each chart arrives as an XY scatter chart with its
series and axis titles on its sheet, and that the PDF pages show the charts.

usage: check_example_workbook_libreoffice.py example_spreadsheet.xls WORK_DIRECTORY GENERATOR
LibreOffice recalculates on loading and has no add-in, so the values it shows are not
checked here; the stored results are (check_example_workbook.py)."""
import os
import re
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


# A1 references and ranges, $ marks included.
REFERENCE = re.compile(r"(\$?[A-Z]{1,2}\$?[0-9]+)(?::(\$?[A-Z]{1,2}\$?[0-9]+))?")


def opendocument(formula):
    """A formula as LibreOffice writes it back into OpenDocument: "of:=" before it,
    references in brackets with a dot ([.A8], [.$J$3:.$J$14]), arguments parted by ";";
    texts in quotes as they are."""
    parts = re.split(r'("[^"]*")', formula[1:])
    for k in range(0, len(parts), 2):
        parts[k] = REFERENCE.sub(lambda m: "[." + m.group(1) + (":." + m.group(2) if m.group(2) else "") + "]",
                                 parts[k].replace(",", ";"))
    return "of:=" + "".join(parts)


def written_formulas(generator):
    """{sheet: {cell: (formula in OpenDocument's form, columns)}} for every formula the
    example's sheets write, as the generator lists them; an array formula once."""
    listing = subprocess.run([generator, "--formulas"], capture_output=True, text=True, check=True).stdout
    sheets = {}
    for line in listing.splitlines():
        fields = line.split("\t")
        columns = int(fields[4]) if len(fields) > 3 else 1
        sheets.setdefault(fields[0], {})[fields[1]] = (opendocument(fields[2]), columns)
    return sheets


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


def check_formulas(name, table, written):
    found = {}
    for cell_name, cell in cells(table):
        formula = cell.get(q("table:formula"))
        if formula is not None:
            found[cell_name] = (formula, int(cell.get(q("table:number-matrix-columns-spanned"), "1")))
    if len(found) != len(written):
        fail("%s: LibreOffice reads %d formulas, the sheet writes %d" % (name, len(found), len(written)))
    for cell_name, (formula, _) in sorted(found.items()):
        if "#NAME" in formula or "Err:" in formula or "#REF" in formula:
            fail("%s!%s: LibreOffice reads %s" % (name, cell_name, formula))
    for cell_name, (formula, width) in sorted(written.items()):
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
    written = written_formulas(sys.argv[3])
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
            check_formulas(name, table, written.get(name, {}))
            objects = chart_objects(table)
            if len(objects) != len(CHARTS[name]):
                fail("%s: %d charts, expected %d" % (name, len(objects), len(CHARTS[name])))
                continue
            for path, expected in zip(objects, CHARTS[name]):
                check_chart(ods, name, path, expected)
    check_pdf(pdf_path)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main()
    finish(failures, "LibreOffice reads every formula and chart of the example workbook")
