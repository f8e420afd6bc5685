#!/usr/bin/env bash
# Checks that the project's includes point one way (see CODING_GUIDELINES.md):
#   core/                                never includes anything from gui/
#   gui/platform, gui/common             never include gui/app nor a subsystem folder
#   gui/<subsystem> (grades, lessons,    never include gui/app nor another subsystem folder
#     reports, files, help)
#   gui/app and src/main.cpp             are the only files that include gui/app
# Prints every include that breaks a rule and exits with 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

subsystems=(grades lessons reports files help)
failed=0

# Reports the includes of the files under folder that match pattern.
forbid() {
    local folder="$1" pattern="$2" rule="$3" hits
    [ -d "$folder" ] || return 0
    hits="$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]+\"$pattern" "$folder" || true)"
    if [ -n "$hits" ]; then
        echo "$rule:"
        echo "$hits" | sed 's/^/    src\//'
        failed=1
    fi
}

forbid core 'gui/' "core/ includes gui/"
for layer in platform common; do
    forbid "gui/$layer" "gui/(app|$(IFS='|'; echo "${subsystems[*]}"))/" "gui/$layer includes gui/app or a subsystem"
done
for s in "${subsystems[@]}"; do
    others="$(printf '%s\n' "${subsystems[@]}" | grep -vx "$s" | paste -sd '|')"
    forbid "gui/$s" "gui/(app|$others)/" "gui/$s includes gui/app or another subsystem"
done

# Windows read the class and the plan and change them only through the documents' operations: no
# assignment to a record's fields and no way around the const access under gui/.
fields='(studentNames|weights|gradeCounts|categoryNames|averages|planTexts|periodNames)\[[^]]*\]|studentCount|grades\([^)]*\)'
writes="$(grep -rnE --include='*.h' --include='*.cpp' \
    -e "\.($fields)[[:space:]]*([-+*/]?=[^=]|\+\+|--)" \
    -e "const_cast<[[:space:]]*(Gradebook|LessonPlan)" \
    -e "(^|[^[:alnum:]_])(Gradebook|LessonPlan)[[:space:]]*&[[:space:]]*[[:alnum:]_]+[[:space:]]*=" \
    gui | grep -vE "const[[:space:]]+(Gradebook|LessonPlan)[[:space:]]*&" || true)"
if [ -n "$writes" ]; then
    echo "gui/ writes the class or the plan instead of asking the document:"
    echo "$writes" | sed 's/^/    src\//'
    failed=1
fi

if [ "$failed" -ne 0 ]; then
    echo "Includes or document writes break the layering rules."
    exit 1
fi
echo "Includes follow the layering rules; gui/ changes the documents only through their operations."
