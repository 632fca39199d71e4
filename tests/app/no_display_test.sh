#!/usr/bin/env bash
# Without a display the program says so in one Spanish line on stderr and ends with status 1: no
# display set, an X server that nobody runs, and an unknown Qt platform. On the offscreen platform
# it starts and writes nothing.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail

program=${1:?usage: no_display_test.sh PROGRAM}
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
expected='quiravel: no se encontró ninguna pantalla gráfica. Inicie el programa en una sesión gráfica (DISPLAY o WAYLAND_DISPLAY) o, en una máquina sin pantalla, con QT_QPA_PLATFORM=offscreen.'
failures=0

# A display number with neither a socket nor a lock file.
display=4711
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done

# The program with only the given variables set, beside a few neutral ones.
clean_env=(env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8)

check_no_display() { # case, variables...
    local name=$1 status
    shift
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

check_no_display "no display"
check_no_display "unreachable X server :$display" DISPLAY=":$display"
check_no_display "unknown platform" QT_QPA_PLATFORM=nosuchplatform DISPLAY=":$display"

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
