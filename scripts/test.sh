#!/usr/bin/env bash
# Installs what is missing (every list in scripts/packages/), then runs three checks:
# - normal: the format of every C++ source (clang-format), then everything built as usual in
#   build/ and every test run headless through CTest;
# - sanitize: everything but the benchmarks built with AddressSanitizer and
#   UndefinedBehaviorSanitizer in build-asan/, and the tests of the code (label code) run again;
# - fuzz: the fuzzer of a press, built with clang in build-fuzz/, run for FUZZ_SECONDS (30).
#
# Arguments go to both ctest runs (e.g. -R Form1Test). QUIRAVEL_CHECKS picks the checks, by default
# "normal sanitize fuzz". Every check is made even when an earlier one fails; the exit status says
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
# Every package list is installed above, the screen reader's too: its test must run, not skip.
export QUIRAVEL_REQUIRE_SCREEN_READER=1
# And the sound server of the sound test (scripts/packages/sound.txt).
export QUIRAVEL_REQUIRE_SOUND=1

run_ctest() {
    ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" "$@"
}

# The C++ sources of the repository, NUL-separated, named from its top: those git knows (tracked,
# or new and not ignored) when it is a git work tree, or else every .cpp and .h outside the build
# folders (those that hold a CMakeCache.txt).
cxx_sources() {
    if command -v git >/dev/null &&
        git -C "$ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$ROOT" ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' |
            while IFS= read -r -d '' file; do
                # A file deleted but not yet staged is still listed.
                if [ -f "$ROOT/$file" ]; then
                    printf '%s\0' "$file"
                fi
            done
    else
        (cd "$ROOT" && find . -type d \( -name .git -o -exec test -e '{}/CMakeCache.txt' \; \) \
            -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
    fi
}

# Every C++ source as the repository's .clang-format writes it; fails naming those that are not.
check_format() {
    local output status=0 unformatted
    output=$(cd "$ROOT" && cxx_sources |
        xargs -0 -r -n 20 -P "$(nproc)" clang-format --dry-run --Werror 2>&1) || status=$?
    [ "$status" -ne 0 ] || return 0
    unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
        <<<"$output" | sort -u)
    if [ -n "$unformatted" ]; then
        echo "Not formatted as .clang-format says ($(clang-format --version)):" >&2
        sed 's/^/  /' <<<"$unformatted" >&2
        echo "clang-format -i FILE... formats them." >&2
    else
        echo "clang-format failed:" >&2
        echo "$output" >&2
    fi
    return 1
}

# Every test carries a label (tests/CMakeLists.txt): the sanitizer run picks the tests by theirs.
check_labels() {
    local unlabelled
    unlabelled=$(ctest --test-dir "$BUILD_DIR" -N -LE . | sed -n 's/^ *Test *#[0-9]*: //p')
    [ -z "$unlabelled" ] && return 0
    echo "Tests without a label:" >&2
    sed 's/^/  /' <<<"$unlabelled" >&2
    return 1
}

# A format failure fails the check, after the build and the tests have run all the same.
normal() {
    local status=0
    check_format || status=1
    configure_and_build -DQUIRAVEL_REQUIRE_TESTS=ON -DQUIRAVEL_BENCH=ON
    check_labels || status=1
    run_ctest "$@" || status=1
    return "$status"
}

# Any memory error, leak or undefined behaviour fails the test it happens in. Leaks inside
# libraries that are not ours are suppressed in tests/sanitizers/lsan.supp, each with its reason.
# Only the tests of the code run here: the packaging, scripts and benchmark tests check nothing
# that the sanitizers would add to, so neither they nor the benchmarks are built.
sanitize() {
    BUILD_DIR=$ASAN_BUILD_DIR
    configure_and_build -DQUIRAVEL_SANITIZE=ON -DQUIRAVEL_REQUIRE_TESTS=ON -DQUIRAVEL_BENCH=OFF
    export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$ROOT/tests/sanitizers/lsan.supp
    # The property test is several times slower here; a million inputs run in the normal build.
    export QUIRAVEL_PROPERTY_INPUTS=${QUIRAVEL_PROPERTY_INPUTS:-200000}
    run_ctest -L code "$@"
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
