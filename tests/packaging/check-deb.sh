#!/usr/bin/env bash
# "cpack -G DEB" makes a package named quiravel, in section education, whose dependencies include
# the Qt and C libraries found in the binary, the fonts the forms use and Qt's translations, and
# which installs the program and its desktop files under /usr. The program is linked against no
# library it uses nothing from (check-shlibdeps.sh).
# Usage: check-deb.sh BUILD_DIR APP_ID
set -uo pipefail

build=$1 id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAILED: cpack"
    exit 1
fi
debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    cat "$out/cpack.log"
    echo "FAILED: cpack made no single .deb"
    exit 1
fi
deb=${debs[0]}
dpkg-deb --info "$deb"

[ "$(dpkg-deb -f "$deb" Package)" = quiravel ] || fail "package name is not quiravel"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section is not education"
[ "$(basename "$deb")" = "quiravel_$(dpkg-deb -f "$deb" Version)_$(dpkg-deb -f "$deb" Architecture).deb" ] ||
    fail "file name $(basename "$deb") is not Debian's name_version_arch.deb"
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for dep in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation qt6-translations-l10n; do
    grep -qx "$dep" <<<"$depends" || fail "Depends lacks $dep"
done

bash "$(dirname "$0")/check-shlibdeps.sh" "$deb" || fail "dpkg-shlibdeps finds useless dependencies"

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for path in ./usr/bin/quiravel ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/$id.png \
    ./usr/share/doc/quiravel/copyright; do
    grep -qx "$path" <<<"$contents" || fail "package lacks $path"
done

[ $failures -eq 0 ] && echo "Package $(basename "$deb") is complete."
exit $((failures > 0))
