#!/usr/bin/env bash
# Qt's command-line options change nothing: the program started with -geometry, -title, -reverse,
# -style, -platform and others shows the same main window as without them, in caption, size,
# place and every pixel. Qt's environment variables still act: QT_SCALE_FACTOR=2 doubles the window.
#
# Usage: options_test.sh PROGRAM [WORK_DIR]
# WORK_DIR keeps the screenshots and the logs; it is emptied first.
set -euo pipefail

program=${1:?usage: options_test.sh PROGRAM [WORK_DIR]}
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
xs_work_in "${2:-}"


# A script that starts the program as given, so that xs_start_program can start it with options
# and variables of its own.
launcher() { # name, command line...
    local script=$XS_WORK/$1
    shift
    {
        echo '#!/bin/sh'
        printf 'exec'
        printf ' %q' "$@"
        echo
    } >"$script"
    chmod +x "$script"
    echo "$script"
}

# The main window's pixels once they have stopped changing, as raw RGB in the file.
window_pixels() { # window, output
    local shot=$XS_WORK/shot.png previous=
    xs_geometry "$1"
    for _ in $(seq 50); do
        xs_screenshot "$shot"
        convert "$shot" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -depth 8 "rgb:$2"
        if [ -n "$previous" ] && cmp -s "$2" "$previous"; then
            rm "$previous"
            return
        fi
        previous=$2.previous
        cp "$2" "$previous"
        sleep 0.2
    done
    xs_fail "the window never stopped changing"
}

stop_program() { # log copy
    kill "$XS_PROGRAM_PID"
    wait "$XS_PROGRAM_PID" || true
    XS_PROGRAM_PID=
    cp "$XS_WORK/program.log" "$XS_WORK/$1"
}

xs_require_tools
xs_start_xvfb

xs_start_program "$program"
main=$(xs_wait_for_form 725 531)
xs_geometry "$main"
place="$X,$Y"
window_pixels "$main" "$XS_WORK/plain.rgb"
stop_program plain.log

# Every option is one Qt's QApplication would take; -display names an X server that is not there.
xs_start_program "$(launcher with-options "$program" -geometry 100x100+0+0 -title Otro -reverse \
    -style windows -platform offscreen -display nosuchhost:7 -qwindowgeometry 200x200+5+5 \
    -qwindowtitle Otro -name otro -stylesheet "$XS_WORK/none.qss" -session otro -nograb)"
main=$(xs_wait_for_form 725 531)
xs_geometry "$main"
xs_check "with options: place" "$X,$Y" "$place"
xs_check "with options: windows named Otro" "$(xdotool search --onlyvisible --name Otro | wc -l)" 0
window_pixels "$main" "$XS_WORK/with-options.rgb"
if cmp -s "$XS_WORK/plain.rgb" "$XS_WORK/with-options.rgb"; then
    echo "ok: with options: the window's pixels are those without options"
else
    echo "FAIL: with options: the window's pixels differ from those without options" >&2
    XS_FAILURES=$((XS_FAILURES + 1))
fi
stop_program with-options.log
xs_check "with options: program output" "$(cat "$XS_WORK/with-options.log")" "$(cat "$XS_WORK/plain.log")"

# xs_start_program clears Qt's scaling variables; the launcher sets one again.
xs_start_program "$(launcher scaled env QT_SCALE_FACTOR=2 "$program" -geometry 100x100+0+0)"
xs_wait_for_form 1450 1062 >/dev/null
echo "ok: QT_SCALE_FACTOR=2: the main window is 1450 x 1062"
stop_program scaled.log

if [ "$XS_FAILURES" -ne 0 ]; then
    echo "$XS_FAILURES checks failed; screenshots and logs: $XS_WORK" >&2
    exit 1
fi
echo "all checks passed"
