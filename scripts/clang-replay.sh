#!/usr/bin/env bash
# The fuzz targets' corpus replays built with clang and run. With test.sh's
# gcc build, CI compiles every library with both compilers, so a break that
# only one of them finds fails CI. Unoptimised and without sanitizers: the
# point is the compile (the sanitized replays run in sanitize.sh).
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages "${CLANG_PACKAGES[@]}"
CLANG_BUILD_DIR="${CLANG_BUILD_DIR:-$BUILD_DIR-clang}"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# A build type of our own has no flags: -O0, no debug information.
CXX=clang++ cmake -S "$ROOT" -B "$CLANG_BUILD_DIR" -DCMAKE_BUILD_TYPE=Plain "${launcher[@]}" >/dev/null
targets=()
while IFS= read -r t; do targets+=("fuzz-replay-$t"); done \
  < <(sed -n 's/^ *"\([a-z0-9-]*\):Fuzz.*/\1/p' "$ROOT/tests/fuzz/CMakeLists.txt")
cmake --build "$CLANG_BUILD_DIR" -j"${BUILD_JOBS:-$(nproc)}" --target "${targets[@]}" -- --no-print-directory
cd "$CLANG_BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -R '^fuzz\.replay\.'
