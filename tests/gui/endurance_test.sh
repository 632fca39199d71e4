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

trap 'status=$?; xs_report "$status"; xs_cleanup' EXIT

xs_require_tools
command -v python3 >/dev/null || xs_fail "missing tool: python3 (scripts/packages/gui.txt)"
xs_start_xvfb
xs_start_program "$program" C.UTF-8
xs_wait_for_form 725 531 >/dev/null

python3 -B "$here/endurance.py" "$XS_PROGRAM_PID" "$XS_CAPTION" "$rounds"

# "Regresar", then "Salir" of the title form.
xs_quit_from_main "$(xs_wait_for_form 725 531)"
if [ "$XS_FAILURES" -ne 0 ]; then
    echo "$XS_FAILURES checks failed" >&2
    exit 1
fi
echo "all checks passed"
