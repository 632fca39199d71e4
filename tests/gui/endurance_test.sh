#!/usr/bin/env bash
# Many main forms in a real X window: round after round the main form is closed with its close box
# and "Continuar" loads a new one; resident memory must come back to its value after a warm-up.
# Then "Salir" ends the program, with exit status 0.
#
# Usage: endurance_test.sh PROGRAM [WORK_DIR [ROUNDS]]
# WORK_DIR keeps the logs; it is emptied first. ROUNDS is 500 unless given.
set -euo pipefail

program=${1:?usage: endurance_test.sh PROGRAM [WORK_DIR [ROUNDS]]}
rounds=${3:-500}
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/x_session.sh"
xs_work_in "${2:-}"

report() {
    if [ "$1" -ne 0 ]; then
        echo "Program output:" >&2
        cat "$XS_WORK/program.log" >&2 || true
        echo "Logs: $XS_WORK" >&2
    fi
}
trap 'status=$?; report "$status"; xs_cleanup' EXIT

xs_require_tools
command -v python3 >/dev/null || xs_fail "missing tool: python3 (scripts/packages/gui.txt)"
xs_start_xvfb
xs_start_program "$program" C.UTF-8
xs_wait_for_form 725 531 >/dev/null

python3 -B "$here/endurance.py" "$XS_PROGRAM_PID" "$XS_CAPTION" "$rounds"

# "Regresar", Command4 of the main form at (600, 96), 105 x 25; then "Salir", Command2 of the
# title form at (344, 440), 193 x 41.
xs_click "$(xs_wait_for_form 725 531)" 652 108
xs_click "$(xs_wait_for_form 602 519)" 440 460
xs_wait_for_exit "$XS_PATIENCE" || xs_fail "the program did not end after Salir"
[ "$XS_EXIT_STATUS" -eq 0 ] || xs_fail "exit status $XS_EXIT_STATUS after Salir"
echo "all checks passed"
