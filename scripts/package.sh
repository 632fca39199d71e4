#!/usr/bin/env bash
# Builds the Debian package: installs what is missing, configures a Release build in
# build-package/, builds, runs "cpack -G DEB" and prints the package's path.
BUILD_DIR=${BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build-package}
BUILD_TYPE=Release
# shellcheck source=scripts/common.sh
. "$(dirname "$0")/common.sh"
# Everything but the path goes to stderr, so that "$(scripts/package.sh)" is the path.
{
    install_missing run packaging
    configure_and_build -DBUILD_TESTING=OFF -- quiravel
} >&2

OUT_DIR=$BUILD_DIR/package
rm -f "$OUT_DIR"/*.deb
cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$OUT_DIR" >&2
debs=("$OUT_DIR"/*.deb)
if [ ! -f "${debs[0]}" ]; then
    echo "cpack made no package" >&2
    exit 1
fi
echo "${debs[0]}"
