#!/bin/sh
# Installs the Debian packages a step needs, only where they are missing.
#   scripts/deps.sh run    what building and running the program needs
#   scripts/deps.sh test   that, and what the tests need
set -eu
packages="cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation"
if [ "${1:-run}" = test ]; then
    packages="$packages xvfb xauth xdotool x11-utils x11-xkb-utils xkb-data imagemagick strace clang libclang-rt-14-dev"
    # The accessibility bus (AT-SPI) in a D-Bus session of its own, and a
    # screen reader's view of it (for /usr/bin/python3).
    packages="$packages dbus at-spi2-core python3-pyatspi"
    # A file system that fails on purpose, for the reading tests.
    packages="$packages fuse3 python3-fusepy"
    # Locales built for a test (localedef and glibc's locale sources), and
    # glibc's messages in Czech, for the system's error texts.
    packages="$packages locales libc-l10n"
fi
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
fi
