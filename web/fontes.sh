#!/bin/sh
# Fetches the Debian source packages that the page's libraries are built from, each
# .orig tarball checked against the SHA-256 kept in web/fontes.sha256 and refused when it
# differs: the code is compiled and run, so an unchecked download is never unpacked.
#   web/fontes.sh PASTA    leaves PASTA/NOME.orig.tar.* for each package of the list
# apt runs with a configuration of its own under PASTA/apt: a deb-src entry for each
# deb entry of the system's own sources list, made here, so that the system's apt
# configuration is left as it is and no host is written in the project.
set -eu

pasta=$(realpath -m "$1")
lista="$(dirname "$0")/fontes.sha256"
apt="$pasta/apt"
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$pasta/baixados"

# The system's deb entries turned into deb-src: the one-line format's lines, and the
# deb822 format's stanzas with their Types line changed. Files that apt does not read
# (another suffix) are left out, as apt leaves them.
: >"$apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt/sources.list"
done
rm -f "$apt/sources.list.d/"*.sources
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
done

cat >"$apt/apt.conf" <<EOF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/sources.list.d";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
EOF
export APT_CONFIG="$apt/apt.conf"

# A tarball already here and whole is not fetched again.
confere() {
    [ -f "$pasta/$1" ] && [ "$(sha256sum "$pasta/$1" | cut -d' ' -f1)" = "$2" ]
}

atualizado=""
while read -r soma nome fonte; do
    case "$soma" in '#'* | '') continue ;; esac
    confere "$nome" "$soma" && continue
    if [ -z "$atualizado" ]; then
        # Lists of sources that a mirror cannot serve leave the others usable.
        apt-get update -q >"$apt/update.log" 2>&1 || echo "web/fontes.sh: apt-get update failed in part (see $apt/update.log)" >&2
        atualizado=1
    fi
    # Each version the lists hold, newest first, until one brings the tarball: only the
    # .orig is needed, and a mirror may lack the rest of a version (its .dsc, its
    # .debian.tar), which apt-get then reports as a failure.
    for versao in $(apt-cache showsrc "$fonte" 2>/dev/null | sed -n 's/^Version: //p' | sort -ru); do
        (cd "$pasta/baixados" && apt-get source -q --download-only "$fonte=$versao" </dev/null \
            >>"$apt/source-$fonte.log" 2>&1) || true
        [ -f "$pasta/baixados/$nome" ] && break
    done
    if [ ! -f "$pasta/baixados/$nome" ]; then
        echo "web/fontes.sh: no version of the source package $fonte brought $nome (see $apt/source-$fonte.log)" >&2
        exit 1
    fi
    achada=$(sha256sum "$pasta/baixados/$nome" | cut -d' ' -f1)
    if [ "$achada" != "$soma" ]; then
        echo "web/fontes.sh: $nome has SHA-256 $achada, not $soma: refused" >&2
        rm -f "$pasta/baixados/$nome"
        exit 1
    fi
    mv "$pasta/baixados/$nome" "$pasta/$nome"
done <"$lista"
