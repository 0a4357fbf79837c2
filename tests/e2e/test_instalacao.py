"""The installed program: `cmake --install` of the build that made the program under
test into a temporary prefix, then the program started by name, with PREFIX/bin on PATH,
from a folder of its own, on a private virtual display, in Portuguese and in English."""

import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

FONTE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Instalacao(H.TesteComTela):
    """What the installation puts where, and that the installed program runs by name."""

    def instala(self, prefixo):
        # The program under test sits at the top of its build tree.
        cmake = shutil.which("cmake")
        self.assertIsNotNone(cmake, "cmake not found on PATH")
        r = subprocess.run([cmake, "--install", H.pasta_do_exe(), "--prefix", prefixo],
                           capture_output=True, text=True, timeout=120)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)

    def roda_pelo_nome(self, prefixo):
        """Starts `quat` found through PATH from a fresh folder, reaches the editor, and
        leaves with Escape: status 0 and nothing printed."""
        outra = os.path.join(self.pasta, "outra-pasta")
        os.makedirs(outra, exist_ok=True)
        env = self.xvfb.env()
        env["PATH"] = os.path.join(prefixo, "bin") + os.pathsep + env.get("PATH", "")
        self.prog = H.Programa("quat", env, outra)
        self.ate_o_editor()
        self.tecla("Escape")
        self.termina_com(0)
        self.assertEqual(self.prog.saida(), b"")

    def roda_em_ingles(self, prefixo):
        """`quat --lingua en` through PATH: the English title, from the catalogue the
        installation put in PREFIX/share/locale and the English datafile beside the
        program; Escape twice ends it with status 0, nothing said."""
        env = self.xvfb.env()
        env["PATH"] = os.path.join(prefixo, "bin") + os.pathsep + env.get("PATH", "")
        self.prog = H.Programa("quat", env, self.pasta, ["--lingua", "en"])
        titulo = H.le_figura(os.path.join(FONTE, "docs", "en", "titulo.png"))
        self.espera(lambda t: t == titulo, "the English title of the installed program")
        self.tecla("Escape")
        self.tecla("Escape")
        self.termina_com(0)
        self.assertEqual(self.prog.erros(), "")

    def test_instalado_roda_pelo_nome_de_qualquer_pasta(self):
        # Program and datafile together in lib/quat, bin/quat a relative link to the
        # program, and the installed program starts by name and finds its datafile.
        prefixo = os.path.join(self.pasta, "prefixo")
        self.instala(prefixo)

        pasta = os.path.join(prefixo, "lib", "quat")
        link = os.path.join(prefixo, "bin", "quat")
        self.assertTrue(os.access(os.path.join(pasta, "quat"), os.X_OK))
        with open(os.path.join(pasta, "quat.dat"), "rb") as f, open(H.dados_reais(), "rb") as g:
            self.assertEqual(f.read(), g.read(), "the installed datafile is not the build's")
        # The ready-made lesson of study mode beside it.
        with open(os.path.join(pasta, "licoes.txt"), "rb") as f:
            self.assertTrue(f.read().startswith(b"quat-poses 2\n"), "no lesson installed beside the datafile")
        self.assertTrue(os.path.islink(link))
        self.assertEqual(os.readlink(link), os.path.join("..", "lib", "quat", "quat"))

        self.roda_pelo_nome(prefixo)
        for instalado, da_construcao in (("lib/quat/quat-en.dat", "quat-en.dat"),
                                         ("share/locale/en/LC_MESSAGES/quat.mo", "locale/en/LC_MESSAGES/quat.mo")):
            with open(os.path.join(prefixo, instalado), "rb") as f, \
                    open(os.path.join(H.pasta_do_exe(), da_construcao), "rb") as g:
                self.assertEqual(f.read(), g.read(), "the installed %s is not the build's" % instalado)

        # Installing again over the first installation replaces the link, not fails on it.
        self.instala(prefixo)
        self.assertEqual(os.path.realpath(link), os.path.realpath(os.path.join(pasta, "quat")))

    def test_arvore_instalada_pode_mudar_de_lugar(self):
        # The link is relative: the installed tree moved whole still runs by name.
        primeiro = os.path.join(self.pasta, "primeiro")
        self.instala(primeiro)
        movido = os.path.join(self.pasta, "movido")
        os.rename(primeiro, movido)
        self.roda_pelo_nome(movido)
        self.roda_em_ingles(movido)


if __name__ == "__main__":
    H.principal()
