#!/usr/bin/env bash
# Builds Quillory (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target quillory -j"$(nproc)"
exec build/quillory
