#!/usr/bin/env bash
# Screenshots of the real program into docs/screenshots/: those of the README (the main form after
# "Aceptar", its plot alone, the title form) and those of the guide, docs/guia.md. Installs what is
# missing and builds first, as run.sh does; the program runs on an X server of its own, in Spanish,
# driven with the keyboard, started afresh for each picture.
# shellcheck source=scripts/common.sh
. "$(dirname "$0")/common.sh"
install_missing run gui
configure_and_build -- quiravel

# Every picture, one a line:
#   name|keys before|press; press; ...|keys after|shot
# A press is the eleven settings in the order of the bars HScroll1 to HScroll11: launch time,
# initial x, initial y, angle and speed, each for projectile 1 then projectile 2, then the final
# time; each is set and "Aceptar" pressed. Keys are xdotool key names pressed on the focused plot,
# before the first press and after the last one; KEY*N presses KEY N times. The shot: "form" the
# main form whole, "plot" its plot alone, "title" the title form that "Regresar" shows, "graphs"
# the window "Gráficas del movimiento" that G opens, "screen" the whole screen of 1920 x 1080 under
# a window manager (for full screen). The guide gives the
# presses of each of its pictures as tables, which tests/docs/guide_test.py compares with these.
mapfile -t PICTURES <<'PICTURES'
main-form.png||0 1 0 10 0 20 60 45 30 25 5||form
plot.png||0 1 0 10 0 20 60 45 30 25 5||plot
title-form.png||||title
guia-leccion-1.png||0 0 0 -20 50 50 0 0 20 0 4|t p|form
guia-leccion-2.png|a|0 0 0 0 0 0 45 45 30 30 6; 0 0 0 0 0 0 30 60 30 30 6|p|form
guia-leccion-3.png||0 0 0 50 0 50 45 0 30 0 3|e|form
guia-sonda.png||0 0 0 50 0 50 45 0 30 0 3|v Home Right*22|plot
guia-leccion-4.png||0 0 0 0 0 30 60 0 20 10 3|Home Right*15 g|graphs
guia-pantalla-completa.png||0 0 0 50 0 50 45 0 30 0 3|e F11|screen
PICTURES

OUT=$ROOT/docs/screenshots
mkdir -p "$OUT"
WORK=$(mktemp -d)
. "$ROOT/tests/gui/x_session.sh"
trap 'xs_cleanup; rm -rf "$WORK"' EXIT
xs_require_tools

# Scroll bars in focus order with their minimum, LargeChange and SmallChange.
BARS=(
    "0 5 1" "0 5 1"           # launch times
    "-100 10 5" "-100 10 5"   # initial x
    "-100 10 5" "-100 10 5"   # initial y
    "-90 10 5" "-90 10 5"     # angles
    "0 10 5" "0 10 5"         # speeds
    "0 5 1"                   # final time
)
# Tab from HScroll1 walks each bar and its box, then "Aceptar", "Regresar" and the plot.
TABS_TO_ACEPTAR=$((2 * ${#BARS[@]}))
TABS_TO_PLOT=$((TABS_TO_ACEPTAR + 2))

# Sets the eleven bars to the given values from the keyboard, starting with the focus on HScroll1:
# Home, page steps and arrow steps on each, Tab twice to the next bar. It ends on "Aceptar".
set_bars() {
    local n min large small steps
    [ $# -eq ${#BARS[@]} ] || xs_fail "a press of $# settings: $*"
    for n in "${!BARS[@]}"; do
        read -r min large small <<<"${BARS[$n]}"
        steps=$(($1 - min))
        xs_keys Home
        xs_repeat Next $((steps / large))
        xs_repeat Right $((steps % large / small))
        xs_keys Tab Tab
        shift
    done
}

# Presses the keys of the table, KEY*N N times.
press_keys() { # keys...
    local key
    for key in "$@"; do
        if [[ $key == *'*'* ]]; then
            xs_repeat "${key%\**}" "${key##*\*}"
        else
            xs_keys "$key"
        fi
    done
}

# Writes the picture without metadata and at the strongest compression; as a palette PNG when it
# has few enough colours for one and that is smaller.
write_png() { # picture, output, [convert's options]
    local picture=$1 output=$2
    shift 2
    convert "$picture" "$@" -strip -define png:compression-level=9 "$output"
    if [ "$(identify -format %k "$output")" -le 256 ]; then
        convert "$output" -strip -define png:compression-level=9 "PNG8:$WORK/palette.png"
        if [ "$(stat -c %s "$WORK/palette.png")" -lt "$(stat -c %s "$output")" ]; then
            mv "$WORK/palette.png" "$output"
        fi
    fi
    echo "wrote ${output#"$ROOT"/}, $(identify -format '%w x %h' "$output")," \
        "$(($(stat -c %s "$output") / 1024)) KiB"
}

# Writes the part of the screenshot that the window covers, at (dx, dy) and of size w x h inside
# it, or the whole window.
crop() { # screenshot, window, output, [dx dy w h]
    xs_geometry "$2"
    local dx=${4:-0} dy=${5:-0} w=${6:-$WIDTH} h=${7:-$HEIGHT}
    write_png "$1" "$3" -crop "${w}x${h}+$((X + dx))+$((Y + dy))" +repage
}

# A screenshot once the screen has stopped changing: two in a row alike.
settled_screenshot() {
    local shot=$1 previous=$XS_WORK/previous.png
    xs_screenshot "$previous"
    xs_wait_until 10 eval 'xs_screenshot "$shot" && cmp -s "${shot%.png}.rgb" "${previous%.png}.rgb" ||
        { mv "$shot" "$previous"; mv "${shot%.png}.rgb" "${previous%.png}.rgb"; false; }' ||
        xs_fail "the screen never settled"
}

# An X server of the given size, with a window manager or without.
start_server() { # width, height, with or without a window manager
    xs_cleanup
    XS_WORK=$WORK/$1x$2
    XS_SCREEN_WIDTH=$1
    XS_SCREEN_HEIGHT=$2
    xs_start_xvfb
    if [ "$3" = with ]; then
        xs_start_window_manager
    fi
}

# One picture of the table, from a program started for it.
shoot() { # name, keys before, presses, keys after, shot
    local name=$1 before=$2 after=$4 shot=$5 presses press main
    IFS=';' read -r -a presses <<<"$3"
    xdotool mousemove 0 0 # off the form, where the last program's buttons were clicked
    xs_start_program "$BUILD_DIR/app/quiravel" es_ES.UTF-8
    main=$(xs_wait_for_form 725 531)
    if [ -n "$before" ]; then
        xs_repeat Tab "$TABS_TO_PLOT"
        # shellcheck disable=SC2086 # the keys are words
        press_keys $before
        xs_repeat shift+Tab "$TABS_TO_PLOT"
    fi
    for press in "${presses[@]}"; do
        # shellcheck disable=SC2086 # the settings are words
        set_bars $press
        xs_keys space # "Aceptar"
        xs_repeat shift+Tab "$TABS_TO_ACEPTAR"
    done
    if [ "$shot" = title ]; then
        xs_repeat Tab $((TABS_TO_ACEPTAR + 1))
        xs_keys space # "Regresar"
        local title
        title=$(xs_wait_for_form 602 519)
        settled_screenshot "$XS_WORK/shot.png"
        crop "$XS_WORK/shot.png" "$title" "$OUT/$name"
        xs_click "$title" 440 460 # "Salir"
        xs_wait_for_exit "$XS_PATIENCE" || xs_fail "the program did not end after Salir"
        return
    fi
    xs_repeat Tab "$TABS_TO_PLOT"
    # shellcheck disable=SC2086 # the keys are words
    press_keys $after
    case $shot in
    form | plot)
        xs_wait_for_form 725 531 >/dev/null
        settled_screenshot "$XS_WORK/shot.png"
        if [ "$shot" = form ]; then
            crop "$XS_WORK/shot.png" "$main" "$OUT/$name"
        else
            crop "$XS_WORK/shot.png" "$main" "$OUT/$name" 320 192 400 333
        fi
        ;;
    graphs)
        # Over the main form, which stays shown: found by its caption.
        local graphs=
        xs_wait_until "$XS_PATIENCE" eval 'graphs=$(xdotool search --onlyvisible --name \
            "del movimiento$" | head -n 1) && [ -n "$graphs" ]' ||
            xs_fail "no window of the graphs shown"
        settled_screenshot "$XS_WORK/shot.png"
        crop "$XS_WORK/shot.png" "$graphs" "$OUT/$name"
        ;;
    screen)
        xs_wait_for_form "$XS_SCREEN_WIDTH" "$XS_SCREEN_HEIGHT" >/dev/null
        settled_screenshot "$XS_WORK/shot.png"
        write_png "$XS_WORK/shot.png" "$OUT/$name"
        xs_keys F11
        xs_wait_for_form 725 531 >/dev/null
        ;;
    *) xs_fail "$name: no shot '$shot'" ;;
    esac
    xs_quit_from_main "$main"
}

# The pictures of the table shot on the whole screen, or those shot in a window, in its order.
shoot_all() { # screen or window
    local line name before presses after shot where
    for line in "${PICTURES[@]}"; do
        IFS='|' read -r name before presses after shot <<<"$line"
        where=window
        [ "$shot" != screen ] || where=screen
        if [ "$where" = "$1" ]; then
            shoot "$name" "$before" "$presses" "$after" "$shot"
        fi
    done
}

start_server 1280 1024 without
shoot_all window
start_server 1920 1080 with
shoot_all screen
[ "$XS_FAILURES" -eq 0 ] || xs_fail "$XS_FAILURES checks failed"
