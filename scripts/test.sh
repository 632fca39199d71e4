#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless through CTest.
. "$(dirname "$0")/common.sh"
install_missing "${PACKAGES[@]}"
configure_and_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" "$@"
