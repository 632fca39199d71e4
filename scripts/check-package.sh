#!/usr/bin/env bash
# Installs the Debian package on a clean Debian 12 and starts the installed program there.
#
# Makes a minimal Debian 12 root in a temporary folder (a copy of FRESH_ROOT when that names one
# already made, else a new one from debootstrap), installs the package in it with
# "apt-get install --no-install-recommends ./quiravel_*.deb", so that its declared dependencies
# alone must be enough, then starts quiravel on the offscreen platform and checks that it is still
# running after a few seconds, has loaded Qt's widgets, the platform plugin, Liberation Sans and
# Qt's Spanish translations, and wrote nothing to stderr. First, dpkg-shlibdeps must find the
# program linked against no library it uses nothing from (tests/packaging/check-shlibdeps.sh), each
# of which would be one more package installed. Needs root (chroot, mount) and the network
# (apt-get, debootstrap).
#
# Usage: scripts/check-package.sh [PACKAGE.deb]    (without one, scripts/package.sh builds it)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
    echo "Run as root: it mounts /proc and /dev into a chroot." >&2
    exit 1
fi

deb=${1:-}
if [ -z "$deb" ]; then
    deb=$("$ROOT/scripts/package.sh")
fi
deb=$(realpath "$deb")
[ -f "$deb" ] || { echo "No package at $deb" >&2; exit 1; }
"$ROOT/tests/packaging/check-shlibdeps.sh" "$deb"

work=$(mktemp -d)
target=$work/root
pid=

# Unmount before removing: the chroot's /dev is the host's, bind-mounted.
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    local mounted=0 m
    for m in dev proc; do
        if mountpoint -q "$target/$m"; then
            umount "$target/$m" || mounted=1
        fi
    done
    if [ $mounted -eq 0 ]; then
        rm -rf --one-file-system "$work"
    else
        echo "Could not unmount the chroot's /dev or /proc: left $work in place" >&2
    fi
}
trap cleanup EXIT

clean_env=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8
    DEBIAN_FRONTEND=noninteractive)
in_root() {
    chroot "$target" "${clean_env[@]}" "$@"
}

if [ -n "${FRESH_ROOT:-}" ]; then
    echo "Copying the Debian 12 root $FRESH_ROOT"
    mkdir "$target"
    # -x: not into the source's own /proc and /dev mounts.
    cp -ax "$FRESH_ROOT/." "$target/"
else
    if ! command -v debootstrap >/dev/null; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap
    fi
    echo "Making a minimal Debian 12 root"
    debootstrap --variant=minbase bookworm "$target" >"$work/debootstrap.log" 2>&1 ||
        { cat "$work/debootstrap.log" >&2; exit 1; }
fi
mount -t proc proc "$target/proc"
mount --bind /dev "$target/dev"
cp /etc/resolv.conf "$target/etc/resolv.conf"

# The package and its libraries must come from the one apt-get install below.
for pkg in quiravel libqt6core6 libqt6widgets6 fonts-liberation qt6-translations-l10n; do
    if in_root dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed'; then
        echo "The Debian 12 root already has $pkg installed: it is not clean" >&2
        exit 1
    fi
done

name=$(basename "$deb")
cp "$deb" "$target/tmp/$name"
echo "Installing $name with apt-get"
in_root apt-get update -q >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; exit 1; }
if ! in_root sh -c "cd /tmp && apt-get install -y -q --no-install-recommends ./$name" \
    >>"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    echo "FAILED: apt-get install ./$name" >&2
    exit 1
fi
grep -E '^(Setting up|[0-9]+ upgraded)' "$work/apt.log" | grep -E 'quiravel|upgraded'
in_root dpkg-query -W -f='Installed ${Package} ${Version}, ${Installed-Size} KiB\n' quiravel

echo "Starting quiravel (QT_QPA_PLATFORM=offscreen)"
mkdir -m 0700 "$target/tmp/runtime"
# chroot and env exec the program, so this pid is quiravel's.
chroot "$target" "${clean_env[@]}" XDG_RUNTIME_DIR=/tmp/runtime QT_QPA_PLATFORM=offscreen quiravel \
    >"$work/quiravel.out" 2>"$work/quiravel.err" &
pid=$!
sleep 3

failures=0
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && status=0 || status=$?
    pid=
    echo "FAILED: quiravel ended within 3 seconds, status $status"
    failures=1
else
    maps=$(cat "/proc/$pid/maps")
    for lib in libQt6Widgets.so libqoffscreen.so LiberationSans- qtbase_es.qm; do
        if grep -q "$lib" <<<"$maps"; then
            echo "quiravel has loaded $lib"
        else
            echo "FAILED: quiravel has not loaded $lib"
            failures=1
        fi
    done
fi
if [ -s "$work/quiravel.err" ]; then
    echo "FAILED: quiravel wrote to stderr:"
    cat "$work/quiravel.err"
    failures=1
fi

if [ $failures -eq 0 ]; then
    echo "PASSED: $name installs on a clean Debian 12 and quiravel starts."
fi
exit $failures
