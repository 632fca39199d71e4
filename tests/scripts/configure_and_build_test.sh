#!/usr/bin/env bash
# configure_and_build (scripts/common.sh) configures a build folder when it has none, when the build
# type or a -D option given differs from its cache, and only then; and builds the targets given.
# Runs the real cmake and ninja on a small project beside a copy of common.sh.
# Usage: configure_and_build_test.sh COMMON_SH
set -uo pipefail

common=${1:?usage: configure_and_build_test.sh COMMON_SH}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts"
cp "$common" "$work/scripts/common.sh"
# Counts its configure runs; "first" and "second" each leave a stamp when built.
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(configure_probe NONE)
option(FLAG "a setting" OFF)
set(LEVEL 1 CACHE STRING "another setting")
file(APPEND ${CMAKE_BINARY_DIR}/configured "${CMAKE_BUILD_TYPE} ${FLAG} ${LEVEL}\n")
add_custom_target(first ALL COMMAND ${CMAKE_COMMAND} -E touch first.stamp)
add_custom_target(second ALL COMMAND ${CMAKE_COMMAND} -E touch second.stamp)
CMAKE

failures=0
build=$work/build
configures() {
    if [ -f "$build/configured" ]; then wc -l <"$build/configured"; else echo 0; fi
}

# Runs configure_and_build with the arguments (BUILD_TYPE from the caller) and checks how many
# configure runs there have been in all.
step() { # what, expected configure count, configure_and_build arguments...
    local what=$1 expected=$2
    shift 2
    if ! (BUILD_DIR=$build && . "$work/scripts/common.sh" && configure_and_build "$@") \
        >"$work/log" 2>&1; then
        echo "FAIL: $what: configure_and_build failed:"
        cat "$work/log"
        failures=$((failures + 1))
    elif [ "$(configures)" -ne "$expected" ]; then
        echo "FAIL: $what: $(configures) configure runs in all, expected $expected"
        failures=$((failures + 1))
    else
        echo "ok: $what"
    fi
}

step "a new folder is configured" 1
step "nothing changed: not configured again" 1
BUILD_TYPE=Debug step "another build type" 2
BUILD_TYPE=Debug step "the same build type again" 2
BUILD_TYPE=Debug step "an option that differs" 3 -DFLAG=ON
BUILD_TYPE=Debug step "the same option again" 3 -DFLAG=ON
BUILD_TYPE=Debug step "the same value with its type" 3 -DFLAG:BOOL=ON
BUILD_TYPE=Debug step "an option left out keeps its value" 3
BUILD_TYPE=Debug step "one of two options differs" 4 -DFLAG=ON -DLEVEL=2
BUILD_TYPE=Debug step "back to the first value" 5 -DFLAG=OFF
rm "$build/build.ninja"
BUILD_TYPE=Debug step "build files gone" 6 -DFLAG=OFF
[ "$(tail -n 1 "$build/configured")" = "Debug OFF 2" ] ||
    { echo "FAIL: last configure saw '$(tail -n 1 "$build/configured")'"; failures=$((failures + 1)); }

# Only the targets given are built.
rm -rf "$build"
step "a new folder, one target" 1 -- first
if [ -f "$build/first.stamp" ] && [ ! -f "$build/second.stamp" ]; then
    echo "ok: only the target given was built"
else
    echo "FAIL: building 'first' alone built: $(cd "$build" && ls ./*.stamp 2>/dev/null | xargs)"
    failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "all checks passed"
exit $((failures > 0))
