#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer (with LeakSanitizer)
# and UndefinedBehaviorSanitizer at -O1: every test of dict_tests, the real
# program the fault tests start, the importer, the fuzz replays. Any finding
# in our code fails the run; findings inside Qt or the system libraries are
# suppressed in scripts/sanitizers/, each entry with its reason. No test is
# left out.
# Run after scripts/test.sh (.ci/run does): the dictionary database and the
# default snapshot come from its build, so the tests that read the real
# dictionary run here too.
#   scripts/sanitize.sh [gtest filter]
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
SAN_BUILD_DIR="${SAN_BUILD_DIR:-$BUILD_DIR-asan}"
filter="${1:-*}"
# The small-screen windows need the offscreen screen their CTest group sets
# (1024x600, and 800x500 for the smallest): each suite runs in a process of
# its own beside the shards.
screen_suites=()
if [[ "$filter" == "*" ]]; then
  filter="*-SmallScreen.*:SmallestScreen.*"
  screen_suites=("SmallScreen.*=screen-1024x600.json" "SmallestScreen.*=screen-800x500.json")
fi

for f in database_01.vdb "Application Startup Settings PPC"; do
  [ -f "$BUILD_DIR/resources/$f" ] || { echo "sanitize.sh: run scripts/test.sh first (no $BUILD_DIR/resources/$f)"; exit 1; }
done

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# gcc, as test.sh (clang builds in clang-replay.sh): a tree configured
# before with clang is configured afresh.
if grep -qs '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' "$SAN_BUILD_DIR/CMakeCache.txt"; then
  rm -rf "$SAN_BUILD_DIR/CMakeCache.txt" "$SAN_BUILD_DIR/CMakeFiles"
fi
CXX=c++ cmake -S "$ROOT" -B "$SAN_BUILD_DIR" -DCMAKE_BUILD_TYPE=Sanitize -DDICT_SANITIZE=ON "${launcher[@]}" >/dev/null
# What the tests run; the benchmark is not one of them.
targets=(dict_tests)
while IFS= read -r t; do targets+=("fuzz-replay-$t"); done \
  < <(sed -n 's/^ *"\([a-z0-9-]*\):Fuzz.*/\1/p' "$ROOT/tests/fuzz/CMakeLists.txt")
cmake --build "$SAN_BUILD_DIR" -j"${BUILD_JOBS:-$(nproc)}" --target "${targets[@]}" -- --no-print-directory
mkdir -p "$SAN_BUILD_DIR/resources"
# The import's report goes with the database: a test reads what it said.
for f in database_01.vdb "Application Startup Settings PPC" .import-report; do
  cp -p "$BUILD_DIR/resources/$f" "$SAN_BUILD_DIR/resources/$f"
done

supp="$ROOT/scripts/sanitizers"
# Child processes (the program, the importer, the mail stand-in) inherit these.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:suppressions=$supp/asan.supp"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$supp/ubsan.supp:print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

# One process per test case, as CTest runs them, would spend about a second
# of sanitizer and Qt start-up on each of some 700 cases; the suite runs
# instead as one shard per core, each a single process (the tests hold when
# run together). A shard that meets a finding stops there and fails.
logs="$SAN_BUILD_DIR/sanitize-logs"
rm -rf "$logs" && mkdir -p "$logs"
shards=$(nproc)
pids=()
cd "$SAN_BUILD_DIR/tests"
for ((i = 0; i < shards; i++)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i timeout --kill-after=10 1200 \
    ./dict_tests --gtest_filter="$filter" >"$logs/shard-$i.log" 2>&1 &
  pids+=($!)
done
screen_pids=()
for suite in "${screen_suites[@]}"; do
  QT_QPA_PLATFORM="offscreen:configfile=$ROOT/tests/data/${suite#*=}" timeout --kill-after=10 1200 \
    ./dict_tests --gtest_filter="${suite%%=*}" >"$logs/${suite#*=}.log" 2>&1 &
  screen_pids+=($!)
done
status=0
for ((i = 0; i < shards; i++)); do
  if ! wait "${pids[i]}"; then
    status=1
    echo "=== shard $i of $shards failed; the end of $logs/shard-$i.log:"
    grep -E '^\[  FAILED  \]' "$logs/shard-$i.log" | sort -u || true
    tail -n 60 "$logs/shard-$i.log"
  fi
done
for ((i = 0; i < ${#screen_pids[@]}; i++)); do
  if ! wait "${screen_pids[i]}"; then
    status=1
    log="$logs/${screen_suites[i]#*=}.log"
    echo "=== the cases of ${screen_suites[i]%%=*} failed; the end of $log:"
    tail -n 60 "$log"
  fi
done
ran=$(cat "$logs"/*.log | grep -c '^\[       OK \]' || true)
echo "sanitize.sh: $ran test cases passed in $shards shards and the small-screen processes"

cd "$SAN_BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" -R '^fuzz\.replay\.' || status=1
exit $status
