#!/usr/bin/env bash
# The README's run command as a user meets it: scripts/run.sh in the checkout,
# on a fresh home folder, headless. A first run looks a word up; a second run
# shows it again. Each run must show the main window with a result, end
# cleanly on SIGTERM and leave every file where the README says it is.
# It runs on a build folder of its own, so it never reconfigures, rebuilds or
# re-imports the one the other tests are using beside it: that folder is
# configured as the tested one and seeded with the tested one's outputs and
# import, so run.sh finds it built, as a user's second run does. The import's
# stamp names no folder and no file time, only the contents of the importer
# and its sources, so run.sh does not import again either: the test fails if
# it does.
#   tests/smoke/run-command.sh BUILD_DIR
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
TESTED="$(cd "${1:?build folder}" && pwd)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "run-command smoke test: $*" >&2; [ -f "$work/stderr" ] && sed 's/^/  | /' "$work/stderr" >&2; exit 1; }

# None of the program's settings from the caller's shell, as for the tests.
while IFS= read -r name; do unset "$name"; done < <(compgen -e | grep '^DICT_')

BUILD_DIR="$work/build"
# Copies the tested folder's files that the find tests name (the tests' and
# the benchmark's own are not needed) to the same places here, all of them
# newer than anything copied or made here before, as make wants an output
# newer than its inputs.
copy_outputs() {
    local files=()
    while IFS= read -r -d '' file; do files+=("$file"); done < <(
        cd "$TESTED" && find . \( -path ./tests -o -path ./bench \) -prune -o -type f \( "$@" \) -print0)
    [ ${#files[@]} -gt 0 ] || return 0
    (cd "$TESTED" && cp --parents -t "$BUILD_DIR" "${files[@]}") || fail "could not copy the tested build's outputs"
    (cd "$BUILD_DIR" && touch -d "@$(date +%s.%N)" "${files[@]}")
}
seed() {
    # The tested folder's settings (build type, flags, compiler ...), but none
    # that names that folder.
    local settings=()
    while IFS= read -r entry; do settings+=("-D${entry/:UNINITIALIZED=/=}"); done < <(
        grep -E '^[A-Za-z0-9_]+:(BOOL|STRING|FILEPATH|PATH|UNINITIALIZED)=' "$TESTED/CMakeCache.txt" | grep -vF "$TESTED")
    cmake -S "$ROOT" -B "$BUILD_DIR" "${settings[@]}" >"$work/seed.log" 2>&1 ||
        { cat "$work/seed.log" >&2; fail "could not configure $BUILD_DIR"; }
    # In the order the build makes them: generated sources, precompiled
    # headers, the picture tool and its pictures, objects, libraries, programs
    # and the icon drawn by one.
    copy_outputs -path './*_autogen/*' -not -path '*/CMakeFiles/*'
    copy_outputs -name '*.gch' -o -name '*.pch'
    copy_outputs -path './ui/CMakeFiles/dict-pictures.dir/*.o'
    copy_outputs -path ./ui/dict-pictures
    copy_outputs -path './ui/drawn/*.ppm'
    copy_outputs -path './ui/qrc_*.cpp'
    copy_outputs -name '*.o' -not -path './ui/CMakeFiles/dict-pictures.dir/*'
    copy_outputs -name '*.a'
    copy_outputs -perm -u+x -not -name '*.sh' -not -path ./ui/dict-pictures
    copy_outputs -path './icons/*'
    # What differs here (the generated sources' settings name this folder) is
    # made again now, so that run.sh finds everything built.
    local targets
    targets=$(bash -c 'source "$1/scripts/setup.sh" && echo "${RUN_TARGETS[*]}"' _ "$ROOT")
    # shellcheck disable=SC2086
    cmake --build "$BUILD_DIR" -j"${BUILD_JOBS:-$(nproc)}" --target $targets >>"$work/seed.log" 2>&1 ||
        { cat "$work/seed.log" >&2; fail "could not build $BUILD_DIR"; }
    # Last the imported database, its stamp and the snapshot made from it.
    copy_outputs -path ./resources/database_01.vdb
    copy_outputs -path ./resources/.imported
    copy_outputs -path './resources/Application Startup Settings PPC'
}
seed

# The README's places: ~/.config and ~/.local/share of a fresh home.
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen DICT_REPORT_READY=1
# An update check, should one start, goes nowhere.
export DICT_VERSIONS_URL=http://127.0.0.1:9/versions.txt
prefs="$HOME/.config/Tolvek/English-Spanish Dict"
data="$HOME/.local/share/Tolvek/English-Spanish Dict"

# A zombie still answers kill -0: only a running process counts.
running() { local state; state=$(ps -o stat= -p "$1" 2>/dev/null) && [ "${state:0:1}" != Z ]; }

# One run: starts the command, waits for its readiness line, ends it by SIGTERM.
run() {
    : >"$work/stderr"
    BUILD_DIR="$BUILD_DIR" "$ROOT/scripts/run.sh" "$@" >/dev/null 2>"$work/stderr" &
    local pid=$! waited=0
    until grep -q '^ready: ' "$work/stderr"; do
        running "$pid" || { wait "$pid"; fail "scripts/run.sh $* ended with status $? before the window showed a result"; }
        [ $waited -lt 2400 ] || { kill -KILL "$pid"; fail "scripts/run.sh $* showed no result within 240 s"; }
        sleep 0.1; waited=$((waited + 1))
    done
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    [ $status -eq 0 ] || fail "scripts/run.sh $* ended with status $status on SIGTERM"
    sed -n 's/^ready: //p' "$work/stderr" | head -n 1
}

first=$(run house) || exit 1
# The set-up keeps each import's output there; the seeded folder has none.
[ -e "$BUILD_DIR/resources/.import-report" ] && fail "scripts/run.sh imported again in a folder seeded with an import"
case "$first" in ""|"Found: 0") fail "the look-up of \"house\" showed \"$first\"";; esac
[ -s "$prefs/Preferences_02" ] || fail "no settings file at $prefs/Preferences_02"
[ -s "$data/Application Startup Settings PPC" ] || fail "no start-up snapshot in $data"
ls "$data/Links/"*/01.txt >/dev/null 2>&1 || fail "no links folder with its files in $data/Links"

second=$(run) || exit 1
[ "$second" = "$first" ] || fail "the second start showed \"$second\", not the last result \"$first\""
[ -s "$prefs/Preferences_02 2" ] || fail "no settings backup at $prefs/Preferences_02 2"
echo "run-command smoke test: both runs showed \"$first\" and ended cleanly"
