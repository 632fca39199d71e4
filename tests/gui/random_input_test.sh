#!/usr/bin/env bash
# Seeded random input on the real window for a minute (tests/gui/random_input.py), every shown
# form inside the screen's available area after every action, then: the program still runs and
# answers, a new main form still maps and takes keys, a fixed press still
# gives its known readouts, and "Salir" ends the program with exit status 0. Any sanitizer report
# in the program's output fails the test. Meant for the sanitizer build.
#
# Usage: random_input_test.sh PROGRAM [WORK_DIR]
# WORK_DIR keeps the logs, the actions among them; it is emptied first.
# QUIRAVEL_RANDOM_INPUT_SEED gives the seed (a printed one replays its run), and
# QUIRAVEL_RANDOM_INPUT_SECONDS the length of the random input (60).
set -euo pipefail

program=${1:?usage: random_input_test.sh PROGRAM [WORK_DIR]}
here=$(dirname "${BASH_SOURCE[0]}")
seed=${QUIRAVEL_RANDOM_INPUT_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
seconds=${QUIRAVEL_RANDOM_INPUT_SECONDS:-60}
. "$here/x_session.sh"
xs_work_in "${2:-}"

# The sanitizers' settings of scripts/test.sh, when the test is run on its own.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$here/../sanitizers" && pwd)/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

report() {
    if [ "$XS_FAILURES" -ne 0 ] || [ "$1" -ne 0 ]; then
        echo "The last actions:" >&2
        tail -n 20 "$XS_WORK/actions.log" >&2 || true
        if [ -n "$XS_PROGRAM_PID" ] && ! xs_program_running; then
            local ended=0
            wait "$XS_PROGRAM_PID" || ended=$?
            echo "The program ended with exit status $ended" >&2
            XS_PROGRAM_PID=
        fi
        echo "Program output:" >&2
        cat "$XS_WORK/program.log" >&2 || true
        echo "Logs: $XS_WORK. Replay: QUIRAVEL_RANDOM_INPUT_SEED=$seed" >&2
    fi
}
trap 'status=$?; report "$status"; xs_cleanup' EXIT

x_client() {
    python3 -B "$here/x_client.py" "$@"
}

xs_require_tools
command -v python3 >/dev/null || xs_fail "missing tool: python3 (scripts/packages/gui.txt)"
xs_start_xvfb
xs_start_program "$program" C.UTF-8
xs_wait_for_form 725 531 >/dev/null

echo "random input for $seconds s, seed $seed (QUIRAVEL_RANDOM_INPUT_SEED=$seed replays it)"
python3 -B "$here/random_input.py" "$XS_PROGRAM_PID" "$XS_CAPTION" "$seconds" "$seed" \
    "$XS_WORK/actions.log"

# Still running, and answering.
xs_program_running || xs_fail "the program ended"
main=$(xs_wait_for_form 725 531)
x_client ping "$main" || xs_fail "the program does not answer"

# A new main form: its close box, then "Continuar", Command1 of the title form at (56, 440),
# 193 x 41.
x_client close "$main"
xs_click "$(xs_wait_for_form 602 519)" 152 460
main=$(xs_wait_for_form 725 531)

# A fixed press on it, set from the keyboard as in tests/gui/real_window_test.sh: projectile 1
# thrown level from the origin at speed 10 (HScroll9: three steps of 5 up, one down), final time
# 2 (HScroll11: to the end, nine pages of 5 down, three steps of 1 down); the mirrors say the
# keys were handled.
xs_repeat Tab 16
xs_keys Right Right Right Left
xs_repeat Tab 4
xs_keys End
xs_repeat Prior 9
xs_keys Left Left Left
xs_check "Text9 mirrors HScroll9" "$(xs_read_box "$main" 304 129)" 10
xs_check "Text11 mirrors HScroll11" "$(xs_read_box "$main" 304 153)" 2

# "Aceptar": Command1 at (600, 32), 105 x 25. At t = 2 projectile 1 is at x = 10 * 2 = 20,
# y = -4.9 * 2^2 = -19.6, with velocity (10, -9.8 * 2): angle atan2(-19.6, 10) = -62.97 degrees,
# speed sqrt(100 + 384.16) = 22.004. Readouts at (144, 208 + 32 k), 73 x 19.
xs_click "$main" 652 44
xs_check "Text12, x of projectile 1" "$(xs_read_box "$main" 180 217)" 20.0
xs_check "Text14, y of projectile 1" "$(xs_read_box "$main" 180 249)" -19.6
xs_check "Text16, angle of projectile 1" "$(xs_read_box "$main" 180 281)" -63.0
xs_check "Text18, speed of projectile 1" "$(xs_read_box "$main" 180 313)" 22.0

# "Regresar", then "Salir" of the title form.
xs_quit_from_main "$main"
xs_check "sanitizer reports" "$(grep -c -E 'Sanitizer|runtime error' "$XS_WORK/program.log")" 0

if [ "$XS_FAILURES" -ne 0 ]; then
    echo "$XS_FAILURES checks failed" >&2
    exit 1
fi
echo "all checks passed"
