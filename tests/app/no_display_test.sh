#!/usr/bin/env bash
# Without a display the program says so in one Spanish line on stderr and ends with status 1: no
# display set, an X server that nobody runs. A Qt platform that is not installed has a line of its
# own naming it and the installed ones, with the same status. On the offscreen platform it starts
# and writes nothing.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail

program=${1:?usage: no_display_test.sh PROGRAM}
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
no_display='quiravel: no se encontró ninguna pantalla gráfica. Inicie el programa en una sesión gráfica (DISPLAY o WAYLAND_DISPLAY) o, en una máquina sin pantalla, con QT_QPA_PLATFORM=offscreen.'
failures=0

# The installed platforms, by their plugins' file names (libq<name>.so), sorted as the C locale
# sorts them; the program reads their names from inside the plugins.
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS) || {
    echo "FAIL: qtpaths6 (package qt6-base-dev-tools) does not name Qt's plugin folder"
    exit 1
}
platforms=$(find "$plugins/platforms" -maxdepth 1 -name 'libq*.so' -printf '%f\n' |
    sed -e 's/^libq//' -e 's/\.so$//' | LC_ALL=C sort | paste -s -d ' ' | sed 's/ /, /g')
if [ -z "$platforms" ] || ! grep -qw offscreen <<<"$platforms"; then
    echo "FAIL: no platform plugins found in $plugins/platforms"
    exit 1
fi
unknown() { # what QT_QPA_PLATFORM shows as
    echo "quiravel: no está disponible la plataforma gráfica «$1» que pide QT_QPA_PLATFORM. Plataformas disponibles: $platforms."
}

# A display number with neither a socket nor a lock file.
display=4711
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done

# The program with only the given variables set, beside a few neutral ones.
clean_env=(env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8)

check_refused() { # case, the line expected, variables...
    local name=$1 expected=$2 status
    shift 2
    "${clean_env[@]}" "$@" "$program" >"$work/out" 2>"$work/err" && status=0 || status=$?
    if [ "$status" -ne 1 ]; then
        echo "FAIL: $name: exit status $status, expected 1"
        failures=$((failures + 1))
    fi
    if [ "$(cat "$work/err")" != "$expected" ] || [ "$(wc -l <"$work/err")" -ne 1 ]; then
        echo "FAIL: $name: stderr is not the one line expected:"
        cat "$work/err"
        failures=$((failures + 1))
    fi
    if [ -s "$work/out" ]; then
        echo "FAIL: $name: wrote to stdout:"
        cat "$work/out"
        failures=$((failures + 1))
    fi
    echo "checked: $name"
}

check_refused "no display" "$no_display"
check_refused "unreachable X server :$display" "$no_display" DISPLAY=":$display"
# Qt takes the first platform of a list that starts: with one there, the fault is the display.
check_refused "xcb by name, upper case" "$no_display" QT_QPA_PLATFORM=XCB DISPLAY=":$display"
check_refused "unknown platform before xcb" "$no_display" QT_QPA_PLATFORM="nosuch;xcb"
check_refused "unknown platform" "$(unknown nosuchplatform)" QT_QPA_PLATFORM=nosuchplatform \
    DISPLAY=":$display"
check_refused "unknown platform, no display" "$(unknown nosuchplatform)" \
    QT_QPA_PLATFORM=nosuchplatform
check_refused "unknown platforms with arguments" "$(unknown 'nosuch:size=1;Other')" \
    QT_QPA_PLATFORM='nosuch:size=1;Other'
check_refused "unknown platform with a line break" "$(unknown 'two?lines')" \
    QT_QPA_PLATFORM=$'two\nlines'

# The same environment with the offscreen platform: the program runs, silent, until stopped.
# env execs the program, so this is its pid.
"${clean_env[@]}" QT_QPA_PLATFORM=offscreen "$program" >"$work/out" 2>"$work/err" &
pid=$!
sleep 1
if kill -0 "$pid" 2>/dev/null; then
    echo "checked: offscreen platform, still running after 1 s"
    kill "$pid"
    wait "$pid" 2>/dev/null
else
    wait "$pid"
    echo "FAIL: offscreen platform: the program ended with status $?"
    failures=$((failures + 1))
fi
pid=
if [ -s "$work/err" ] || [ -s "$work/out" ]; then
    echo "FAIL: offscreen platform: the program wrote:"
    cat "$work/out" "$work/err"
    failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "all checks passed"
exit $((failures > 0))
