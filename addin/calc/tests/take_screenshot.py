#!/usr/bin/python3
"""Renders the first printed page of one sheet of the example workbook as LibreOffice Calc
shows it live, with Kelvaran.oxt installed: recalculated by the add-in, the chart drawn
from those values. Run by hand to refresh the picture in docs/; the build does not run it.

usage: take_screenshot.py Kelvaran.oxt example_spreadsheet.xls SHEET OUTPUT.png"""
import os
import subprocess
import sys
import tempfile

from office_session import OfficeSession, file_url, properties


def main(extension, workbook, sheet_name, output):
    with tempfile.TemporaryDirectory() as work:
        os.chmod(work, 0o755)  # LibreOffice may run as another user inside it
        with OfficeSession(os.path.join(work, "office"), extension) as office:
            doc = office.open(workbook)
            doc.calculateAll()
            for name in doc.Sheets.getElementNames():
                if name != sheet_name:
                    doc.Sheets.removeByName(name)
            doc.calculateAll()
            pdf = os.path.join(office.work_dir, "sheet.pdf")
            doc.storeToURL(file_url(pdf), properties(FilterName="calc_pdf_Export"))
            doc.close(True)
        page = os.path.join(work, "page")
        subprocess.run(["pdftoppm", "-r", "130", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, page], check=True)
        subprocess.run(["convert", page + ".png", "-trim", "+repage", "-bordercolor", "white", "-border", "12",
                        "-strip", output], check=True)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
