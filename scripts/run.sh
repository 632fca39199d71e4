#!/usr/bin/env bash
# Installs what building and running the program needs (scripts/packages/run.txt), builds the
# program alone, and starts it. scripts/test.sh installs and builds the rest.
# shellcheck source=scripts/common.sh
. "$(dirname "$0")/common.sh"
install_missing run
configure_and_build -- quiravel
exec "$BUILD_DIR/app/quiravel"
