#!/bin/sh
# Builds the page's libraries for the browser with Debian's emscripten: zlib, libpng,
# giflib and Allegro 4.4's portable core, each from the checked .orig tarball that
# web/fontes.sh left in PASTA/fontes, installed static into PASTA/prefixo.
#   web/bibliotecas.sh PASTA
# A library already built there is kept: PASTA/prefixo/feito-NOME marks it done.
set -eu

pasta=$(realpath -m "$1")
fontes="$pasta/fontes"
prefixo="$pasta/prefixo"
obra="$pasta/obra"
mkdir -p "$prefixo/lib" "$prefixo/include" "$obra"
# Debian's emcc runs its own scripts with the node on PATH; one not Debian's does not
# see Debian's node modules unless told where they are.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs=4

# Each library's licence, which the page carries beside the code built from it, taken
# from its tarball: also into a cache of libraries built before the page carried them.
licenca() {
    [ -f "$prefixo/licencas/$3" ] && return 0
    mkdir -p "$prefixo/licencas"
    raiz=$(tar -tf "$fontes/$1" | head -1 | cut -d/ -f1)
    tar -xOf "$fontes/$1" "$raiz/$2" >"$prefixo/licencas/$3.novo"
    mv "$prefixo/licencas/$3.novo" "$prefixo/licencas/$3"
}

desempacota() {
    rm -rf "$obra/$2"
    mkdir -p "$obra/$2"
    tar -xf "$fontes/$1" -C "$obra/$2" --strip-components=1
}

if [ ! -f "$prefixo/feito-zlib" ]; then
    desempacota zlib_1.2.13.dfsg.orig.tar.bz2 zlib
    (cd "$obra/zlib" && emconfigure ./configure --static --prefix="$prefixo" >/dev/null &&
        emmake make -j$jobs libz.a >/dev/null && emmake make install >/dev/null)
    touch "$prefixo/feito-zlib"
fi

if [ ! -f "$prefixo/feito-png" ]; then
    desempacota libpng1.6_1.6.39.orig.tar.gz libpng
    emcmake cmake -S "$obra/libpng" -B "$obra/libpng/b" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefixo" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
        -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
        -DZLIB_LIBRARY="$prefixo/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefixo/include" >/dev/null
    cmake --build "$obra/libpng/b" -j$jobs >/dev/null
    cmake --install "$obra/libpng/b" >/dev/null
    touch "$prefixo/feito-png"
fi

if [ ! -f "$prefixo/feito-gif" ]; then
    desempacota giflib_5.2.1.orig.tar.gz giflib
    # The library's objects alone: its makefile also builds tools and documentation.
    (cd "$obra/giflib" &&
        for c in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
            emcc -O2 -c $c.c -o $c.o || exit 1
        done && emar rcs "$prefixo/lib/libgif.a" ./*.o && cp gif_lib.h "$prefixo/include/")
    touch "$prefixo/feito-gif"
fi

if [ ! -f "$prefixo/feito-allegro" ]; then
    desempacota allegro4.4_4.4.3.1.orig.tar.gz allegro
    # The portable core only: every add-on, driver, example, tool and test off, and no
    # main() of its own. The browser's drivers are the program's (app/plataforma/web_*).
    emcmake cmake -S "$obra/allegro" -B "$obra/allegro/b" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefixo" -DSHARED=off -DMAGIC_MAIN=off -DRT_LIBRARY=m \
        -DWANT_ALLEGROGL=off -DWANT_LOADPNG=off -DWANT_LOGG=off -DWANT_JPGALLEG=off \
        -DWANT_EXAMPLES=off -DWANT_TOOLS=off -DWANT_TESTS=off -DWANT_DOCS=off \
        -DWANT_X11=off -DWANT_OSS=off -DWANT_ALSA=off -DWANT_JACK=off -DWANT_SGIAUDIO=off \
        -DWANT_LINUX_CONSOLE=off -DWANT_LINUX_VGA=off -DWANT_LINUX_FBCON=off -DWANT_LINUX_SVGALIB=off \
        -DWANT_MODULES=off -DWANT_DLL_TLS=off -DWANT_LINUX_TSLIB=off -DWANT_EMBED=off >"$obra/allegro-cmake.log" 2>&1 || {
        cat "$obra/allegro-cmake.log" >&2
        exit 1
    }
    cmake --build "$obra/allegro/b" -j$jobs >"$obra/allegro-build.log" 2>&1 || {
        tail -40 "$obra/allegro-build.log" >&2
        exit 1
    }
    # The Unix system driver and its timer list, whose drivers run on threads and
    # signals the page has not: the program's own take their place, and nothing it
    # links asks for these.
    arq=$(find "$obra/allegro/b" -name 'liballeg*.a' | head -1)
    emar d "$arq" usystem.c.o utimer.c.o
    cp "$arq" "$prefixo/lib/liballeg.a"
    cp -r "$obra/allegro/include/." "$prefixo/include/"
    cp -r "$obra/allegro/b/include/." "$prefixo/include/"
    touch "$prefixo/feito-allegro"
fi

licenca zlib_1.2.13.dfsg.orig.tar.bz2 LICENSE zlib.txt
licenca libpng1.6_1.6.39.orig.tar.gz LICENSE libpng.txt
licenca giflib_5.2.1.orig.tar.gz COPYING giflib.txt
licenca allegro4.4_4.4.3.1.orig.tar.gz docs/txt/license.txt allegro.txt
