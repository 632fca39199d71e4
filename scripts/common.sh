# Shared by the scripts: install what is missing, configure into build/, build. Sourced, not run.

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}

# The Debian 12 packages of the named lists, scripts/packages/<name>.txt: one package per line,
# "#" starting a comment. run: build and run the program; tests: the tests' and benchmarks'
# libraries; gui: an X server and tools to drive it; screen_reader: the accessibility bus of the
# screen-reader tests, Orca and its speech; sound: a sound server and its recorder; fuzz: clang
# and libFuzzer; packaging: the validators and the Debian package's tools.
read_packages() {
    local list files=()
    for list in "$@"; do
        files+=("$ROOT/scripts/packages/$list.txt")
    done
    sed -e 's/#.*//' "${files[@]}" | tr -s ' \t' '\n' | grep -v '^$' | sort -u
}

# The names of every list in scripts/packages/.
all_package_lists() {
    local file
    for file in "$ROOT"/scripts/packages/*.txt; do
        basename "$file" .txt
    done
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Installs the packages of the named lists that are not installed yet.
install_missing() {
    local missing=() pkg
    while read -r pkg; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done < <(read_packages "$@")
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
            "${missing[@]}"
    fi
}

# Whether the cache of BUILD_DIR holds the variable with this value.
cache_has() { # name, value
    local line
    line=$(grep -m 1 -e "^$1:[A-Z]*=" "$BUILD_DIR/CMakeCache.txt") || return 1
    [ "${line#*=}" = "$2" ]
}

# Whether BUILD_DIR is missing its build files, or was configured with another build type or with
# another value for one of the given -D options.
needs_configure() { # -DNAME[:TYPE]=VALUE...
    [ -f "$BUILD_DIR/build.ninja" ] && [ -f "$BUILD_DIR/CMakeCache.txt" ] || return 0
    cache_has CMAKE_BUILD_TYPE "$BUILD_TYPE" || return 0
    local option name
    for option in "$@"; do
        case $option in
        -D?*=*) ;;
        *) return 0 ;; # not a setting the cache can answer for
        esac
        name=${option#-D}
        name=${name%%=*}
        cache_has "${name%%:*}" "${option#*=}" || return 0
    done
    return 1
}

# Configures BUILD_DIR with Ninja, the build type BUILD_TYPE and the given -D options when
# needs_configure says so, then builds the targets given after "--" (all without).
#   configure_and_build [-DNAME=VALUE...] [-- TARGET...]
configure_and_build() {
    BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        options+=("$1")
        shift
    done
    [ $# -eq 0 ] || shift
    local target
    for target in "$@"; do
        targets+=(--target "$target")
    done
    if needs_configure "${options[@]}"; then
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "${options[@]}"
    fi
    cmake --build "$BUILD_DIR" --parallel "${targets[@]}"
}
