#!/usr/bin/env bash
# Screenshots of the real program for the README, into docs/screenshots/: the main form after
# "Aceptar", its plot alone, and the title form. Installs what is missing and builds first, as
# run.sh does; the program runs on an X server of its own, in Spanish, driven with the keyboard.
# shellcheck source=scripts/common.sh
. "$(dirname "$0")/common.sh"
install_missing run gui
configure_and_build -- quiravel

XS_WORK=$(mktemp -d)
. "$ROOT/tests/gui/x_session.sh"
trap 'xs_cleanup; rm -rf "$XS_WORK"' EXIT
OUT=$ROOT/docs/screenshots
mkdir -p "$OUT"

# Scroll bars in focus order with their minimum, LargeChange and SmallChange.
BARS=(
    "0 5 1" "0 5 1"           # launch times
    "-100 10 5" "-100 10 5"   # initial x
    "-100 10 5" "-100 10 5"   # initial y
    "-90 10 5" "-90 10 5"     # angles
    "0 10 5" "0 10 5"         # speeds
    "0 5 1"                   # final time
)

# Sets the eleven bars to the given values from the keyboard, starting with the focus on HScroll1:
# Home, page steps and arrow steps on each, Tab twice to the next bar.
set_bars() {
    local n min large small steps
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

# Writes the part of the screenshot that the window covers, at (dx, dy) and of size w x h inside
# it, or the whole window.
crop() { # screenshot, window, output, [dx dy w h]
    xs_geometry "$2"
    local dx=${4:-0} dy=${5:-0} w=${6:-$WIDTH} h=${7:-$HEIGHT}
    convert "$1" -crop "${w}x${h}+$((X + dx))+$((Y + dy))" +repage -strip \
        -define png:compression-level=9 "$3"
    echo "wrote ${3#"$ROOT"/}"
}

# A screenshot once the screen has stopped changing: two in a row alike.
settled_screenshot() {
    local shot=$1 previous=$XS_WORK/previous.png
    xs_screenshot "$previous"
    xs_wait_until 10 eval 'xs_screenshot "$shot" && cmp -s "${shot%.png}.rgb" "${previous%.png}.rgb" ||
        { mv "$shot" "$previous"; mv "${shot%.png}.rgb" "${previous%.png}.rgb"; false; }' ||
        xs_fail "the screen never settled"
}

xs_require_tools
xs_start_xvfb
xs_start_program "$BUILD_DIR/app/quiravel" es_ES.UTF-8
main=$(xs_wait_for_form 725 531)

# Projectile 1 from the origin at 60 degrees and speed 30; projectile 2 a second later from
# (10, 20) at 45 degrees and speed 25; final time 5.
set_bars 0 1 0 10 0 20 60 45 30 25 5
xs_click "$main" 652 44 # Aceptar
echo "final angle of projectile 1: $(xs_read_box "$main" 180 281)"
xs_click "$main" 520 400 # the focus on the plot, away from the selected readout
settled_screenshot "$XS_WORK/main.png"
crop "$XS_WORK/main.png" "$main" "$OUT/main-form.png"
crop "$XS_WORK/main.png" "$main" "$OUT/plot.png" 320 192 400 333

xs_click "$main" 652 108 # Regresar
title=$(xs_wait_for_form 602 519)
settled_screenshot "$XS_WORK/title.png"
crop "$XS_WORK/title.png" "$title" "$OUT/title-form.png"

xs_click "$title" 440 460 # Salir
xs_wait_for_exit 20 || xs_fail "the program did not end"
