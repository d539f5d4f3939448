#!/usr/bin/env bash
# Renders the first printed page of one sheet of the example workbook as Excel shows it
# with the add-in loaded: the formulas replaced by their stored results (LibreOffice has
# no add-in and would recalculate them), the charts drawn by LibreOffice.
#   render_sheet_picture.sh GENERATOR "TEXT ON THE PAGE" OUTPUT.png
# Run by hand to refresh the picture in docs/; the build does not run it.
set -euo pipefail
generator=$1 marker=$2 output=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$generator" --results-only "$work/example.xls"
HOME="$work/home" soffice --headless --norestore "-env:UserInstallation=file://$work/profile" \
    --convert-to pdf --outdir "$work" "$work/example.xls" >/dev/null 2>&1
pages=$(pdfinfo "$work/example.pdf" | awk '/^Pages:/ {print $2}')
for page in $(seq 1 "$pages"); do
    text=$(pdftotext -enc UTF-8 -f "$page" -l "$page" "$work/example.pdf" -)
    if [[ $text == *"$marker"* ]]; then
        pdftoppm -r 130 -f "$page" -l "$page" -png -singlefile "$work/example.pdf" "$work/page"
        convert "$work/page.png" -trim +repage -bordercolor white -border 12 -strip "$output"
        exit 0
    fi
done
echo "no page shows: $marker" >&2
exit 1
