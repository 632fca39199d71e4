#!/usr/bin/env bash
# The project configures without the tests' libraries, skipping the tests and benchmarks with a
# message, and a later configure of the same folder that finds them adds them. QUIRAVEL_REQUIRE_TESTS
# makes their absence an error. The libraries are hidden with CMAKE_DISABLE_FIND_PACKAGE_<name>.
# Usage: optional_tests_test.sh SOURCE_DIR
set -uo pipefail

source_dir=${1:?usage: optional_tests_test.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=$work/build
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

configure() { # -D options...
    cmake -S "$source_dir" -B "$build" -G Ninja "$@" >"$work/log" 2>&1
}
hidden=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
found=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=OFF)
registered() { # whether ctest knows the test
    ctest --test-dir "$build" -N -R "^$1\$" 2>/dev/null | grep -q "Total Tests: 1"
}

if ! configure "${hidden[@]}"; then
    cat "$work/log"
    fail "the project does not configure without the tests' libraries"
else
    grep -q "Tests and benchmarks skipped, not found: GoogleTest" "$work/log" ||
        fail "no message that the tests are skipped"
    ! registered app.no_display || fail "tests registered without their libraries"
    [ ! -e "$build/bench" ] || fail "the benchmarks were configured without Google Benchmark"
    echo "checked: configured without the tests' libraries"
fi

if ! configure "${found[@]}"; then
    cat "$work/log"
    fail "the same folder does not configure once the libraries are found"
else
    registered app.no_display || fail "the tests are still missing once their libraries are found"
    [ -e "$build/bench" ] || fail "the benchmarks are still missing once their libraries are found"
    echo "checked: the same folder, the libraries found: tests and benchmarks there"
fi

rm -rf "$build"
if configure -DQUIRAVEL_REQUIRE_TESTS=ON "${hidden[@]}"; then
    fail "QUIRAVEL_REQUIRE_TESTS=ON configured without the tests' libraries"
else
    grep -q "Not found: GoogleTest" "$work/log" || { cat "$work/log"; fail "no error naming GoogleTest"; }
    echo "checked: QUIRAVEL_REQUIRE_TESTS=ON fails without them"
fi

[ $failures -eq 0 ] && echo "all checks passed"
exit $((failures > 0))
