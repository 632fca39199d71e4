#!/usr/bin/env bash
# "cmake --install" of the build tree into a temporary prefix puts every file where a desktop finds
# it, under the application id, and the files agree with each other.
# Usage: check-install.sh BUILD_DIR APP_ID VERSION
set -uo pipefail

build=$1 id=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

if ! cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1; then
    cat "$prefix/install.log"
    echo "FAILED: cmake --install"
    exit 1
fi
rm "$prefix/install.log"
echo "Installed:"
(cd "$prefix" && find . -type f | sort)

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
[ -x "$prefix/bin/quiravel" ] || fail "bin/quiravel is not an executable"
[ -f "$prefix/$desktop" ] || fail "$desktop is missing"
[ -f "$prefix/$metainfo" ] || fail "$metainfo is missing"
[ -f "$prefix/share/doc/quiravel/copyright" ] || fail "share/doc/quiravel/copyright is missing"

# Each theme icon is a PNG of its folder's size.
for size in 32 48 64 128 256; do
    icon=share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$prefix/$icon" ]; then
        fail "$icon is missing"
    elif ! file -b "$prefix/$icon" | grep -q "^PNG image data, $size x $size,"; then
        fail "$icon is not a $size x $size PNG: $(file -b "$prefix/$icon")"
    fi
done
unexpected=$(cd "$prefix" && find share/icons -type f ! -name "$id.png")
[ -z "$unexpected" ] || fail "icons not named after the application id: $unexpected"

# The desktop entry starts the installed program and shows the installed icon.
if [ -f "$prefix/$desktop" ]; then
    exec_line=$(sed -n 's/^Exec=//p' "$prefix/$desktop")
    icon_name=$(sed -n 's/^Icon=//p' "$prefix/$desktop")
    [ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not a program in bin/"
    [ "$icon_name" = "$id" ] || fail "Icon=$icon_name, not the application id $id"
fi

# The metainfo names the desktop entry and the binary, and its newest release is this version.
if [ -f "$prefix/$metainfo" ]; then
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$prefix/$metainfo")
    binary=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$prefix/$metainfo")
    newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/$metainfo" | head -n 1)
    [ "$launchable" = "$id.desktop" ] || fail "launchable is '$launchable', not $id.desktop"
    [ -x "$prefix/bin/$binary" ] || fail "provided binary '$binary' is not in bin/"
    [ "$newest" = "$version" ] || fail "newest release is '$newest', not the project's version $version"
fi

# appstreamcli's view of the tree: metainfo valid, its launchable found.
if ! appstreamcli validate-tree --no-net --strict --explain "$prefix"; then
    fail "appstreamcli validate-tree"
fi

[ $failures -eq 0 ] && echo "Installed tree is complete."
exit $((failures > 0))
