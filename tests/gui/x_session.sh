# shellcheck shell=bash
# The real program on its own X server, driven as a person would: keys and mouse clicks through
# xdotool, text through the clipboard, pixels from a screenshot. Sourced by
# tests/gui/real_window_test.sh and scripts/screenshots.sh; no window manager is needed, though one
# can be started.
#
# The caller sets XS_WORK, an empty folder for the server's and the program's files (a test script
# calls xs_work_in), then calls xs_start_xvfb and xs_start_program. Everything started here is
# ended on exit.

XS_CAPTION='Quiravel. Tolmendo.'
XS_SCREEN_WIDTH=1280
XS_SCREEN_HEIGHT=1024
XS_XVFB_PID=
XS_WM_PID=
XS_PROGRAM_PID=
# Seconds a wait for the server or the program may last before it fails: only a hang takes that
# long, however loaded the machine (a sanitizer build on two busy cores answers in seconds).
XS_PATIENCE=60

# XS_WORK is the folder given, emptied, or a new temporary one when none is given.
xs_work_in() { # [folder]
    XS_WORK=${1:-$(mktemp -d)}
    rm -rf "$XS_WORK"
    mkdir -p "$XS_WORK"
}

xs_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# One check of a value: prints it, or the failure, which is counted in XS_FAILURES.
XS_FAILURES=0
xs_check() { # what, actual, expected
    if [ "$2" = "$3" ]; then
        echo "ok: $1: $2"
    else
        echo "FAIL: $1: got '$2', expected '$3'" >&2
        XS_FAILURES=$((XS_FAILURES + 1))
    fi
}

# For the EXIT trap of a test: after a failed check or with a non-zero status, prints the
# program's output and where the logs are.
#   trap 'status=$?; xs_report "$status"; xs_cleanup' EXIT
xs_report() { # status
    if [ "$XS_FAILURES" -ne 0 ] || [ "${1:-0}" -ne 0 ]; then
        echo "Program output:" >&2
        cat "$XS_WORK/program.log" >&2 || true
        echo "Screenshots and logs: $XS_WORK" >&2
    fi
}

xs_cleanup() {
    local pid
    for pid in "$XS_PROGRAM_PID" "$XS_WM_PID" "$XS_XVFB_PID"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    XS_PROGRAM_PID=""
    XS_WM_PID=""
    XS_XVFB_PID=""
}
trap xs_cleanup EXIT

xs_require_tools() {
    local tool missing=()
    for tool in Xvfb xdotool xclip import convert identify od timeout; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] || xs_fail "missing tools: ${missing[*]} (scripts/packages/gui.txt)"
}

# Runs the command every tenth of a second until it succeeds; fails after SECONDS seconds.
xs_wait_until() {
    local seconds=$1
    shift
    local deadline=$(($(date +%s%N) + seconds * 1000000000))
    until "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# An X server of its own on the first free display, 24-bit colour at 96 dpi. It does not reset when
# its last client goes (-noreset): a program started while it resets, as when one program ends and
# the next starts, could find no display.
xs_start_xvfb() {
    mkdir -p "$XS_WORK"
    Xvfb -displayfd 3 -screen 0 "${XS_SCREEN_WIDTH}x${XS_SCREEN_HEIGHT}x24" -dpi 96 \
        -nolisten tcp -noreset 3>"$XS_WORK/display" >"$XS_WORK/xvfb.log" 2>&1 &
    XS_XVFB_PID=$!
    xs_wait_until "$XS_PATIENCE" test -s "$XS_WORK/display" ||
        xs_fail "Xvfb did not start: $(cat "$XS_WORK/xvfb.log")"
    DISPLAY=":$(head -n 1 "$XS_WORK/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY XAUTHORITY
}

# Openbox on that server, with its default configuration, none of the user's; it has taken the
# screen once it names itself on the root window. Needs openbox and xprop (scripts/packages/gui.txt).
xs_start_window_manager() {
    local tool
    for tool in openbox xprop; do
        command -v "$tool" >/dev/null || xs_fail "missing tool: $tool (scripts/packages/gui.txt)"
    done
    mkdir -p "$XS_WORK/home"
    HOME=$XS_WORK/home XDG_CONFIG_HOME=$XS_WORK/home openbox --sm-disable \
        >"$XS_WORK/openbox.log" 2>&1 &
    XS_WM_PID=$!
    xs_wait_until "$XS_PATIENCE" eval \
        'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
        xs_fail "openbox did not start: $(cat "$XS_WORK/openbox.log")"
}

# The program on that server through Qt's X11 platform, at scale 1, in the given locale.
xs_start_program() {
    local program=$1 locale=${2:-C.UTF-8}
    mkdir -p "$XS_WORK/runtime"
    chmod 700 "$XS_WORK/runtime"
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
        -u QT_FONT_DPI -u LANGUAGE QT_QPA_PLATFORM=xcb LC_ALL="$locale" LANG="$locale" \
        XDG_RUNTIME_DIR="$XS_WORK/runtime" "$program" >"$XS_WORK/program.log" 2>&1 &
    XS_PROGRAM_PID=$!
}

xs_program_running() {
    kill -0 "$XS_PROGRAM_PID" 2>/dev/null
}

# Waits for the program to end and sets XS_EXIT_STATUS to its exit status; fails after SECONDS
# seconds.
xs_wait_for_exit() {
    XS_EXIT_STATUS=0
    xs_wait_until "$1" eval '! xs_program_running' || return 1
    wait "$XS_PROGRAM_PID" || XS_EXIT_STATUS=$?
    XS_PROGRAM_PID=
}

# The mapped windows that carry the program's caption.
xs_visible_windows() {
    xdotool search --onlyvisible --name "^${XS_CAPTION//./\\.}\$" 2>/dev/null || true
}

# Sets X, Y, WIDTH and HEIGHT to the window's position on the screen and its size. Without a
# window manager there is no frame: the window is the form's client area.
xs_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

# Prints the one visible window with the caption, if it has the given size.
xs_shown_form() {
    local windows
    windows=$(xs_visible_windows)
    [ -n "$windows" ] && [ "$(wc -w <<<"$windows")" -eq 1 ] || return 1
    xs_geometry "$windows"
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] || return 1
    echo "$windows"
}

xs_has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Waits until the form of the given size is the only one shown and has the keyboard focus; prints
# its window.
xs_wait_for_form() {
    local width=$1 height=$2 window=
    xs_wait_until "$XS_PATIENCE" eval 'window=$(xs_shown_form "$width" "$height")' ||
        xs_fail "no form of $width x $height shown; visible: $(xs_visible_windows | tr '\n' ' ')"
    xs_wait_until "$XS_PATIENCE" xs_has_focus "$window" ||
        xs_fail "form $window never got the keyboard focus"
    echo "$window"
}

# Key presses, to the window that has the keyboard focus.
xs_keys() {
    xdotool key --delay 30 "$@"
}

# The same key pressed COUNT times.
xs_repeat() {
    local key=$1 count=$2 keys=()
    while [ "$count" -gt 0 ]; do
        keys+=("$key")
        count=$((count - 1))
    done
    [ ${#keys[@]} -eq 0 ] || xs_keys "${keys[@]}"
}

# A left click at (x, y) of the window's client area.
xs_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Ends the program from the main form of 100 %, as a person does: "Regresar" clicked (Command4 at
# (600, 96), 105 x 25), then "Salir" (Command2 of the title form at (344, 440), 193 x 41), after a
# screenshot of the title form in $XS_WORK/title.png; the exit status must be 0.
xs_quit_from_main() { # main window
    local title
    xs_click "$1" 652 108
    title=$(xs_wait_for_form 602 519)
    xs_screenshot "$XS_WORK/title.png"
    xs_click "$title" 440 460
    xs_wait_for_exit "$XS_PATIENCE" || xs_fail "the program did not end after Salir"
    xs_check "exit status" "$XS_EXIT_STATUS" 0
}

# Prints the text of the box at (x, y) of the window, as a person gets it: click into it, select
# all, copy, paste elsewhere. The clipboard first holds a marker, so an old copy is never read.
xs_read_box() {
    local window=$1 x=$2 y=$3 marker="(nothing copied)" text=
    printf '%s' "$marker" | xclip -selection clipboard -i >/dev/null 2>&1
    xs_click "$window" "$x" "$y"
    xs_keys ctrl+a ctrl+c
    xs_wait_until "$XS_PATIENCE" eval \
        'text=$(timeout 15 xclip -selection clipboard -o 2>/dev/null) && [ "$text" != "$marker" ]' ||
        xs_fail "nothing was copied from the box at $x, $y"
    printf '%s\n' "$text"
}

# A screenshot of the whole screen as PNG, and beside it the same as raw RGB for xs_pixel.
xs_screenshot() {
    local png=$1
    timeout "$XS_PATIENCE" import -window root "$png" || xs_fail "no screenshot"
    timeout "$XS_PATIENCE" convert "$png" -depth 8 "rgb:${png%.png}.rgb" ||
        xs_fail "cannot convert $png"
}

# Prints the colour of screen pixel (x, y) of a screenshot as "red green blue".
xs_pixel() {
    local png=$1 x=$2 y=$3
    od -An -tu1 -j $(((y * XS_SCREEN_WIDTH + x) * 3)) -N3 "${png%.png}.rgb" | xargs
}
