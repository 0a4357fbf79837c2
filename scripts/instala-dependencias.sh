#!/bin/sh
# Installs the Debian packages of the groups named on the command line that are
# missing, with sudo when not run as root; does nothing when all are present.
#   programa  build and run the program          (make build, make run)
#   testes    the unit and end-to-end tests, also under the sanitizers (make test)
#   navegador the page's tests and measurements in headless Chromium (make test, make bench)
#   figuras   the README's pictures               (make pictures)
#   medidas   the measurements                    (make bench)
#   pacote    the Debian package and its checks   (make package)
#   web       the page for the browser            (make web)
# QUAT_SEM_PACOTES=1 skips the whole step: for a system without Debian's package tools,
# or one whose packages are installed some other way.
set -eu

pacotes_do_grupo() {
    case "$1" in
        # libpng and giflib: the exported playbacks, and the PNG icons drawn at build time;
        # gettext: msgfmt compiles the English catalogue at build time.
        programa) echo "g++ make cmake pkg-config liballegro4-dev libx11-dev libpng-dev libgif-dev gettext" ;;
        # dpkg-dev and file: the tests build the Debian package (dpkg-shlibdeps, strip);
        # libxdamage1: they count what the program draws on the display; appstream: they
        # check the package's AppStream metadata with appstreamcli; strace: they trace an
        # export's writes to the disk.
        testes)   echo "libgtest-dev googletest python3 xvfb xdotool imagemagick x11-utils libxdamage1 dpkg-dev file appstream strace" ;;
        # chromedriver drives Chromium through Debian's python3-selenium, which only Debian's
        # own python3 sees; the desktop program they compare the page with runs under Xvfb.
        navegador) echo "chromium chromium-driver python3-selenium python3 xvfb xdotool imagemagick" ;;
        figuras)  echo "python3 xvfb xdotool imagemagick" ;;
        # bench/programa.py sends its key presses through libXtst itself; the frame
        # benchmark's window copy runs under xvfb-run, which needs xauth; bench/mede_exporta.py
        # sets the exported GIF beside ImageMagick's.
        medidas)  echo "libbenchmark-dev python3 xvfb xauth xdotool libxtst6 imagemagick gifsicle" ;;
        # appstream: appstreamcli checks the AppStream metadata.
        pacote)   echo "dpkg-dev file lintian desktop-file-utils appstream" ;;
        # emscripten: the compiler; dpkg-dev: apt-get source, which fetches the
        # libraries' source packages; bzip2 and xz-utils: their tarballs.
        web)      echo "emscripten dpkg-dev bzip2 xz-utils cmake make" ;;
        *) return 1 ;;
    esac
}

[ "${QUAT_SEM_PACOTES:-}" = 1 ] && exit 0

pacotes=""
for g in "$@"; do
    if ! lista=$(pacotes_do_grupo "$g"); then
        echo "instala-dependencias.sh: unknown group '$g' (programa, testes, navegador, figuras, medidas, pacote, web)" >&2
        exit 2
    fi
    for p in $lista; do
        case " $pacotes " in *" $p "*) ;; *) pacotes="$pacotes $p" ;; esac
    done
done

if ! command -v dpkg-query >/dev/null 2>&1; then
    cat >&2 <<EOF
This system has no dpkg-query: this step installs only Debian packages.
Install the equivalent of these yourself:$pacotes
and skip this step with QUAT_SEM_PACOTES=1, for example: make build QUAT_SEM_PACOTES=1
EOF
    exit 1
fi

faltam=""
for p in $pacotes; do
    if ! dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        faltam="$faltam $p"
    fi
done
[ -z "$faltam" ] && exit 0

# For a user without sudo, or whom sudo refuses: the same two steps, run as root.
como_root() {
    cat >&2 <<EOF
Missing Debian packages:$faltam
$1
Install them as root (this asks for root's password):
    su -c 'apt-get update && apt-get install -y --no-install-recommends$faltam'
then run make again.
EOF
    exit 1
}

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    como_root "sudo is not installed (Debian leaves it out when root has a password)."
fi

echo "Installing packages:$faltam"
# sudo empties the environment, so DEBIAN_FRONTEND goes through env on its command line.
# shellcheck disable=SC2086
if ! { $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update &&
        $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $faltam; }; then
    if [ -n "$SUDO" ]; then
        como_root "sudo apt-get failed."
    fi
    exit 1
fi
