#!/usr/bin/env bash
# The program in a real X window while another client owns the clipboard and the primary selection
# and never answers for them (tests/gui/silent_clipboard_owner.py). In a mirror box, a right click
# (then Escape), Ctrl+V, Shift+Insert and a middle click each leave the window answering: a click
# on a scroll bar's arrow that follows is handled and its mirror moves, and the box keeps its text.
#
# That the window did not wait on the owner is read from the owner's side: it must have been asked
# only the guard's one question (toolkit/clipboard_guard.cpp), a request for its targets in the
# guard's property, and none of the requests of Qt's own read, which would hold the window for
# seconds. A ping of the window waits for everything sent before it to be handled; the time until
# it is answered is printed, not checked.
#
# Usage: silent_clipboard_test.sh PROGRAM [WORK_DIR]
# WORK_DIR keeps the logs; it is emptied first.
set -euo pipefail

program=${1:?usage: silent_clipboard_test.sh PROGRAM [WORK_DIR]}
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/x_session.sh"
xs_work_in "${2:-}"

OWNER_PID=
stop_owner() {
    if [ -n "$OWNER_PID" ] && kill -0 "$OWNER_PID" 2>/dev/null; then
        kill "$OWNER_PID" 2>/dev/null || true
        wait "$OWNER_PID" 2>/dev/null || true
    fi
    OWNER_PID=
}
trap 'status=$?; xs_report "$status"; stop_owner; xs_cleanup' EXIT

# The silent owner, logging to owner-NAME.log; it has taken both selections once it says "ready".
start_owner() { # name
    python3 "$here/silent_clipboard_owner.py" >"$XS_WORK/owner-$1.log" 2>&1 &
    OWNER_PID=$!
    xs_wait_until "$XS_PATIENCE" grep -qx ready "$XS_WORK/owner-$1.log" ||
        xs_fail "the silent owner did not take the selections: $(cat "$XS_WORK/owner-$1.log")"
}

xs_require_tools
xs_start_xvfb
xs_start_program "$program" C.UTF-8
main=$(xs_wait_for_form 725 531)

# Text1 at (264, 24), 81 x 19; below it HScroll3 at (152, 48), 97 x 17, with its right arrow at
# its right end, and its mirror Text3. HScroll3 is projectile 1's initial x, from 0 by steps of 5.
text1=(304 33)
arrow3=(246 56)
text3=(304 57)
rounds=0

# One round: the silent owner takes the selections, Text1 gets the focus by a click, the action
# is done in it, HScroll3's arrow is clicked; then the owner's requests, Text1 and Text3 are checked.
round() { # name, selection the guard asks for, action...
    local name=$1 selection=$2 started requests failures=$XS_FAILURES
    shift 2
    start_owner "$name"
    xs_click "$main" "${text1[@]}"
    started=$(date +%s%N)
    "$@"
    xs_click "$main" "${arrow3[@]}"
    xs_wait_until "$XS_PATIENCE" python3 "$here/x_client.py" ping "$main" ||
        xs_fail "$name: the window did not answer"
    echo "$name: the window answered a ping after $((($(date +%s%N) - started) / 1000000)) ms"
    stop_owner
    rounds=$((rounds + 1))
    requests=$(tail -n +2 "$XS_WORK/owner-$name.log")
    echo "$name: requests to the owner: $(tr '\n' ';' <<<"$requests")"
    xs_check "$name: the guard's question to the owner of $selection" \
        "$(grep -cx "$selection TARGETS _TOOLKIT_SELECTION_PROBE" <<<"$requests" || true)" 1
    xs_check "$name: other requests to the owner" \
        "$(grep -cvx "[A-Z]* TARGETS _TOOLKIT_SELECTION_PROBE" <<<"$requests" || true)" 0
    # A window that waited once waits in every round, and its boxes are no longer read back
    # reliably: one such round is failure enough.
    [ "$XS_FAILURES" -eq "$failures" ] || xs_fail "$name: the window waited on the silent owner"
    # Text1 first: the next round's click into it must not make a double click, which would
    # select its text and take the primary selection back.
    xs_check "$name: Text1 unchanged" "$(xs_read_box "$main" "${text1[@]}")" 0
    xs_check "$name: Text3 mirrors HScroll3" "$(xs_read_box "$main" "${text3[@]}")" $((5 * rounds))
}

right_click() {
    xdotool mousemove --window "$main" "${text1[@]}" click 3
    xs_keys Escape
}
middle_click() {
    xdotool mousemove --window "$main" "${text1[@]}" click 2
}

round "right click" CLIPBOARD right_click
round "Ctrl+V" CLIPBOARD xs_keys ctrl+v
round "Shift+Insert" CLIPBOARD xs_keys shift+Insert
round "middle click" PRIMARY middle_click

xs_quit_from_main "$main"

if [ "$XS_FAILURES" -ne 0 ]; then
    echo "$XS_FAILURES checks failed" >&2
    exit 1
fi
echo "all checks passed"
