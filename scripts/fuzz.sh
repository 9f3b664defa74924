#!/usr/bin/env bash
# Runs every libFuzzer target of tests/fuzz for MINUTES minutes each (default
# 1), with AddressSanitizer and UndefinedBehaviorSanitizer, starting from the
# checked-in seeds; built with clang (installed when missing). Prints each
# target's executions; inputs that crash are kept in
# $FUZZ_BUILD_DIR/findings/<target>/.
#   scripts/fuzz.sh [MINUTES] [TARGET...]
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages "${CLANG_PACKAGES[@]}"
FUZZ_BUILD_DIR="${FUZZ_BUILD_DIR:-$BUILD_DIR-fuzz}"
minutes="${1:-1}"
seconds="${FUZZ_SECONDS:-$((minutes * 60))}"
shift || true

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_BUILD_DIR" -DCMAKE_BUILD_TYPE=Sanitize -DDICT_LIBFUZZER=ON \
    "${launcher[@]}" >/dev/null
all=($(sed -n 's/^ *"\([a-z0-9-]*\):Fuzz.*/\1/p' "$ROOT/tests/fuzz/CMakeLists.txt"))
targets=("${@:-${all[@]}}")
cmake --build "$FUZZ_BUILD_DIR" -j"${BUILD_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz-}" -- --no-print-directory

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="suppressions=$ROOT/scripts/sanitizers/ubsan.supp:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
    corpus="$FUZZ_BUILD_DIR/corpus/$t"
    findings="$FUZZ_BUILD_DIR/findings/$t"
    mkdir -p "$corpus" "$findings"
    cp -n "$ROOT/tests/fuzz/corpus/$t/"* "$corpus/" 2>/dev/null || true
    log="$FUZZ_BUILD_DIR/$t.log"
    if "$FUZZ_BUILD_DIR/tests/fuzz/fuzz-$t" -max_total_time=$seconds -print_final_stats=1 \
         -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1; then
        result="no finding"
    else
        result="FINDING (see $log)"
        status=1
    fi
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    printf '%-20s %12s executions  %s\n' "$t" "${execs:-?}" "$result"
done
exit $status
