#!/bin/sh
# Installs the Debian packages that building, running and testing need and that are
# missing; uses sudo when not run as root. Does nothing when all are present.
set -eu

PACOTES="g++ make cmake pkg-config liballegro4-dev libx11-dev libgtest-dev googletest libbenchmark-dev xvfb xdotool imagemagick x11-utils python3"

faltam=""
for p in $PACOTES; do
    if ! dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        faltam="$faltam $p"
    fi
done
[ -z "$faltam" ] && exit 0

echo "Instalando pacotes:$faltam"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
$SUDO apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $faltam
