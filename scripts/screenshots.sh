#!/bin/sh
# Makes the README's screenshots again from the real windows, without a display:
#   scripts/screenshots.sh [BUILD_DIR]   (default: build)
# Builds the screenshot program, writes the pictures into docs/screenshots/ and, when pdftoppm is
# installed, turns the first pages of the lesson plan's and the overview's printouts into printout-page.png
# and overview-printout.png.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
out="$here/docs/screenshots"

cmake --build "$build" --target quillory_screenshots
QT_QPA_PLATFORM=offscreen "$build/tools/quillory_screenshots" "$out" \
    "$here/examples/Period 3 Science.grd" "$here/tests/data/week-multiline.pln"

if command -v pdftoppm >/dev/null 2>&1; then
    pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$out/lesson-printout.pdf" "$out/printout-page"
    pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$out/overview-printout.pdf" "$out/overview-printout"
else
    echo "pdftoppm not found: printout-page.png and overview-printout.png left as they were" >&2
fi
rm -f "$out/lesson-printout.pdf" "$out/overview-printout.pdf"
# The manual shows the overview and the print preview too.
mkdir -p "$here/help/pictures"
cp "$out/class-overview.png" "$out/print-preview.png" "$here/help/pictures/"
ls -l "$out"
