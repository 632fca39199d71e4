#!/usr/bin/env bash
# Runs a test program as a screen reader would meet it: on an X server of its own, with a D-Bus
# session and an AT-SPI accessibility bus of their own, and Qt's accessibility bridge switched on
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), so that Qt sends its accessibility events.
#
# Usage: screen_reader_test.sh TEST_PROGRAM [WORK_DIR]
# WORK_DIR keeps the logs; it is emptied first.
set -euo pipefail

program=${1:?usage: screen_reader_test.sh TEST_PROGRAM [WORK_DIR]}
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
xs_work_in "${2:-}"

launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || xs_fail "no at-spi-bus-launcher (scripts/packages/screen_reader.txt)"
command -v dbus-run-session >/dev/null || xs_fail "no dbus-run-session (scripts/packages/screen_reader.txt)"
command -v Xvfb >/dev/null || xs_fail "no Xvfb (scripts/packages/gui.txt)"

xs_start_xvfb
mkdir -p "$XS_WORK/runtime"
chmod 700 "$XS_WORK/runtime"

# Inside the session: the accessibility bus, then the program, which finds the bus through the
# session; the bus ends with the program.
session() {
    "$launcher" --launch-immediately >"$XS_WORK/at-spi.log" 2>&1 &
    local bus=$!
    local status=0
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
        QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        XDG_RUNTIME_DIR="$XS_WORK/runtime" "$program" || status=$?
    kill "$bus" 2>/dev/null || true
    wait "$bus" 2>/dev/null || true
    return "$status"
}
export -f session
export launcher program XS_WORK
dbus-run-session -- bash -c session 2>"$XS_WORK/session.log" || {
    status=$?
    echo "Session log:" >&2
    cat "$XS_WORK/session.log" >&2
    exit "$status"
}
