#!/bin/sh
# Runs one test program as a screen reader meets it: on an X server of its
# own, in a D-Bus session of its own where the desktop's accessibility bus
# (AT-SPI) is switched on, as a screen reader switches it on.
#   with-a11y-bus.sh <test program> [arguments]
if [ -z "${KV_A11Y_BUS_STARTED:-}" ]; then
    KV_A11Y_BUS_STARTED=1 exec dbus-run-session -- "$0" "$@"
fi
# Asking for the setting starts the bus launcher; Qt finds the bus on start.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
    exit 1
exec "$(dirname "$0")/with-xvfb.sh" "$@"
