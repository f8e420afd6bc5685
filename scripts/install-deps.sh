#!/usr/bin/env bash
# Installs the Debian packages Quillory needs to build, run and test, when any is missing.
set -euo pipefail

packages=(cmake make g++ clang clang-tidy libclang-rt-14-dev qt6-base-dev qt6-base-private-dev libfontconfig-dev libqt6svg6 fonts-liberation2 fonts-dejavu-core poppler-utils
          desktop-file-utils libxml2-utils appstream ccache)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
