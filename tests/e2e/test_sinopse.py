"""The manual pages' synopsis, as the build writes it into each page from the program's
table of options: it names every option the command line takes, and each form of the
usage that --help prints (the window, the export) with the same options, in both
languages."""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

# Every option of the command line.
OPCOES = {"--estudo", "--escala", "--poses", "--conjunto", "--comparar", "--paleta", "--exporta", "--lingua", "--ajuda",
          "--help", "--area", "--grafico", "--vista-quat"}
# Each built page, the name of its synopsis section and the --lingua of its language.
PAGINAS = (("quat.6", "SYNOPSIS", "en"), ("quat.pt.6", "SINOPSE", "pt"))


def formas_da_sinopse(texto, secao):
    """The synopsis of a page's groff source: for each form of the command (a line of
    .br), the options it names, and the names of the values in italics."""
    m = re.search(r"(?ms)^\.SH %s\n(.*?)^\.SH " % secao, texto)
    assert m, "no %s section" % secao
    corpo = m.group(1).replace("\\-", "-")
    return [(set(re.findall(r"--[a-z][a-z-]*", f)), re.findall(r"(?m)^\.(?:IR (\S+)|BI \S+ \" (\S+)\")", f))
            for f in corpo.split(".br\n")]


def formas_do_uso(exe, lingua):
    """The options each form of --help's usage names: its lines up to the first blank
    one, a form starting where a line names the program."""
    saida = subprocess.run([exe, "--lingua", lingua, "--help"], capture_output=True, text=True,
                           env={k: v for k, v in os.environ.items() if k != "DISPLAY"}, timeout=H.ESPERA).stdout
    formas = []
    for linha in saida.split("\n\n")[0].split("\n"):
        if re.match(r"^\S+: quat |^\s+quat ", linha):
            formas.append("")
        formas[-1] += linha
    return [set(re.findall(r"--[a-z][a-z-]*", f)) for f in formas]


class Sinopse(unittest.TestCase):

    def test_cada_opcao_na_sinopse_como_no_uso(self):
        for pagina, secao, lingua in PAGINAS:
            with self.subTest(pagina=pagina):
                with open(os.path.join(H.pasta_do_exe(), "pacote", pagina), encoding="utf-8") as f:
                    texto = f.read()
                self.assertNotIn("@", texto)
                formas = formas_da_sinopse(texto, secao)
                self.assertEqual(set().union(*(f[0] for f in formas)), OPCOES)
                uso = formas_do_uso(H.EXE, lingua)
                self.assertEqual(len(uso), 2)
                self.assertEqual([f[0] for f in formas[:2]], uso)
                # The values are named in the page's language, as the usage names them.
                valores = {v for f in formas for par in f[1] for v in par if v}
                self.assertEqual(valores, {"N", "METHOD", "FILE", "OUT"} if lingua == "en"
                                 else {"N", "METODO", "ARQUIVO", "SAIDA"})


if __name__ == "__main__":
    H.principal()
