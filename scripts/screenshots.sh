#!/bin/sh
# Makes the README's screenshots again from the real windows, without a display:
#   scripts/screenshots.sh [BUILD_DIR]   (default: build)
# Builds the screenshot program, writes the pictures into docs/screenshots/ and, when pdftoppm is
# installed, turns the printout's first page into printout-page.png.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
out="$here/docs/screenshots"

cmake --build "$build" --target quillory_screenshots
QT_QPA_PLATFORM=offscreen "$build/tools/quillory_screenshots" "$out" \
    "$here/examples/Period 3 Science.grd" "$here/tests/data/week-multiline.pln"

if command -v pdftoppm >/dev/null 2>&1; then
    pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$out/lesson-printout.pdf" "$out/printout-page"
else
    echo "pdftoppm not found: printout-page.png left as it was" >&2
fi
rm -f "$out/lesson-printout.pdf"
ls -l "$out"
