#!/usr/bin/env bash
# Installs what is missing, builds in Release into build-release/, and runs the benchmarks: a press
# of "Aceptar" against the model alone and the floor (and the zoom, the probe and a frame of the
# replay), then the program's start-up against a bare Qt window, on the offscreen platform and,
# when Xvfb is there, on an X server of its own, where the replay's frames are timed too. The
# start-up's instructions are counted with callgrind when valgrind is installed (it is optional:
# without it they are skipped, with a message).
#
#   scripts/bench.sh [--json FILE] [Google Benchmark options...]
#
# --json FILE also writes every repetition of the press benchmarks to FILE as Google Benchmark
# JSON. Other options go to the press benchmarks (e.g. --benchmark_filter=press). STARTUP_ROUNDS
# sets how many times each start-up probe is started (30), STARTUP_COUNTED how many times under
# callgrind (3).
BUILD_DIR=${BENCH_BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build-release}
BUILD_TYPE=Release
# shellcheck source=scripts/common.sh
. "$(dirname "$0")/common.sh"
install_missing run tests gui
configure_and_build -DQUIRAVEL_REQUIRE_TESTS=ON -DQUIRAVEL_BENCH=ON -- quiravel_bench \
    quiravel_startup_bench quiravel_replay_gaps

# Repetitions in random order, so that a slow spell of the machine spreads over all of them.
args=(--benchmark_repetitions=10 --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true)
while [ $# -gt 0 ]; do
    case $1 in
    --json)
        [ $# -ge 2 ] || { echo "--json needs a file name" >&2; exit 2; }
        args+=("--benchmark_out=$2" --benchmark_out_format=json)
        shift 2
        ;;
    *)
        args+=("$1")
        shift
        ;;
    esac
done

export QT_QPA_PLATFORM=offscreen
# Qt wants a runtime folder of the user's own; without one every start warns about it.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$BUILD_DIR/runtime
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
fi
"$BUILD_DIR/bench/quiravel_bench" "${args[@]}"
echo
startup=("$BUILD_DIR/bench/quiravel_startup_bench" "${STARTUP_ROUNDS:-30}" "${STARTUP_COUNTED:-3}")
"${startup[@]}"

if command -v Xvfb >/dev/null; then
    # The first free display from :90 on.
    display=90
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((display + 1))
    done
    # -noreset: each start of a probe finds the server as the last one left it.
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null' EXIT
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$display" ] && break
        sleep 0.1
    done
    echo
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb "${startup[@]}"
    echo
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$BUILD_DIR/bench/quiravel_replay_gaps"
fi
