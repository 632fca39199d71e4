#!/usr/bin/env bash
# The program heard through the real screen reader, Orca, and what Orca spoke read back
# (tests/gui/orca_driver.py). Everything is the test's own: an X server, a D-Bus session, the
# AT-SPI accessibility bus, a window manager (openbox, which gives the program's window the focus
# as a desktop does), and speech: speech-dispatcher with espeak-ng, its sound going to ALSA's null
# device (without an audio device it stops after a few utterances), its settings and sockets in the
# test's folder.
#
# Usage: orca_test.sh PROGRAM [WORK_DIR]
# WORK_DIR keeps Orca's debug log (orca.log), what Orca printed (orca.out) and the other logs; it
# is emptied first. Skips, with exit status 77, when what it needs is not installed
# (scripts/packages/screen_reader.txt) or Orca runs but does not speak; fails instead where
# QUIRAVEL_REQUIRE_SCREEN_READER=1, as scripts/test.sh sets it. Fails, saying why, when Orca ends
# before it speaks, as it does beside another Orca of the same user on the machine, which the test
# names and leaves running.
set -euo pipefail

program=${1:?usage: orca_test.sh PROGRAM [WORK_DIR]}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/x_session.sh"
xs_work_in "${2:-}"

# Where scripts/test.sh has installed every package list (QUIRAVEL_REQUIRE_SCREEN_READER=1), a
# screen reader that cannot run is a failure, not a reason to skip.
skip() {
    if [ "${QUIRAVEL_REQUIRE_SCREEN_READER:-}" = 1 ]; then
        echo "FAIL: $* (required: QUIRAVEL_REQUIRE_SCREEN_READER=1)" >&2
        exit 1
    fi
    echo "SKIP: $*" >&2
    exit 77
}

launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || skip "no at-spi-bus-launcher (scripts/packages/screen_reader.txt)"
for tool in orca speech-dispatcher openbox dbus-run-session Xvfb; do
    command -v "$tool" >/dev/null || skip "no $tool (scripts/packages/screen_reader.txt)"
done
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
    skip "no espeak-ng module for speech-dispatcher (scripts/packages/screen_reader.txt)"
# The Python that Orca runs on, which has AT-SPI's bindings.
python=
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || skip "no Python with AT-SPI's bindings (scripts/packages/screen_reader.txt)"

runtime=$XS_WORK/runtime
mkdir -p "$runtime" "$XS_WORK/config/speech-dispatcher" "$XS_WORK/home"
chmod 700 "$runtime"
{
    cat /etc/speech-dispatcher/speechd.conf
    echo 'AudioOutputMethod "alsa"'
    echo 'AudioALSADevice "null"'
    echo 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"'
    echo 'DefaultModule espeak-ng'
} >"$XS_WORK/config/speech-dispatcher/speechd.conf"

# Orca starts speech-dispatcher, which runs on as a daemon of its own: it is ended by the process
# id it writes in the test's runtime folder, if that process's command line names the folder.
end_speech() {
    local pid
    pid=$(cat "$runtime/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null) || return 0
    if tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF "$runtime/"; then
        kill "$pid" 2>/dev/null || true
        xs_wait_until 10 eval '! kill -0 "$pid" 2>/dev/null' || kill -9 "$pid" 2>/dev/null || true
    fi
}
trap 'end_speech; xs_cleanup' EXIT

xs_start_xvfb

# Inside the session: the accessibility bus and the window manager, then the driver, which starts
# Orca and the program; the bus and the window manager end with the driver.
session() {
    "$launcher" --launch-immediately >"$XS_WORK/at-spi.log" 2>&1 &
    local bus=$!
    openbox >"$XS_WORK/openbox.log" 2>&1 &
    local manager=$!
    local status=0
    "$python" -B "$here/orca_driver.py" "$program" "$XS_WORK" || status=$?
    kill "$manager" "$bus" 2>/dev/null || true
    wait "$manager" "$bus" 2>/dev/null || true
    return "$status"
}
export -f session
export program here python launcher XS_WORK
status=0
env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
    -u QT_QPA_PLATFORM -u SESSION_MANAGER \
    HOME="$XS_WORK/home" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$XS_WORK/config" \
    XDG_DATA_HOME="$XS_WORK/home/data" XDG_CACHE_HOME="$XS_WORK/home/cache" \
    GSETTINGS_BACKEND=memory \
    dbus-run-session -- bash -c session || status=$?
if [ "$status" -eq 77 ] && [ "${QUIRAVEL_REQUIRE_SCREEN_READER:-}" = 1 ]; then
    echo "FAIL: Orca did not speak (required: QUIRAVEL_REQUIRE_SCREEN_READER=1)" >&2
    status=1
fi
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "Logs: $XS_WORK (orca.log is Orca's debug log)" >&2
fi
exit "$status"
