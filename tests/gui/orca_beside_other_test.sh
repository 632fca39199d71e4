#!/usr/bin/env bash
# The Orca test's driver (tests/gui/orca_driver.py) when Orca ends before it speaks. Orca runs only
# one of itself per user on the machine: beside another it prints that "another screen reader
# process is already running" and exits with status 1. The driver must then fail at once, saying
# so and naming the other Orca, and leave that one running; an Orca that ends early for another
# reason must fail with its status and what it printed.
#
# Orca here is a stand-in on PATH that prints what Orca 43 prints and exits as it does, and the
# other Orca is the test's own process named orca (a link of that name to sleep). All of it runs in
# a PID namespace of its own (unshare), so that no Orca of the machine sees the other one, nor the
# driver any Orca of the machine; skipped, with exit status 77, where no namespace can be made or
# Python lacks AT-SPI's bindings.
#
# Usage: orca_beside_other_test.sh PROGRAM [WORK_DIR]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ "${1:-}" != --in-namespace ]; then
    program=${1:?usage: orca_beside_other_test.sh PROGRAM [WORK_DIR]}
    # The Python that Orca runs on, which has AT-SPI's bindings, as orca_test.sh finds it.
    python=
    for candidate in /usr/bin/python3 python3; do
        if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
            python=$candidate
            break
        fi
    done
    [ -n "$python" ] || {
        echo "SKIP: no Python with AT-SPI's bindings (scripts/packages/screen_reader.txt)" >&2
        exit 77
    }
    # As root a PID namespace alone; otherwise inside a user namespace, as root there.
    for namespace in "" --map-root-user; do
        if unshare $namespace --pid --fork --mount-proc true 2>/dev/null; then
            exec unshare $namespace --pid --fork --mount-proc \
                bash "$here/orca_beside_other_test.sh" --in-namespace "$python" "$program" "${2:-}"
        fi
    done
    echo "SKIP: unshare cannot make a PID namespace here" >&2
    exit 77
fi

python=$2 program=$3
work=${4:-$(mktemp -d)}
rm -rf "$work"
mkdir -p "$work/bin" "$work/other"

# The stand-in for Orca: prints $ORCA_PRINTS and exits with $ORCA_STATUS.
cat >"$work/bin/orca" <<'EOF'
#!/usr/bin/env bash
printf '%b\n' "$ORCA_PRINTS"
exit "$ORCA_STATUS"
EOF
chmod +x "$work/bin/orca"
ln -s "$(command -v sleep)" "$work/other/orca"
"$work/other/orca" 600 &
other=$!

failures=0
check() { # what, command...
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL: $what" >&2
        failures=$((failures + 1))
    fi
}

# Whether the driver's output lacks the text.
lacks() {
    ! grep -qF "$1" <<<"$printed"
}

# Runs the driver with the stand-in printing $1 and exiting with $2; its status in $status and what
# it printed in $printed.
drive() { # prints, exit status, case name
    mkdir "$work/$3"
    status=0
    printed=$(ORCA_PRINTS=$1 ORCA_STATUS=$2 PATH="$work/bin:$PATH" \
        "$python" -B "$here/orca_driver.py" "$program" "$work/$3" 2>&1) || status=$?
    echo "$3: status $status: $printed"
}

# Orca 43's two lines (orca/messages.py, CLI_OTHER_ORCAS_ERROR).
refusal='Another screen reader process is already running for this session.\nRun “orca --replace” to replace that process with a new one.'

drive "$refusal" 1 beside_other
check "beside another Orca the driver fails" test "$status" = 1
check "it says that Orca refused to start beside another Orca of the user" \
    grep -qF "Orca refused to start, status 1, as it does beside another Orca of the same user" \
    <<<"$printed"
check "it names the other Orca" \
    grep -qF "another Orca of this user is running: pid $other ($work/other/orca 600)" <<<"$printed"
check "it gives what Orca printed" grep -qF "Orca printed: Another screen reader process" \
    <<<"$printed"
check "Orca's output is kept in orca.out" grep -qF "orca --replace" "$work/beside_other/orca.out"
check "the other Orca still runs" kill -0 "$other"

drive 'Could not activate the settings manager. Exiting.' 1 ended_early
check "an Orca that ends early fails the driver" test "$status" = 1
check "with its status and what it printed" grep -qF \
    "Orca ended before speaking, status 1; it printed: Could not activate the settings manager" \
    <<<"$printed"
check "and no other Orca is blamed" lacks "another Orca"

kill "$other"
wait "$other" 2>/dev/null || true
drive "$refusal" 1 other_ended
check "a refusal after the other Orca ended fails the driver" test "$status" = 1
check "and says that no other Orca runs now" \
    grep -qF "no other Orca of this user is running now" <<<"$printed"

exit $((failures > 0))
