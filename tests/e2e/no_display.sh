#!/bin/bash
# The built program started where no display can be opened: no DISPLAY at
# all (with the platform left to Qt, and with xcb asked for), and a DISPLAY
# that names an X server that is not there; and with a graphic platform
# asked for (QT_QPA_PLATFORM) that does not exist. Each time the user must
# get one line on standard error that names the variable to set (and the
# platform's name where that is at fault, not DISPLAY), nothing on standard
# output, and exit status 1: no abort and none of Qt's own advice.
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

# try WHAT NAMES NOT-NAMED [VARIABLE=VALUE...]: the line must hold each word
# of NAMES and no word of NOT-NAMED (either may be empty).
try() {
    local what=$1 names=$2 not_named=$3
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$exe" >"$work/out" 2>"$work/err"
    local status=$?
    local problems=()
    [ "$status" -eq 1 ] || problems+=("status $status")
    [ "$(wc -l <"$work/err")" -eq 1 ] || problems+=("$(wc -l <"$work/err") lines on standard error")
    local word
    for word in $names; do
        grep -qF -- "$word" "$work/err" || problems+=("the line does not name $word")
    done
    for word in $not_named; do
        grep -qF -- "$word" "$work/err" && problems+=("the line names $word")
    done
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

try "no DISPLAY" DISPLAY ""
try "no DISPLAY, xcb asked for" DISPLAY "" QT_QPA_PLATFORM=xcb
try "DISPLAY=:$dead, where no X server is" DISPLAY "" DISPLAY=":$dead"
try "DISPLAY=:$dead, xcb asked for" DISPLAY "" DISPLAY=":$dead" QT_QPA_PLATFORM=xcb
# Qt names the platforms it has; the line passes them on.
try "a platform that does not exist" "QT_QPA_PLATFORM nonesuch xcb" DISPLAY QT_QPA_PLATFORM=nonesuch
try "a platform that does not exist, DISPLAY=:$dead" "QT_QPA_PLATFORM nonesuch xcb" DISPLAY \
    DISPLAY=":$dead" QT_QPA_PLATFORM=nonesuch

[ "$failures" -eq 0 ] || exit 1
echo "all checks passed"
