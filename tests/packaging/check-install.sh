#!/usr/bin/env bash
# Installs the build into a scratch folder and checks the desktop integration: every file in its place,
# the menu entry and the metainfo accepted by their validators, and the installed program answering
# --version.
set -euo pipefail
build="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
for f in bin/quillory \
         share/applications/org.quillory.Quillory.desktop \
         share/icons/hicolor/scalable/apps/org.quillory.Quillory.svg \
         share/metainfo/org.quillory.Quillory.metainfo.xml \
         share/mime/packages/quillory.xml \
         share/quillory/help/index.html; do
    [ -e "$root/usr/$f" ] || { echo "missing after install: $f"; exit 1; }
done

desktop-file-validate "$root/usr/share/applications/org.quillory.Quillory.desktop"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.quillory.Quillory.metainfo.xml"
fi
xmllint --noout "$root/usr/share/mime/packages/quillory.xml"
for ext in grd bup pln lbk; do
    grep -qF "pattern=\"*.$ext\"" "$root/usr/share/mime/packages/quillory.xml" || { echo "no MIME glob *.$ext"; exit 1; }
done
"$root/usr/bin/quillory" --version | grep -q '^Quillory [0-9]'
echo "install tree ok"
