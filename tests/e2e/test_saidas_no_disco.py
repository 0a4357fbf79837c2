"""The export's outputs on the disk, watched with strace: each written to a temporary
file beside it, that file flushed, renamed over the output, and then the folder flushed,
so that a power cut leaves the old output or the new one whole; the output's own name is
never opened for writing. Skipped where strace is not installed or cannot trace."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

# The calls watched: every way of opening, renaming and flushing a file.
CHAMADAS = "open,openat,creat,rename,renameat,renameat2,fsync,fdatasync"
# "openat(AT_FDCWD, "PATH", FLAGS...) = FD", "rename("A", "B") = 0" (renameat and
# renameat2 with a folder before each path), "fsync(FD) = 0".
ABRE = re.compile(r'^(?:open|openat|creat)\((?:[^,]+, )?"([^"]*)", ([A-Z_|]+|0[0-7]*)[^)]*\)\s*= (-?\d+)')
RENOMEIA = re.compile(r'^rename(?:at2?)?\((?:[^,]+, )?"([^"]*)", (?:[^,]+, )?"([^"]*)"[^)]*\)\s*= (-?\d+)')
SINCRONIZA = re.compile(r'^f(?:data)?sync\((\d+)\)\s*= (-?\d+)')
POSES = ("quat-poses 1\nconjunto \"A\"\npose 0 -2.4 1.2 0.95771 -0.03378 -0.12608 0.2566\n"
         "pose 0 0 0 0.77617 0.24667 0.18141 0.55108\npose 0 2.4 1.2 0.82852 0.0813 -0.34969 0.42958\n")


def strace_funciona():
    if not shutil.which("strace"):
        return False
    r = subprocess.run(["strace", "-f", "-qq", "-e", "trace=none", "true"], capture_output=True, timeout=60)
    return r.returncode == 0


def passos(linhas, pasta):
    """The calls on files in pasta, in order: ("abre", path, flags, fd), ("renomeia",
    from, to), ("sincroniza", path); a descriptor's path is the one it was opened with."""
    r, aberto = [], {}
    for linha in linhas:
        linha = re.sub(r"^\d+ +", "", linha)
        m = ABRE.match(linha)
        if m and int(m.group(3)) >= 0:
            caminho, flags, fd = m.group(1), m.group(2), int(m.group(3))
            aberto[fd] = caminho
            if os.path.dirname(caminho) == pasta or caminho == pasta:
                r.append(("abre", caminho, flags, fd))
            continue
        m = RENOMEIA.match(linha)
        if m and int(m.group(3)) == 0 and os.path.dirname(m.group(2)) == pasta:
            r.append(("renomeia", m.group(1), m.group(2)))
            continue
        m = SINCRONIZA.match(linha)
        if m and int(m.group(2)) == 0:
            caminho = aberto.get(int(m.group(1)), "?")
            if os.path.dirname(caminho) == pasta or caminho == pasta:
                r.append(("sincroniza", caminho))
    return r


@unittest.skipUnless(strace_funciona(), "strace is not installed, or cannot trace here")
class SaidasNoDisco(unittest.TestCase):

    def setUp(self):
        # The outputs' folder, and beside it the trace.
        raiz = os.path.realpath(tempfile.mkdtemp(prefix="quat-e2e-"))
        self.addCleanup(shutil.rmtree, raiz, True)
        self.pasta = os.path.join(raiz, "saidas")
        os.mkdir(self.pasta)
        self.traco = os.path.join(raiz, "traco")
        self.poses = os.path.join(self.pasta, "poses.txt")
        with open(self.poses, "w") as f:
            f.write(POSES)

    def exporta(self, saida):
        """The export of set 1 to saida under strace: the calls on files in the folder."""
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        # The sanitizers' leak check stops a traced process (it traces the process itself);
        # the export's leaks are checked by its own tests, untraced.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        r = subprocess.run(["strace", "-f", "-qq", "-e", "trace=" + CHAMADAS, "-e", "signal=none",
                            "-o", self.traco, H.EXE, "--poses", self.poses, "--conjunto", "1", "--exporta", saida],
                           cwd=self.pasta, env=env, capture_output=True, text=True, timeout=H.ESPERA * 4)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(self.traco) as f:
            return passos(f.read().split("\n"), self.pasta)

    def confere_saidas(self, chamadas, saidas):
        """Each output aside, flushed, renamed, and the folder flushed after the last
        rename; the outputs' names never opened."""
        for c in chamadas:
            if c[0] == "abre":
                self.assertNotIn(c[1], saidas, "an output opened by its own name: %s" % (c,))
        renames = [i for i, c in enumerate(chamadas) if c[0] == "renomeia"]
        self.assertEqual(sorted(chamadas[i][2] for i in renames), sorted(saidas))
        for i in renames:
            temporario, saida = chamadas[i][1], chamadas[i][2]
            self.assertEqual(os.path.dirname(temporario), self.pasta)
            self.assertTrue(os.path.basename(temporario).startswith("." + os.path.basename(saida) + "."),
                            temporario)
            abre = [k for k, c in enumerate(chamadas[:i]) if c[0] == "abre" and c[1] == temporario]
            self.assertEqual(len(abre), 1, "the temporary file %s made once" % temporario)
            self.assertIn("O_CREAT", chamadas[abre[0]][2])
            self.assertIn("O_EXCL", chamadas[abre[0]][2])
            self.assertTrue(("sincroniza", temporario) in chamadas[abre[0]:i],
                            "%s flushed before its rename" % temporario)
        ultimo = renames[-1]
        self.assertTrue(("sincroniza", self.pasta) in chamadas[ultimo:],
                        "the folder flushed after the renames")
        self.assertEqual([n for n in os.listdir(self.pasta) if n.startswith(".")], [],
                         "a temporary file left")

    def test_gif_e_csv_sobre_um_arquivo_antigo(self):
        for nome in ("saida.gif", "saida.csv"):
            with self.subTest(nome):
                saida = os.path.join(self.pasta, nome)
                with open(saida, "w") as f:
                    f.write("velho")
                self.confere_saidas(self.exporta(saida), [saida])
                with open(saida, "rb") as f:
                    self.assertNotEqual(f.read(), b"velho")

    def test_quadros_png_e_a_pasta_uma_vez(self):
        chamadas = self.exporta(os.path.join(self.pasta, "q.png"))
        quadros = [os.path.join(self.pasta, "q-%03d.png" % i) for i in range(101)]
        self.confere_saidas(chamadas, quadros)
        self.assertEqual(chamadas.count(("sincroniza", self.pasta)), 1)


if __name__ == "__main__":
    H.principal()
