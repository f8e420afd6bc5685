#!/usr/bin/env bash
# Measures the release build side by side with a bare Qt window in the same run:
#  - start-up to the first drawn window (median of N runs each, offscreen), and its ratio to a bare window
#    showing one line of text (which, like any window with text, loads the fonts) and to an empty one;
#    whole runs, shut-down included, beside them;
#  - start-up as the X server sees it (under Xvfb, median of XRUNS runs, default 9): until the window is mapped
#    and its drawing has settled, for a bare window with a toolbar and a menu, Quillory started plainly and
#    Quillory opening the largest class given on its command line;
#  - opening and drawing the largest class (45 students x 11 categories x 45 grades);
#  - the largest printouts to PDF.
# Usage: benchmarks/run.sh [runs]   (default 30); STARTUP_ONLY=1 benchmarks/run.sh [runs] stops after start-up.
# The X-side timing installs what it needs (Xvfb, the X libraries' headers) when any is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-30}"
scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j"$(nproc)" --target quillory startup_bare startup_bare_text startup_quillory xstart_bare \
    bench_largestclass \
    $(grep -o 'quillory_test(bench_[a-z]*' tests/CMakeLists.txt | sed 's/quillory_test(//' | sort -u) >/dev/null

export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false'
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" XDG_DOCUMENTS_DIR="$home/Documents"
mkdir -p "$XDG_CONFIG_HOME/Quilly" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A complete profile, so the start-up does not stop at the profile board, and zoom 100 % as the bare window.
printf '[User]\nschool=Benchmark School\nteacher=Ms. Bench\ngrade%%20level=5\nsubject=Science\nfail%%20limit=70\n[Display]\nzoom=100\n' \
    > "$XDG_CONFIG_HOME/Quilly/Quilly.conf"

# Runs the three probes $runs times, taking turns so that a change in the machine's load falls on all of them
# alike. For each probe: the median time from launch to the first drawn window (the probe prints the wall
# clock once it has drawn) and from launch to the end of the process, in milliseconds.
probes=(startup_bare startup_bare_text startup_quillory)
declare -A drawn whole
for probe in "${probes[@]}"; do "build-release/benchmarks/$probe" >/dev/null 2>&1; done # warm the caches
for _ in $(seq "$runs"); do
    for probe in "${probes[@]}"; do
        t0=${EPOCHREALTIME/[.,]/}
        "build-release/benchmarks/$probe" >"$home/shown" 2>/dev/null
        t1=${EPOCHREALTIME/[.,]/}
        drawn[$probe]+="$(($(tail -n 1 "$home/shown") - t0)) "
        whole[$probe]+="$((t1 - t0)) "
    done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'; }
bare=$(median <<<"${drawn[startup_bare]}")
text=$(median <<<"${drawn[startup_bare_text]}")
app=$(median <<<"${drawn[startup_quillory]}")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a/b}'; }
echo "Start-up to the first drawn window (median of $runs): bare Qt window ${bare} ms, bare window with a line" \
     "of text ${text} ms, Quillory ${app} ms; ratio $(ratio "$app" "$text") to the window with text (goal: at" \
     "most 1.2), $(ratio "$app" "$bare") to the empty window"
echo "Whole runs, shut-down included (median of $runs): bare $(median <<<"${whole[startup_bare]}") ms," \
     "with text $(median <<<"${whole[startup_bare_text]}") ms, Quillory $(median <<<"${whole[startup_quillory]}") ms"

# Start-up seen from the X server: xstartmon (benchmarks/xstartmon.c) starts the program and follows the
# server's map and damage events until nothing has been drawn for 700 ms; the time of the last drawing is the
# settled time. The three take turns; the first round only warms the caches.
xruns="${XRUNS:-9}"
xneed=()
for p in xvfb libx11-dev libxdamage-dev libxfixes-dev libxtst-dev gcc; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || xneed+=("$p")
done
if [ ${#xneed[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${xneed[@]}" >/dev/null
fi
gcc -O2 -o "$home/xstartmon" benchmarks/xstartmon.c -lX11 -lXdamage -lXfixes -lXtst
cp tests/data/largest-class.grd "$home/LARGEST.grd"
display=":$((90 + RANDOM % 200))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$home"' EXIT
sleep 1
settled() { # $1 = the window's title (a regular expression), then the command; prints the settled time in ms
    local title=$1
    shift
    (cd "$home" && DISPLAY="$display" QT_QPA_PLATFORM=xcb "$home/xstartmon" -t 15 -q 700 -n "$title" -- "$@" 2>/dev/null) |
        sed -n 's/.*settled_ms=\([0-9.]*\).*/\1/p'
}
xbare=() xplain=() xclass=()
for round in $(seq 0 "$xruns"); do
    b=$(settled '^Bare window$' "$PWD/build-release/benchmarks/xstart_bare")
    p=$(settled '^Quillory$' "$PWD/build-release/quillory")
    c=$(settled '^Quillory for ' "$PWD/build-release/quillory" "$home/LARGEST.grd")
    [ "$round" = 0 ] && continue
    xbare+=("${b:-99999}") xplain+=("${p:-99999}") xclass+=("${c:-99999}")
done
kill "$xvfb" 2>/dev/null || true
xmedian() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]}'; }
b=$(xmedian "${xbare[@]}") p=$(xmedian "${xplain[@]}") c=$(xmedian "${xclass[@]}")
echo "Start-up seen from the X server, mapped and drawn (Xvfb, median of $xruns): bare window $b ms," \
     "Quillory $p ms ($(ratio "$p" "$b") x), Quillory opening the largest class $c ms ($(ratio "$c" "$b") x the bare" \
     "window, goal: at most 1.25; $(awk -v c="$c" -v p="$p" 'BEGIN {printf "%.1f", c - p}') ms beyond a plain start)"

[ -n "${STARTUP_ONLY:-}" ] && exit 0
for bench in build-release/tests/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    (cd "$home" && "$OLDPWD/$bench" -median 5 2>&1 | grep -E '^RESULT|msecs per' | paste - - |
        sed -E 's/RESULT : [A-Za-z]+::([A-Za-z_]+)\(?\)?:?/\1/; s/ +/ /g')
done
