#!/usr/bin/env bash
# The program in a Debian package is linked only against libraries it uses: dpkg-shlibdeps, which
# works the package's Depends out from it, warns that the package "could avoid a useless
# dependency" for each library the program needs but takes no symbol from, and every such library
# would be one more package to install. Runs dpkg-shlibdeps on the packaged program, prints its
# warnings and fails on any of those.
# Usage: check-shlibdeps.sh PACKAGE.deb
set -uo pipefail

deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# dpkg-shlibdeps reads the source package's name from debian/control and expects the package's
# tree, with its DEBIAN/ folder, in debian/PACKAGE/.
mkdir -p "$work/debian/quiravel"
printf 'Source: quiravel\n\nPackage: quiravel\nArchitecture: any\n' >"$work/debian/control"
dpkg-deb -R "$deb" "$work/debian/quiravel" || { echo "FAILED: dpkg-deb -R $deb"; exit 1; }
program=debian/quiravel/usr/bin/quiravel
[ -f "$work/$program" ] || { echo "FAILED: the package has no usr/bin/quiravel"; exit 1; }

if ! (cd "$work" && dpkg-shlibdeps -O "$program" >"$work/substvars" 2>"$work/warnings"); then
    cat "$work/warnings"
    echo "FAILED: dpkg-shlibdeps"
    exit 1
fi
cat "$work/warnings"
useless=$(grep -o 'not linked against [^ ]*' "$work/warnings" | sed 's/not linked against //' |
    tr '\n' ' ')
useless=${useless% }
if [ -n "$useless" ]; then
    echo "FAILED: the program is linked against libraries it uses nothing from: $useless"
    exit 1
fi
echo "The program uses every library it is linked against: $(sed 's/^shlibs:Depends=//' "$work/substvars")"
