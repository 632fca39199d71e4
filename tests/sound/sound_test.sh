#!/usr/bin/env bash
# Runs the sound tests (tests/sound/sound_test.cpp) in a folder of their own: their runtime folder,
# where each starts its own PulseAudio server, and their home, so that nothing of the machine's
# sound setup is read. Skips, with exit status 77, when pulseaudio or parec is not installed
# (scripts/packages/sound.txt); fails instead where QUIRAVEL_REQUIRE_SOUND=1, as scripts/test.sh
# sets it.
#
# Usage: sound_test.sh TEST_PROGRAM MODULE_FOLDER [WORK_DIR]
set -euo pipefail

program=${1:?usage: sound_test.sh TEST_PROGRAM MODULE_FOLDER [WORK_DIR]}
modules=${2:?usage: sound_test.sh TEST_PROGRAM MODULE_FOLDER [WORK_DIR]}
work=${3:-$(mktemp -d)}
rm -rf "$work"
mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"

for tool in pulseaudio parec; do
    if ! command -v "$tool" >/dev/null; then
        if [ "${QUIRAVEL_REQUIRE_SOUND:-}" = 1 ]; then
            echo "FAIL: no $tool (scripts/packages/sound.txt; required: QUIRAVEL_REQUIRE_SOUND=1)" >&2
            exit 1
        fi
        echo "SKIP: no $tool (scripts/packages/sound.txt)" >&2
        exit 77
    fi
done

status=0
env -u PULSE_SERVER -u PULSE_SINK -u PULSE_COOKIE \
    XDG_RUNTIME_DIR="$work/runtime" PULSE_RUNTIME_PATH="$work/runtime/pulse" HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
    "$program" "$modules" || status=$?
if [ "$status" -ne 0 ] && [ -f "$work/runtime/pulseaudio.log" ]; then
    echo "PulseAudio's log:" >&2
    tail -n 40 "$work/runtime/pulseaudio.log" >&2
fi
exit "$status"
