"""The catalogues of the other languages, po/*.po, against the sources and the
screen: every text marked in the sources is in each catalogue and translated (nothing
missing, untranslated, fuzzy or left over), each translation that is drawn on one line
is no longer than its Portuguese text, for which the screen's places were laid out,
and the generator of the datafile's pictures stops the build on a text that does not
fit them."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

FONTE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PO = os.path.join(FONTE, "po")
# Texts without a width of their own: laid out in lines at their spaces on a page,
# whose generator or test checks that the page holds them, or written to a terminal.
SEM_LARGURA = ("texto corrido", "mensagem")
# The datafile's pictures are checked where they are drawn, in every language, by
# their generator at build time (the last test below shows that check at work).
CONFERIDO_AO_GERAR = "ferramentas/gera_dados.cpp"


def roda(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, timeout=120, **kw)


def desescapa(s):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), s)


def entradas(caminho):
    """The entries of a .po: dicts of msgid, msgstr, comments (#.), references (#:),
    flags (#,) and whether obsolete (#~); the header left out."""
    lista, atual, campo = [], None, None

    def fecha():
        if atual and atual.get("msgid"):
            lista.append(atual)

    with open(caminho, encoding="utf-8") as f:
        linhas = f.read().split("\n") + [""]
    for linha in linhas:
        if not linha.strip():
            fecha()
            atual, campo = None, None
            continue
        if atual is None:
            atual = {"msgid": "", "msgstr": "", "comentarios": [], "refs": [], "flags": [], "obsoleta": False}
        if linha.startswith("#~"):
            atual["obsoleta"] = True
        elif linha.startswith("#."):
            atual["comentarios"].append(linha[2:].strip())
        elif linha.startswith("#:"):
            atual["refs"] += [r.rsplit(":", 1)[0] for r in linha[2:].split()]
        elif linha.startswith("#,"):
            atual["flags"] += [f.strip() for f in linha[2:].split(",")]
        elif linha.startswith("msgid "):
            campo = "msgid"
            atual[campo] = desescapa(linha[7:-1])
        elif linha.startswith("msgstr "):
            campo = "msgstr"
            atual[campo] = desescapa(linha[8:-1])
        elif linha.startswith('"') and campo:
            atual[campo] += desescapa(linha[1:-1])
    return lista


def catalogos():
    return sorted(os.path.join(PO, n) for n in os.listdir(PO) if n.endswith(".po"))


class Catalogos(unittest.TestCase):

    def test_cada_texto_das_fontes_traduzido(self):
        with tempfile.TemporaryDirectory() as pasta:
            pot = os.path.join(pasta, "quat.pot")
            r = roda(["sh", "scripts/extrai_textos.sh", pot], cwd=FONTE)
            self.assertEqual(r.returncode, 0, r.stderr)
            ids = {e["msgid"] for e in entradas(pot)}
        self.assertTrue(ids, "no text extracted from the sources")
        for po in catalogos():
            with self.subTest(catalogo=os.path.basename(po)):
                todas = entradas(po)
                vivas = {e["msgid"]: e for e in todas if not e["obsoleta"]}
                self.assertEqual(sorted(ids - set(vivas)), [], "texts of the sources missing: run make po")
                self.assertEqual(sorted(set(vivas) - ids), [], "texts no source has: run make po")
                self.assertEqual([e["msgid"] for e in todas if e["obsoleta"]], [], "obsolete entries left")
                self.assertEqual([m for m, e in vivas.items() if not e["msgstr"]], [], "untranslated")
                self.assertEqual([m for m, e in vivas.items() if "fuzzy" in e["flags"]], [], "fuzzy")
                r = roda(["msgfmt", "--check", "-o", "/dev/null", po])
                self.assertEqual(r.returncode, 0, r.stderr)

    def test_cada_texto_de_uma_linha_cabe_onde_cabe_o_portugues(self):
        for po in catalogos():
            with self.subTest(catalogo=os.path.basename(po)):
                longos = []
                for e in entradas(po):
                    livre = any(c in SEM_LARGURA for c in e["comentarios"])
                    conferido = set(e["refs"]) == {CONFERIDO_AO_GERAR}
                    if e["obsoleta"] or livre or conferido or not e["msgstr"]:
                        continue
                    if len(e["msgstr"]) > len(e["msgid"]):
                        longos.append("%r (%d) for %r (%d)" % (e["msgstr"], len(e["msgstr"]),
                                                               e["msgid"], len(e["msgid"])))
                self.assertEqual(longos, [], "longer than the Portuguese text they replace")

    def test_o_gerador_recusa_um_texto_que_nao_cabe(self):
        # A catalogue whose title, a help page's section and its last paragraph each
        # overflow: the generator stops at the first, naming the picture, and writes
        # nothing in its place. The same catalogue without the overflows goes through.
        gera = os.path.join(H.pasta_do_exe(), "ferramentas", "gera_dados")
        casos = [
            ("the title", {"pressione qualquer tecla": "press " + "any " * 14 + "key"}),
            ("help page 1", {"Outras teclas": "Other keys " * 5}),
            ("help page 2", {"Cores:": "Colours: " + "the key poses stay marked in red; " * 8}),
            ("the top band", {"girar": "turn about the vertical axis by the arrow keys"}),
            ("the bottom band", {"movimento": "the moving letter along its path"}),
        ]
        for onde, textos in casos + [(None, {"Ajuda": "Help"})]:
            with self.subTest(onde=onde), tempfile.TemporaryDirectory() as pasta:
                os.makedirs(os.path.join(pasta, "xx", "LC_MESSAGES"))
                po = os.path.join(pasta, "xx.po")
                with open(po, "w", encoding="utf-8") as f:
                    f.write('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n')
                    for pt, xx in textos.items():
                        f.write('\nmsgid "%s"\nmsgstr "%s"\n' % (pt, xx))
                mo = os.path.join(pasta, "xx", "LC_MESSAGES", "quat.mo")
                self.assertEqual(roda(["msgfmt", "-o", mo, po]).returncode, 0)
                saida = os.path.join(pasta, "figuras")
                os.mkdir(saida)
                r = roda([gera, saida, "xx", pasta])
                if onde is None:
                    self.assertEqual(r.returncode, 0, r.stderr)
                    continue
                self.assertEqual(r.returncode, 1, r.stderr)
                self.assertIn("a text does not fit in " + onde, r.stderr)


if __name__ == "__main__":
    H.principal()
