#!/usr/bin/env bash
# The X server dies while the program replays a flight: the program must end as Qt ends it, with
# exit status 1 and Qt's one line, and nothing else in its output (no sanitizer report in the
# sanitizer build, where a report would end it with status 134).
#
# Usage: x_server_death_test.sh PROGRAM [WORK_DIR]
# WORK_DIR keeps the screenshots and the logs; it is emptied first.
set -euo pipefail

program=${1:?usage: x_server_death_test.sh PROGRAM [WORK_DIR]}
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/x_session.sh"
xs_work_in "${2:-}"

# The sanitizers' settings of scripts/test.sh when the test is run on its own; a report aborts.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$here/../sanitizers" && pwd)/lsan.supp}
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}abort_on_error=1
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

trap 'status=$?; xs_report "$status"; xs_cleanup' EXIT

xs_require_tools
xs_start_xvfb
xs_start_program "$program" C.UTF-8
main=$(xs_wait_for_form 725 531)

# A long flight, replayed in 10 s: projectile 1 at speed 5 (HScroll9, one step up), final time 50
# (HScroll11 at its end). The keys as in tests/gui/random_input_test.sh; the mirrors say they were
# handled.
xs_repeat Tab 16
xs_keys Right
xs_repeat Tab 4
xs_keys End
xs_check "Text9 mirrors HScroll9" "$(xs_read_box "$main" 304 129)" 5
xs_check "Text11 mirrors HScroll11" "$(xs_read_box "$main" 304 153)" 50

# "Aceptar", Command1 at (600, 32), 105 x 25, which takes the focus; Tab goes on to "Regresar"
# and then to the plot, where R starts the replay. The pointer stays on "Aceptar", away from the
# plot and its tooltip.
xs_click "$main" 652 44
xs_keys Tab Tab

# Each screenshot is waited for, however slow the program: the press's drawing once the screen
# stays as it is, then the replay's first change of it, then its next.
same() { cmp -s "${1%.png}.rgb" "${2%.png}.rgb"; }
shot_again() { # previous, next: a screenshot into next that equals previous
    xs_screenshot "$2"
    same "$1" "$2"
}
shot_changed() { # previous, next: a screenshot into next that differs from previous
    xs_screenshot "$2"
    ! same "$1" "$2"
}
shot_stable() { # next: a screenshot into next that equals the one just before it
    xs_screenshot "$XS_WORK/previous.png"
    sleep 0.2
    shot_again "$XS_WORK/previous.png" "$1"
}
xs_wait_until "$XS_PATIENCE" shot_stable "$XS_WORK/pressed.png" ||
    xs_fail "the screen never stopped changing after the press"
xs_keys r
xs_wait_until "$XS_PATIENCE" shot_changed "$XS_WORK/pressed.png" "$XS_WORK/replay-1.png" ||
    xs_fail "the replay never cleared the plot"
xs_wait_until "$XS_PATIENCE" shot_changed "$XS_WORK/replay-1.png" "$XS_WORK/replay-2.png" ||
    xs_fail "the replay does not move"

# The server dies in the middle of the replay.
kill -KILL "$XS_XVFB_PID"
wait "$XS_XVFB_PID" 2>/dev/null || true
XS_XVFB_PID=
xs_wait_for_exit "$XS_PATIENCE" || xs_fail "the program did not end after its X server died"
xs_check "exit status" "$XS_EXIT_STATUS" 1
xs_check "sanitizer reports" "$(grep -c -E 'Sanitizer|runtime error' "$XS_WORK/program.log")" 0
# LeakSanitizer lists the suppressions it used (tests/sanitizers/lsan.supp) between two rules;
# apart from that list the output is Qt's line alone.
xs_check "output" "$(sed '/^-\{20,\}$/,/^-\{20,\}$/d' "$XS_WORK/program.log")" \
    "The X11 connection broke (error 1). Did the X11 server die?"

if [ "$XS_FAILURES" -ne 0 ]; then
    echo "$XS_FAILURES checks failed" >&2
    exit 1
fi
echo "all checks passed"
