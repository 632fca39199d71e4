#!/usr/bin/env bash
# The built program in a real X window, used as a person would: scroll bars set with the arrow and
# page keys, "Aceptar" clicked where the layout puts it, a readout read through the clipboard, the
# plot checked in a screenshot, then "Regresar", "Continuar", the zoom keys, the plot copied to
# the clipboard, "Regresar" and "Salir", and exit status 0.
#
# Usage: real_window_test.sh PROGRAM [WORK_DIR]
# WORK_DIR keeps the screenshots and the logs; it is emptied first.
set -euo pipefail

program=${1:?usage: real_window_test.sh PROGRAM [WORK_DIR]}
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
xs_work_in "${2:-}"

trap 'status=$?; xs_report "$status"; xs_cleanup' EXIT

# Whether the window last measured by xs_geometry is centred on the screen, to a pixel.
centred() {
    local dx=$((2 * X + WIDTH - XS_SCREEN_WIDTH)) dy=$((2 * Y + HEIGHT - XS_SCREEN_HEIGHT))
    if [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]; then
        echo yes
    else
        echo "no: at $X,$Y"
    fi
}

xs_require_tools
xs_start_xvfb
xs_start_program "$program" C.UTF-8

# The main form: 10875 x 7965 twips, 725 x 531 pixels, centred on the 1280 x 1024 screen.
xs_wait_until "$XS_PATIENCE" eval '[ -n "$(xs_visible_windows)" ]' || xs_fail "no window '$XS_CAPTION' shown"
main=$(xs_visible_windows)
xs_check "windows shown at start" "$(wc -w <<<"$main")" 1
xs_geometry "$main"
xs_check "main form client size" "${WIDTH}x${HEIGHT}" 725x531
xs_check "main form centred" "$(centred)" yes
main_x=$X
main_y=$Y
main=$(xs_wait_for_form 725 531)

# The focus starts on the first scroll bar; Tab goes bar, mirror, bar, mirror. Projectile 2 starts
# at x = 20 (two pages of 10 on HScroll4), projectile 1 is thrown level at speed 10 (HScroll9:
# three steps of 5 up, one down), final time 2 (HScroll11: to the end, nine pages of 5 down, three
# steps of 1 down).
xs_repeat Tab 6
xs_keys Next Next
xs_repeat Tab 10
xs_keys Right Right Right Left
xs_repeat Tab 4
xs_keys End
xs_repeat Prior 9
xs_keys Left Left Left

# Mirrors, centre of each box: Text4 at (472, 48) 97 x 19, Text9 at (264, 120) and Text11 at
# (264, 144), 81 x 19.
xs_check "Text4 mirrors HScroll4" "$(xs_read_box "$main" 520 57)" 20
xs_check "Text9 mirrors HScroll9" "$(xs_read_box "$main" 304 129)" 10
xs_check "Text11 mirrors HScroll11" "$(xs_read_box "$main" 304 153)" 2

# "Aceptar": Command1 at (600, 32), 105 x 25.
xs_click "$main" 652 44

# Readouts, at (144, 208) and (144, 272), 73 x 19. Projectile 1 ends at x = 10 * 2 = 20 with
# velocity (10, -9.8 * 2): atan2(-19.6, 10) = -62.97 degrees.
xs_check "Text12, x of projectile 1" "$(xs_read_box "$main" 180 217)" 20.0
xs_check "Text16, angle of projectile 1" "$(xs_read_box "$main" 180 281)" -63.0

# The plot: x from 0 to 20, y from -19.6 to 0, so a world point maps to sx = 600 + 240 x and
# sy = 500 - 4000 y / 19.6 twips, in pixel (sx / 15, sy / 15) of the drawing area, which starts
# inside Picture1's one-pixel border at (321, 193) of the form.
pixel() { # screenshot, x and y in the drawing area
    xs_pixel "$1" $((main_x + 321 + $2)) $((main_y + 193 + $3))
}
check_plot() { # screenshot, when
    local shot=$1 when=$2 background
    background=$(pixel "$shot" 300 250)
    case "$background" in
    "0 0 0" | "0 0 225" | "0 225 0") xs_check "$when: plot background" "$background" "not a drawing colour" ;;
    esac
    # Projectile 1 at t = 1.003: (10.03, -4.93), (3007, 1506) twips, pixel (200, 100); that
    # column holds nothing else.
    xs_check "$when: projectile 1 at (200, 100)" "$(pixel "$shot" 200 100)" "0 0 225"
    xs_check "$when: beside its path (200, 110)" "$(pixel "$shot" 200 110)" "$background"
    xs_check "$when: beside its path (200, 90)" "$(pixel "$shot" 200 90)" "$background"
    # Projectile 2 drops along x = 20, sx = 5400: column 360; at t = 1.32, y = -8.6, row 150.
    xs_check "$when: projectile 2 at (360, 150)" "$(pixel "$shot" 360 150)" "0 225 0"
    xs_check "$when: beside its path (355, 150)" "$(pixel "$shot" 355 150)" "$background"
    # Axes: x min is 0, so the vertical axis stands on the left edge, 600 twips, column 40, with
    # its ticks out to 560 (column 37) at 500 + 800 k twips; y max is 0, so the horizontal axis
    # is the line y = 0 at the top, 500 twips, row 33.
    xs_check "$when: vertical axis at (40, 150)" "$(pixel "$shot" 40 150)" "0 0 0"
    xs_check "$when: its tick at (38, 86)" "$(pixel "$shot" 38 86)" "0 0 0"
    xs_check "$when: horizontal axis at (300, 33)" "$(pixel "$shot" 300 33)" "0 0 0"
    xs_check "$when: below it (300, 36)" "$(pixel "$shot" 300 36)" "$background"
}
xs_screenshot "$XS_WORK/plot.png"
check_plot "$XS_WORK/plot.png" "after Aceptar"

# "Regresar" from the keyboard: back from Text16 through the readouts and the plot to Command4.
xs_keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
title=$(xs_wait_for_form 602 519)
xs_geometry "$title"
xs_check "title form centred" "$(centred)" yes

# "Continuar" has the focus on the title form: Enter. The main form comes back where it was,
# still showing its plot.
xs_keys Return
main=$(xs_wait_for_form 725 531)
xs_geometry "$main"
xs_check "main form back in place" "$X,$Y" "$main_x,$main_y"
xs_screenshot "$XS_WORK/plot-again.png"
check_plot "$XS_WORK/plot-again.png" "after Regresar and Continuar"

# The zoom from the keyboard: Ctrl++ and Ctrl+= go to 125 % and 150 %, 1088 x 797, centred. At
# 150 % Picture1 stands at (480, 288) with a border of 2, and pixel (200, 100) of the plot at 100 %
# is pixel (300, 150). Ctrl and the keypad's + go to 175 %, 1269 x 929 (1268.75 x 929.25); 200 %
# would be 1450 wide, more than the screen, so Ctrl++ changes nothing more. Ctrl and the keypad's
# -, and Ctrl+0, return to 150 % and 100 %, where the form was.
xs_keys ctrl+plus ctrl+equal
main=$(xs_wait_for_form 1088 797)
xs_geometry "$main"
xs_check "main form centred at 150 %" "$(centred)" yes
xs_screenshot "$XS_WORK/zoomed.png"
xs_check "at 150 %: projectile 1 at (300, 150)" \
    "$(xs_pixel "$XS_WORK/zoomed.png" $((X + 482 + 300)) $((Y + 290 + 150)))" "0 0 225"
xs_keys ctrl+KP_Add ctrl+plus
main=$(xs_wait_for_form 1269 929)
xs_geometry "$main"
xs_check "main form centred at 175 %" "$(centred)" yes
xs_keys ctrl+KP_Subtract
main=$(xs_wait_for_form 1088 797)
xs_keys ctrl+0
main=$(xs_wait_for_form 725 531)
xs_geometry "$main"
xs_check "main form in place again at 100 %" "$X,$Y" "$main_x,$main_y"

# "Copiar gráfica" from the keyboard: a click on the plot gives it the focus, and Ctrl+C puts the
# drawing and the experiment on the clipboard. The image is the drawing inside the border, 398 x
# 331, pixel for pixel as the first screenshot shows it; the text is a table, tab-separated.
printf '%s' "(nothing copied)" | xclip -selection clipboard -i >/dev/null 2>&1
xs_click "$main" 520 400
xs_keys ctrl+c
targets=
xs_wait_until "$XS_PATIENCE" eval \
    'targets=$(timeout 15 xclip -selection clipboard -t TARGETS -o 2>/dev/null) && grep -qx image/png <<<"$targets"' ||
    xs_fail "the plot was not copied; the clipboard offers: $(tr '\n' ' ' <<<"$targets")"
echo "clipboard targets: $(tr '\n' ' ' <<<"$targets")"
for target in image/png text/html UTF8_STRING; do
    xs_check "clipboard offers $target" "$(grep -cx "$target" <<<"$targets")" 1
done
timeout 15 xclip -selection clipboard -t image/png -o >"$XS_WORK/copied.png" ||
    xs_fail "no image/png on the clipboard"
xs_check "copied image size" "$(identify -format '%wx%h' "$XS_WORK/copied.png")" 398x331
timeout "$XS_PATIENCE" convert "$XS_WORK/copied.png" -depth 8 "rgb:$XS_WORK/copied.rgb"
timeout "$XS_PATIENCE" convert "$XS_WORK/plot.png" -crop "398x331+$((main_x + 321))+$((main_y + 193))" \
    -depth 8 "rgb:$XS_WORK/plot-drawing.rgb"
xs_check "copied image is the plot on the screen" \
    "$(cmp -s "$XS_WORK/copied.rgb" "$XS_WORK/plot-drawing.rgb" && echo same || echo different)" same
copied=$(timeout 15 xclip -selection clipboard -t UTF8_STRING -o)
xs_check "copied table, first readout row" "$(sed -n 2p <<<"$copied")" \
    "$(printf 'Posición Horizontal Final\t20.0\t20.0')"
xs_check "copied table, final time's row" "$(tail -n 3 <<<"$copied" | head -n 1)" \
    "$(printf 'Tiempo Final\t2\t')"
# Projectile 1 comes to projectile 2's x = 20 at the final time, where both have fallen 19.6: they
# meet there.
xs_check "copied table, last rows" "$(tail -n 2 <<<"$copied")" \
    "$(printf 'Distancia mínima\t0.0\t\nTiempo de la distancia mínima\t2.00\t')"

# "Regresar", then "Salir".
xs_quit_from_main "$main"

if [ "$XS_FAILURES" -ne 0 ]; then
    echo "$XS_FAILURES checks failed" >&2
    exit 1
fi
echo "all checks passed"
