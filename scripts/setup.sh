#!/usr/bin/env bash
# Shared set-up: installs missing Debian packages, builds the project and
# imports the FreeDict and Apertium dictionaries into the build's resources
# folder.
# Sourced by run.sh and test.sh; BUILD_DIR may be set by the caller.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsqlite3-dev sqlite3 libpcre2-dev zlib1g-dev
  libespeak-ng-dev espeak-ng-data libpcaudio-dev libasound2-dev
  libxcb1-dev xvfb
  googletest libgtest-dev
  dict-freedict-eng-spa dict-freedict-spa-eng
  apertium-eng-spa lttoolbox lttoolbox-dev
  libhunspell-dev hunspell-es hunspell-en-gb hunspell-en-us
)
# The sanitizer and fuzz builds (scripts/sanitize.sh, scripts/fuzz.sh) use
# clang with its sanitizer and libFuzzer runtimes.
CLANG_PACKAGES=(clang libclang-rt-dev)
APERTIUM_DIR=/usr/share/apertium/apertium-eng-spa
# Spelling dictionaries that tell misspelt words in FreeDict's text.
HUNSPELL_DIR=/usr/share/hunspell
# Translations a bilingual reader judged wrong, left out at import.
REVIEWED_ROWS="$ROOT/tools/importer/reviewed-rows.tsv"
# Everyday words no source gives as a learner meets them, added at import.
SUPPLEMENTARY_ROWS="$ROOT/tools/importer/supplementary-rows.tsv"
# Everyday word frequencies (film subtitle counts) that order translations
# the sources agree on equally, kept in the checkout with their licences.
FREQUENCY_DIR="$ROOT/tools/data/word-frequency"
# FreeDict's dictd files and the packages the reviewed list was read against.
DICTD_DIR=/usr/share/dictd
SOURCE_PACKAGES=(dict-freedict-eng-spa dict-freedict-spa-eng apertium-eng-spa)

# PACKAGES and any further ones given.
install_missing_packages() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# What running the program needs: the program, its desktop icon (for
# `cmake --install`) and the set-up tools; the tests and the benchmark are left.
RUN_TARGETS=(dictionary dictionary-icon dict-import dict-apertium-words dict-snapshot)

# CMake's cache and makefiles name the folder they were made in, and CMake
# refuses a cache made elsewhere. A build folder copied or moved here is
# configured afresh, keeping the settings that name no folder; make then
# builds again what the new paths touch, and the import stays (its stamp
# names no folder). Prints the -D options of the kept settings.
settings_of_moved_build() {
  local cache="$BUILD_DIR/CMakeCache.txt" made_in entry
  [ -f "$cache" ] || return 0
  made_in="$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")"
  { [ -z "$made_in" ] || [ "$made_in" -ef "$BUILD_DIR" ]; } && return 0
  echo "setup: $BUILD_DIR was configured as $made_in; configuring it afresh here" >&2
  while IFS= read -r entry; do printf '%s\n' "-D${entry/:UNINITIALIZED=/=}"; done < <(
    grep -E '^[A-Za-z0-9_]+:(BOOL|STRING|FILEPATH|PATH|UNINITIALIZED)=' "$cache" | grep -vF "$made_in")
  rm -f "$cache"
}

# Builds the targets given, or everything when none is.
build_project() {
  local launcher=() targets=() kept=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  [ $# -gt 0 ] && targets=(--target "$@")
  mapfile -t kept < <(settings_of_moved_build)
  cmake -S "$ROOT" -B "$BUILD_DIR" --no-warn-unused-cli "${kept[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    >/dev/null
  cmake --build "$BUILD_DIR" -j"${BUILD_JOBS:-$(nproc)}" "${targets[@]}" -- --no-print-directory
}

# The installed versions of the source packages, "name version, ...".
installed_versions() {
  dpkg-query -W -f='${Package} ${Version}, ' "${SOURCE_PACKAGES[@]}" 2>/dev/null || true
}

# One line per input: its path below its root (labelled) and a hash of its
# contents, or "missing".
content_line() {
  local label="$1" root="$2" name="$3"
  if [ -r "$root/$name" ]; then
    echo "$label/$name $(sha256sum <"$root/$name" | cut -d' ' -f1)"
  else
    echo "$label/$name missing"
  fi
}

# The same for a program built here, by its code and data alone: its debug
# information and build id name the folder it was built in.
program_line() {
  local name="$1" stripped
  stripped="$(mktemp)"
  if objcopy --strip-all --remove-section=.note.gnu.build-id "$BUILD_DIR/$name" "$stripped" 2>/dev/null; then
    echo "build/$name $(sha256sum <"$stripped" | cut -d' ' -f1)"
  else
    echo "build/$name missing"
  fi
  rm -f "$stripped"
}

# The data an import reads: each source file, the reviewed and
# supplementary lists and the word-frequency lists, by contents (a package
# upgrade may bring files older than the last import).
# tools/import-digest.sh names them too.
import_data() {
  local name
  for name in freedict-{eng-spa,spa-eng}.{index,dict.dz}; do content_line dictd "$DICTD_DIR" "$name"; done
  for name in {eng-spa,spa-eng}.{autobil,autogen,automorf}.bin; do content_line apertium "$APERTIUM_DIR" "$name"; done
  for name in {es_ES,en_GB,en_US}.{aff,dic}; do content_line hunspell "$HUNSPELL_DIR" "$name"; done
  content_line checkout "$ROOT" "${REVIEWED_ROWS#"$ROOT"/}"
  content_line checkout "$ROOT" "${SUPPLEMENTARY_ROWS#"$ROOT"/}"
  for name in english.txt spanish.txt; do content_line checkout "$ROOT" "${FREQUENCY_DIR#"$ROOT"/}/$name"; done
}

# What the import is made of: the importer and its Apertium reader, its
# data and the source packages' versions. No line names a folder or a file
# time, so a build folder copied or moved elsewhere finds its import current.
import_inputs() {
  program_line tools/dict-import
  program_line tools/dict-apertium-words
  import_data
  installed_versions
}

# Imports again when anything import_inputs lists changed; the stamp holds
# what the last import was made of. The importer's output is kept beside
# the database (.import-report, not installed; the tests read its
# warnings). Status 3: the database was written but an Apertium file could
# not be read; the stamp is left unset so the next set-up tries again.
import_dictionary() {
  local db="$BUILD_DIR/resources/database_01.vdb"
  local stamp="$BUILD_DIR/resources/.imported"
  local report="$BUILD_DIR/resources/.import-report"
  local inputs
  inputs="$(import_inputs)"
  if [ -f "$db" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$inputs" ]; then
    return 0
  fi
  rm -f "$stamp"
  local status=0
  mkdir -p "$BUILD_DIR/resources"
  "$BUILD_DIR/tools/dict-import" --freedict "$DICTD_DIR" --apertium "$APERTIUM_DIR" --spelling "$HUNSPELL_DIR" \
    --reviewed "$REVIEWED_ROWS" --supplementary "$SUPPLEMENTARY_ROWS" --frequency "$FREQUENCY_DIR" --installed "$(installed_versions)" --output "$db" >"$report" 2>&1 || status=$?
  cat "$report"
  if [ "$status" -eq 3 ]; then
    echo "setup: an Apertium dictionary was left out (see above); the others are in place" >&2
    return 0
  fi
  [ "$status" -eq 0 ] || return "$status"
  printf '%s' "$inputs" >"$stamp"
}

# The default start-up snapshot: the program's own look-up of what a first
# start shows, "apple" with "begin with" (popup row 0) in every dictionary (no
# selection), "apple — manzana" first; the window shows the count it holds, so
# Find on the first screen gives the same. While an Apertium dictionary is
# missing (no import stamp) there is no default snapshot: the first start then
# shows an empty result. The snapshot is made again when the database, the
# tool or this script (the look-up's arguments) is newer.
build_default_snapshot() {
  local db="$BUILD_DIR/resources/database_01.vdb"
  local snapshot="$BUILD_DIR/resources/Application Startup Settings PPC"
  if [ ! -f "$BUILD_DIR/resources/.imported" ]; then
    rm -f "$snapshot"
    echo "setup: no default start-up snapshot while a dictionary is missing" >&2
    return 0
  fi
  if [ -f "$snapshot" ] && [ "$snapshot" -nt "$db" ] && [ "$snapshot" -nt "$BUILD_DIR/tools/dict-snapshot" ] \
     && [ "$snapshot" -nt "$ROOT/scripts/setup.sh" ]; then
    return 0
  fi
  "$BUILD_DIR/tools/dict-snapshot" --database "$db" --word apple --kind 0 --output "$snapshot"
}

# Arguments: the targets to build (all when none).
setup_all() {
  install_missing_packages
  build_project "$@"
  import_dictionary
  build_default_snapshot
}
