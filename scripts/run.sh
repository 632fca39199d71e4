#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# shellcheck source=scripts/common.sh
. "$(dirname "$0")/common.sh"
install_missing "${PACKAGES[@]}"
configure_and_build
exec "$BUILD_DIR/app/quiravel" "$@"
