#!/usr/bin/env bash
# The desktop entry and the metainfo pass their validators: desktop-file-validate with no error or
# warning (hints pass: Education and Science are both main categories, which it hints about), and
# appstreamcli with nothing above pedantic.
# Usage: validate.sh DESKTOP_FILE METAINFO_FILE
set -uo pipefail

desktop=$1 metainfo=$2
status=0

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool not found; scripts/packages/packaging.txt lists its package"
        exit 1
    fi
done

echo "desktop-file-validate $(basename "$desktop"):"
report=$(desktop-file-validate "$desktop" 2>&1)
rc=$?
echo "${report:-(nothing to report)}"
if [ $rc -ne 0 ] || grep -qE ': (error|warning): ' <<<"$report"; then
    echo "FAILED: desktop-file-validate reported errors or warnings (exit status $rc)"
    status=1
fi

echo "appstreamcli validate $(basename "$metainfo"):"
if ! appstreamcli validate --no-net --strict --explain "$metainfo"; then
    echo "FAILED: appstreamcli reported issues above pedantic"
    status=1
fi

exit $status
