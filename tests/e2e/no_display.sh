#!/bin/bash
# The built program started where no display can be opened: no DISPLAY at
# all (with the platform left to Qt, and with xcb asked for), and a DISPLAY
# that names an X server that is not there. Each time the user must get one
# line on standard error that names the variable to set, nothing on
# standard output, and exit status 1: no abort and none of Qt's own advice.
#
#   no_display.sh <kvdatabaze>
set -u
exe=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kv-nodisplay.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# A display number no X server answers on.
dead=900
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do
    dead=$((dead + 1))
done

try() {
    local what=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$exe" >"$work/out" 2>"$work/err"
    local status=$?
    local problems=()
    [ "$status" -eq 1 ] || problems+=("status $status")
    [ "$(wc -l <"$work/err")" -eq 1 ] || problems+=("$(wc -l <"$work/err") lines on standard error")
    grep -q 'DISPLAY' "$work/err" || problems+=("the line does not name DISPLAY")
    grep -qi 'reinstall\|platform plugin' "$work/err" && problems+=("Qt's own advice")
    [ -s "$work/out" ] && problems+=("output on standard output")
    if [ ${#problems[@]} -eq 0 ]; then
        echo "PASS: $what"
    else
        echo "FAIL: $what: ${problems[*]}"
        sed 's/^/  | /' "$work/err"
        failures=$((failures + 1))
    fi
}

try "no DISPLAY"
try "no DISPLAY, xcb asked for" QT_QPA_PLATFORM=xcb
try "DISPLAY=:$dead, where no X server is" DISPLAY=":$dead"
try "DISPLAY=:$dead, xcb asked for" DISPLAY=":$dead" QT_QPA_PLATFORM=xcb

[ "$failures" -eq 0 ] || exit 1
echo "all checks passed"
