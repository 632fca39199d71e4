#!/usr/bin/env bash
# Runs a program on an X server of its own through Qt's X11 platform, at scale 1, with the
# arguments given after WORK_DIR, and exits with its status.
#
# Usage: on_xvfb.sh PROGRAM [WORK_DIR [ARGUMENT...]]
# WORK_DIR keeps the server's log; it is emptied first.
set -euo pipefail

program=${1:?usage: on_xvfb.sh PROGRAM [WORK_DIR [ARGUMENT...]]}
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
xs_work_in "${2:-}"

command -v Xvfb >/dev/null || xs_fail "no Xvfb (scripts/packages/gui.txt)"
xs_start_xvfb
mkdir -p "$XS_WORK/runtime"
chmod 700 "$XS_WORK/runtime"
env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$XS_WORK/runtime" "$program" "${@:3}"
