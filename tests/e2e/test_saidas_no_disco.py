"""The export's outputs on the disk, watched with strace: each written to a file with no
name in its folder (O_TMPFILE), that file flushed, then linked at the output's name when
nothing is there, or at a short name aside renamed over the old output, and then the
folder flushed, so that a power cut leaves the old output or the new one whole, and a
kill nothing named; the output's own name is never opened for writing. Skipped where
strace is not installed or cannot trace."""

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
CHAMADAS = "open,openat,creat,rename,renameat,renameat2,link,linkat,fsync,fdatasync,fcntl"
# "openat(AT_FDCWD, "PATH", FLAGS...) = FD", "rename("A", "B") = 0" (renameat and
# renameat2 with a folder before each path), "fsync(FD) = 0".
ABRE = re.compile(r'^(?:open|openat|creat)\((?:[^,]+, )?"([^"]*)", ([A-Z_|]+|0[0-7]*)[^)]*\)\s*= (-?\d+)')
RENOMEIA = re.compile(r'^rename(?:at2?)?\((?:[^,]+, )?"([^"]*)", (?:[^,]+, )?"([^"]*)"[^)]*\)\s*= (-?\d+)')
SINCRONIZA = re.compile(r'^f(?:data)?sync\((\d+)\)\s*= (-?\d+)')
# "linkat(AT_FDCWD, "/proc/self/fd/N", AT_FDCWD, "B", AT_SYMLINK_FOLLOW) = 0".
# "fcntl(3, F_DUPFD_CLOEXEC, 0) = 4": the file with no name kept open for its link.
DUPLICA = re.compile(r'^fcntl\((\d+), F_DUPFD(?:_CLOEXEC)?, \d+\)\s*= (\d+)')
LIGA = re.compile(r'^linkat\([^,]+, "/proc/self/fd/(\d+)", [^,]+, "([^"]*)"[^)]*\)\s*= (-?\d+)')
POSES = ("quat-poses 1\nconjunto \"A\"\npose 0 -2.4 1.2 0.95771 -0.03378 -0.12608 0.2566\n"
         "pose 0 0 0 0.77617 0.24667 0.18141 0.55108\npose 0 2.4 1.2 0.82852 0.0813 -0.34969 0.42958\n")


def strace_funciona():
    if not shutil.which("strace"):
        return False
    r = subprocess.run(["strace", "-f", "-qq", "-e", "trace=none", "true"], capture_output=True, timeout=60)
    return r.returncode == 0


def passos(linhas, pasta):
    """The calls on files in pasta, in order: ("abre", path, flags, fd), ("renomeia",
    from, to), ("liga", fd, to), ("sincroniza", path, fd); a descriptor's path is the one
    it was opened with, a duplicate's that of the one it copies."""
    r, aberto = [], {}
    for linha in linhas:
        linha = re.sub(r"^\d+ +", "", linha)
        m = ABRE.match(linha)
        if m and int(m.group(3)) >= 0:
            caminho, flags, fd = m.group(1), m.group(2), int(m.group(3))
            # A file with no name opened in the folder is no flush of the folder.
            aberto[fd] = caminho + "/(sem nome)" if "O_TMPFILE" in flags else caminho
            if os.path.dirname(caminho) == pasta or caminho == pasta:
                r.append(("abre", caminho, flags, fd))
            continue
        m = RENOMEIA.match(linha)
        if m and int(m.group(3)) == 0 and os.path.dirname(m.group(2)) == pasta:
            r.append(("renomeia", m.group(1), m.group(2)))
            continue
        m = DUPLICA.match(linha)
        if m:
            aberto[int(m.group(2))] = aberto.get(int(m.group(1)), "?")
            r.append(("duplica", int(m.group(1)), int(m.group(2))))
            continue
        m = LIGA.match(linha)
        if m and int(m.group(3)) == 0 and os.path.dirname(m.group(2)) == pasta:
            r.append(("liga", int(m.group(1)), m.group(2)))
            continue
        m = SINCRONIZA.match(linha)
        if m and int(m.group(2)) == 0:
            fd = int(m.group(1))
            caminho = aberto.get(fd, "?")
            if os.path.dirname(caminho) == pasta or caminho == pasta:
                r.append(("sincroniza", caminho, fd))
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

    def confere_saidas(self, chamadas, saidas, antigas=()):
        """Each output made with no name in the folder, flushed, and then linked in: at its
        own name, or for an old one (antigas) at a short name aside renamed over it; the
        folder flushed after the last; the outputs' names never opened."""
        for c in chamadas:
            if c[0] == "abre":
                self.assertNotIn(c[1], saidas, "an output opened by its own name: %s" % (c,))
        no_lugar = [i for i, c in enumerate(chamadas)
                    if (c[0] == "liga" and c[2] in saidas) or (c[0] == "renomeia" and c[2] in saidas)]
        self.assertEqual(sorted(chamadas[i][2] for i in no_lugar), sorted(saidas))
        for i in no_lugar:
            saida = chamadas[i][2]
            if saida in antigas:
                # The rename of a name aside, linked just before to the new file.
                self.assertEqual(chamadas[i][0], "renomeia", saida)
                ao_lado = chamadas[i][1]
                self.assertEqual(os.path.dirname(ao_lado), self.pasta)
                self.assertRegex(os.path.basename(ao_lado), r"^\.quat-[0-9]+-[A-Za-z0-9]{6}$")
                liga = [k for k, c in enumerate(chamadas[:i]) if c[0] == "liga" and c[2] == ao_lado]
                self.assertEqual(len(liga), 1, "the name aside %s linked once" % ao_lado)
                fd = chamadas[liga[0]][1]
            else:
                self.assertEqual(chamadas[i][0], "liga", saida)
                fd = chamadas[i][1]
            # The descriptor linked: a copy of one opened O_TMPFILE in the folder, that
            # one flushed before the link.
            dup = [k for k, c in enumerate(chamadas[:i]) if c[0] == "duplica" and c[2] == fd][-1]
            fd = chamadas[dup][1]
            abre = [k for k, c in enumerate(chamadas[:dup]) if c[0] == "abre" and c[3] == fd][-1]
            self.assertEqual(chamadas[abre][1], self.pasta)
            self.assertTrue(any(c[0] == "sincroniza" and c[2] == fd and c[1] != self.pasta
                                for c in chamadas[abre:i]), "%s flushed before its link" % saida)
            self.assertIn("O_TMPFILE", chamadas[abre][2])
        ultimo = no_lugar[-1]
        self.assertTrue(any(c[0] == "sincroniza" and c[1] == self.pasta for c in chamadas[ultimo:]),
                        "the folder flushed after the renames")
        self.assertEqual([n for n in os.listdir(self.pasta) if n.startswith(".")], [],
                         "a temporary file left")

    def test_gif_e_csv_sobre_um_arquivo_antigo(self):
        for nome in ("saida.gif", "saida.csv"):
            with self.subTest(nome):
                saida = os.path.join(self.pasta, nome)
                with open(saida, "w") as f:
                    f.write("velho")
                self.confere_saidas(self.exporta(saida), [saida], [saida])
                with open(saida, "rb") as f:
                    self.assertNotEqual(f.read(), b"velho")

    def test_quadros_png_e_a_pasta_uma_vez(self):
        chamadas = self.exporta(os.path.join(self.pasta, "q.png"))
        quadros = [os.path.join(self.pasta, "q-%03d.png" % i) for i in range(101)]
        self.confere_saidas(chamadas, quadros)
        self.assertEqual(len([c for c in chamadas if c[0] == "sincroniza" and c[1] == self.pasta]), 1)


if __name__ == "__main__":
    H.principal()
