#!/bin/sh
# Gathers every text marked for the catalogues into a template (.pot): the markers of
# lingua/traducao.h, tr_corrido's texts marked "texto corrido" and tr_mensagem's and
# N_MENSAGEM's "mensagem", for the check of the widths (tests/e2e/test_catalogos.py), and the names
# of the ready-made lesson's sets; each text with the places it comes from. Run from
# the project's folder.
#   scripts/extrai_textos.sh OUT.pot
set -eu
[ $# -eq 1 ] || { echo "usage: scripts/extrai_textos.sh OUT.pot" >&2; exit 2; }
# Every source that draws or says a text; the build's tools say theirs in English.
fontes=$(ls app/*.cpp app/*/*.cpp app/*.h app/*/*.h render/*.cpp render/*.h aula/*.cpp aula/*.h \
            lingua/*.cpp lingua/*.h ferramentas/gera_dados.cpp | LC_ALL=C sort)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck disable=SC2086
xgettext --from-code=UTF-8 --language=C++ -k -ktr -kN_ \
    '--keyword=tr_corrido:1,"texto corrido"' '--keyword=tr_mensagem:1,"mensagem"' \
    '--keyword=N_MENSAGEM:1,"mensagem"' \
    --package-name=quat --msgid-bugs-address=quat@example.org --no-wrap --sort-by-file \
    -o "$tmp/fontes.pot" $fontes
# The names of the ready-made lesson's sets, which its heading shows, and their notes,
# which the note panel wraps at its spaces ("texto corrido"): a name or a note holds no
# double quote (aula/formato_poses.h), a backslash is escaped.
awk 'BEGIN { print "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n" }
     /^(conjunto|nota)[ \t]+"/ { n = $0; sub(/^(conjunto|nota)[ \t]+"/, "", n); sub(/"[ \t\r]*$/, "", n)
                     gsub(/\\/, "\\\\", n)
                     if ($1 == "nota") printf "#. texto corrido\n"
                     printf "#: aula/licoes.txt:%d\nmsgid \"%s\"\nmsgstr \"\"\n\n", NR, n }' \
    aula/licoes.txt > "$tmp/licoes.pot"
msgcat --use-first --no-wrap -o "$1" "$tmp/fontes.pot" "$tmp/licoes.pot"
