#!/usr/bin/env bash
# The built program under a window manager (openbox) on its own X server, which frames each form's
# window once it is shown: a zoom round trip, up to the largest step and back with Ctrl+0, leaves
# each form where it first appeared, the first round trip as the later ones; the keypad's zoom keys
# act with NumLock on and off; F11 and Esc take each form into full screen and back to its place,
# and the form's buttons work there.
#
# Usage: window_manager_test.sh PROGRAM [WORK_DIR]
# WORK_DIR keeps the screenshots and the logs; it is emptied first.
set -euo pipefail

program=${1:?usage: window_manager_test.sh PROGRAM [WORK_DIR]}
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
xs_work_in "${2:-}"

trap 'status=$?; xs_report "$status"; xs_cleanup' EXIT

xs_require_tools
command -v xwininfo >/dev/null || xs_fail "missing tool: xwininfo (scripts/packages/gui.txt)"
xs_start_xvfb
xs_start_window_manager

# Where the window's client area stands on the screen, "x,y". Under a window manager the client
# is a child of its frame: xwininfo gives its absolute place.
place() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        END { print x "," y }'
}

xs_start_program "$program" C.UTF-8
main=$(xs_wait_for_form 725 531)
# The frame: a title bar above, borders on the other sides.
frame=$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //')
echo "main form framed: left, right, top, bottom: $frame"
main_place=$(place "$main")
echo "main form at $main_place"

# Ctrl++ up to the largest step the 1280 x 1024 screen holds with the frame, 175 % (1269 x 929),
# then Ctrl+0: twice, and both times back where it was.
round_trip() { # window, place, client size at 100 %, at the largest step, when
    local window=$1 at=$2 small=$3 large=$4 when=$5
    xs_repeat ctrl+plus 6
    xs_wait_for_form "${large%x*}" "${large#*x}" >/dev/null
    xs_keys ctrl+0
    xs_wait_for_form "${small%x*}" "${small#*x}" >/dev/null
    xs_check "$when" "$(place "$window")" "$at"
}
round_trip "$main" "$main_place" 725x531 1269x929 "main form after a first round trip"
round_trip "$main" "$main_place" 725x531 1269x929 "main form after a second round trip"

# The keypad's +, - and 0 with Ctrl, with NumLock as it is and then toggled: with NumLock off the
# keypad's 0 is Insert (KP_Insert), with it on 0 (KP_0); xdotool sends either.
for numlock in first toggled; do
    if [ "$numlock" = toggled ]; then
        xs_keys Num_Lock
    fi
    xs_keys ctrl+KP_Add ctrl+KP_Add
    xs_wait_for_form 1088 797 >/dev/null
    xs_keys ctrl+KP_Subtract
    xs_wait_for_form 906 664 >/dev/null
    xs_keys ctrl+KP_Insert
    xs_wait_for_form 725 531 >/dev/null
    xs_keys ctrl+KP_Add
    xs_wait_for_form 906 664 >/dev/null
    xs_keys ctrl+KP_0
    xs_wait_for_form 725 531 >/dev/null
    xs_check "keypad keys, NumLock $numlock: main form in place" "$(place "$main")" "$main_place"
done

# "Regresar", Command4 at (600, 96), 105 x 25: the title form, 602 x 519, up to 175 %
# (1054 x 908) and back.
xs_click "$main" 652 108
title=$(xs_wait_for_form 602 519)
title_place=$(place "$title")
echo "title form at $title_place"
round_trip "$title" "$title_place" 602x519 1054x908 "title form after a first round trip"
round_trip "$title" "$title_place" 602x519 1054x908 "title form after a second round trip"

# Full screen on the title form, F11, and out of it with Esc: back where it was.
xs_keys F11
xs_wait_for_form 1280 1024 >/dev/null
xs_check "title form in full screen" "$(place "$title")" 0,0
xs_keys Escape
xs_wait_for_form 602 519 >/dev/null
xs_check "title form back from full screen" "$(place "$title")" "$title_place"

# "Continuar" has the focus: Enter. The main form comes back where it was.
xs_keys Return
main=$(xs_wait_for_form 725 531)
xs_check "main form back in place" "$(place "$main")" "$main_place"

# Full screen on the main form: 1280 x 1024, where the form is drawn at 1.75, the largest sixteenth
# at which its 10875 x 7965 twips fit (1268.75 x 929.25, so 1269 x 929; at 1.8125 1314 would be too
# wide), from (5, 47). "Regresar" (9000, 1440, 1575, 375 twips) stands at 1055, 215, 184 x 44 there
# (1050, 168, 183.75 x 43.75 from the origin): clicked, it shows the title form in its window;
# "Continuar" brings the main form back in full screen, and F11 back to its window and place.
xs_keys F11
xs_wait_for_form 1280 1024 >/dev/null
xs_check "main form in full screen" "$(place "$main")" 0,0
xs_click "$main" 1147 237
title=$(xs_wait_for_form 602 519)
xs_check "title form in its place after Regresar from full screen" "$(place "$title")" "$title_place"
xs_keys Return
main=$(xs_wait_for_form 1280 1024)
xs_check "main form back in full screen" "$(place "$main")" 0,0
xs_keys F11
main=$(xs_wait_for_form 725 531)
xs_check "main form back from full screen" "$(place "$main")" "$main_place"

# "Regresar", then "Salir".
xs_quit_from_main "$main"

if [ "$XS_FAILURES" -ne 0 ]; then
    echo "$XS_FAILURES checks failed" >&2
    exit 1
fi
echo "all checks passed"
