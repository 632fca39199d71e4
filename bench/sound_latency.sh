#!/usr/bin/env bash
# The sound's latency and underruns over a 10 s replay with every core busy: starts a PulseAudio
# server of its own with a null sink (in a temporary folder), a busy loop on every core, runs
# quiravel_sound_latency, and ends what it started. Not a test: run by hand, e.g.
#   bash bench/sound_latency.sh build/bench/quiravel_sound_latency build/app
set -euo pipefail

program=${1:?usage: sound_latency.sh QUIRAVEL_SOUND_LATENCY MODULE_FOLDER}
modules=${2:?usage: sound_latency.sh QUIRAVEL_SOUND_LATENCY MODULE_FOLDER}
work=$(mktemp -d)
mkdir -p "$work/runtime/pulse" "$work/home"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" PULSE_RUNTIME_PATH="$work/runtime/pulse" HOME="$work/home"
unset PULSE_SERVER

pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --log-target=stderr \
    --load="module-null-sink sink_name=quiet rate=48000 channels=2" \
    --load="module-native-protocol-unix socket=$work/runtime/pulse/native auth-anonymous=1" \
    2>"$work/pulseaudio.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -S "$work/runtime/pulse/native" ] && break
    sleep 0.1
done

for _ in $(seq "$(nproc)"); do
    bash -c 'while :; do :; done' &
    pids+=($!)
done
echo "cores busy: $(nproc)"
"$program" "$modules"
