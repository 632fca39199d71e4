#!/usr/bin/env bash
# Installs what is missing (every list in scripts/packages/), builds everything, and runs every
# test headless through CTest, twice: built as usual in build/, then built with AddressSanitizer
# and UndefinedBehaviorSanitizer in build-asan/. Then runs the fuzzer of a press, built with clang
# in build-fuzz/, for FUZZ_SECONDS (30).
#
# Arguments go to both ctest runs (e.g. -R Form1Test). QUIRAVEL_CHECKS picks the runs, by default
# "normal sanitize fuzz". Every run is made even when an earlier one fails; the exit status says
# whether all passed.
# shellcheck source=scripts/common.sh
. "$(dirname "$0")/common.sh"
mapfile -t lists < <(all_package_lists)
install_missing "${lists[@]}"

CHECKS=${QUIRAVEL_CHECKS:-normal sanitize fuzz}
ASAN_BUILD_DIR=${ASAN_BUILD_DIR:-$ROOT/build-asan}
FUZZ_BUILD_DIR=${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
FUZZ_SECONDS=${FUZZ_SECONDS:-30}
export QT_QPA_PLATFORM=offscreen

run_ctest() {
    ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" "$@"
}

normal() {
    configure_and_build -DQUIRAVEL_REQUIRE_TESTS=ON
    run_ctest "$@"
}

# Any memory error, leak or undefined behaviour fails the test it happens in. Leaks inside
# libraries that are not ours are suppressed in tests/sanitizers/lsan.supp, each with its reason.
sanitize() {
    BUILD_DIR=$ASAN_BUILD_DIR
    configure_and_build -DQUIRAVEL_SANITIZE=ON -DQUIRAVEL_REQUIRE_TESTS=ON
    export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$ROOT/tests/sanitizers/lsan.supp
    # The property test is several times slower here; a million inputs run in the normal build.
    export QUIRAVEL_PROPERTY_INPUTS=${QUIRAVEL_PROPERTY_INPUTS:-200000}
    run_ctest "$@"
}

# The corpus that libFuzzer grows stays in build-fuzz/corpus for the next run; a failing input is
# written to build-fuzz/ as crash-*.
fuzz() {
    if [ ! -f "$FUZZ_BUILD_DIR/build.ninja" ]; then
        cmake -S "$ROOT/fuzz" -B "$FUZZ_BUILD_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++
    fi
    cmake --build "$FUZZ_BUILD_DIR" --parallel
    mkdir -p "$FUZZ_BUILD_DIR/corpus"
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$FUZZ_BUILD_DIR/press_fuzzer" \
        -max_total_time="$FUZZ_SECONDS" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$FUZZ_BUILD_DIR/" "$FUZZ_BUILD_DIR/corpus"
}

passed=0
failed=0
for check in $CHECKS; do
    case $check in
    normal | sanitize | fuzz) ;;
    *)
        echo "unknown check '$check' in QUIRAVEL_CHECKS: use normal, sanitize, fuzz" >&2
        exit 2
        ;;
    esac
    echo "=== $check"
    start=$SECONDS
    # Each run in a subshell of its own, stopping at its first error.
    set +e
    (
        set -e
        "$check" "$@"
    )
    status=$?
    set -e
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
        echo "=== $check passed in $((SECONDS - start)) s"
    else
        failed=$((failed + 1))
        echo "=== $check FAILED (status $status) in $((SECONDS - start)) s" >&2
    fi
done
echo "checks: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
