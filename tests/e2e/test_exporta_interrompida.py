"""The export stopped or thwarted, with no display: killed with SIGKILL at moments drawn
at random during GIF, PNG and CSV exports, it leaves in the folder the old outputs or
complete new ones, and nothing else once the next export has run; ended by SIGINT, SIGTERM or SIGHUP while its PNG
frames are being written, it leaves nothing and ends by that signal; a folder in the way
of one frame leaves every old frame as it was; a name of 255 bytes is written; a
symbolic link as the output keeps the link, its file replaced and printed."""

import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

POSES = ("quat-poses 1\nconjunto \"A\"\npose 0 -2.4 1.2 0.95771 -0.03378 -0.12608 0.2566\n"
         "pose 0 0 0 0.77617 0.24667 0.18141 0.55108\npose 0 2.4 1.2 0.82852 0.0813 -0.34969 0.42958\n")
# Kills at random moments, and the formats they take turns at.
MORTES = 10
FORMATOS = ("gif", "png", "csv")


def sem_tela():
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    return env


def inicia(pasta, saida):
    return subprocess.Popen([H.EXE, "--poses", "poses.txt", "--conjunto", "1", "--exporta", saida], cwd=pasta,
                            env=sem_tela(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, preexec_fn=H._morre_com_o_pai)


def conteudo(pasta):
    """Each name in the folder and its bytes (None for a folder)."""
    r = {}
    for n in os.listdir(pasta):
        p = os.path.join(pasta, n)
        if os.path.isdir(p) and not os.path.islink(p):
            r[n] = None
        else:
            with open(p, "rb") as f:
                r[n] = f.read()
    return r


class ExportaInterrompida(unittest.TestCase):

    def setUp(self):
        self.raiz = tempfile.mkdtemp(prefix="quat-e2e-")
        self.addCleanup(shutil.rmtree, self.raiz, True)

    def pasta_nova(self, nome):
        pasta = os.path.join(self.raiz, nome)
        os.mkdir(pasta)
        with open(os.path.join(pasta, "poses.txt"), "w") as f:
            f.write(POSES)
        return pasta

    def exporta(self, pasta, saida):
        p = inicia(pasta, saida)
        out, err = p.communicate(timeout=H.ESPERA * 4)
        return p.returncode, out.decode(), err.decode()

    def test_kill_9_a_qualquer_momento(self):
        # Each format's complete outputs, and how long its export takes.
        completas, duracao = {}, {}
        for fmt in FORMATOS:
            pasta = self.pasta_nova("ref-" + fmt)
            inicio = time.monotonic()
            rc, _, err = self.exporta(pasta, "o." + fmt)
            duracao[fmt] = time.monotonic() - inicio
            self.assertEqual(rc, 0, err)
            completas[fmt] = conteudo(pasta)
        sorteio = random.Random()
        semente = sorteio.randrange(1 << 30)
        sorteio.seed(semente)
        for k in range(MORTES):
            fmt = FORMATOS[k % len(FORMATOS)]
            atraso = sorteio.uniform(0, duracao[fmt])
            with self.subTest(k=k, fmt=fmt, atraso=atraso, semente=semente):
                pasta = self.pasta_nova("morte-%d" % k)
                # The GIF and the CSV over an old output; the frames into an empty folder.
                antigos = {"poses.txt": POSES.encode()}
                if fmt != "png":
                    antigos["o." + fmt] = b"velho"
                    with open(os.path.join(pasta, "o." + fmt), "wb") as f:
                        f.write(b"velho")
                p = inicia(pasta, "o." + fmt)
                time.sleep(atraso)
                p.kill()
                p.communicate(timeout=H.ESPERA)
                # SIGKILL between a link aside and its rename leaves that name, the
                # process's own, on a whole file: the new output or the old one.
                inteiros = set(completas[fmt].values()) | set(antigos.values())
                for nome, bytes_ in conteudo(pasta).items():
                    if re.fullmatch(r"\.quat-%d-[A-Za-z0-9]{6}" % p.pid, nome):
                        self.assertIn(bytes_, inteiros, "%s is not a whole file" % nome)
                    else:
                        self.assertTrue(bytes_ in (antigos.get(nome), completas[fmt].get(nome)),
                                        "%s neither the old file nor a complete output" % nome)
                # The next export in the folder removes such a name.
                rc, _, err = self.exporta(pasta, "o." + fmt)
                self.assertEqual(rc, 0, err)
                self.assertEqual(conteudo(pasta), completas[fmt])

    def test_sinais_durante_os_quadros(self):
        for sinal in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(sinal=sinal):
                pasta = self.pasta_nova("sinal-%d" % sinal)
                p = inicia(pasta, "o.png")
                # Waits until a frame is being written: a file of the export's in the
                # folder, named or not yet (a descriptor open on "#INODE (deleted)").
                limite = time.monotonic() + H.ESPERA
                while p.poll() is None and time.monotonic() < limite:
                    try:
                        fds = [os.readlink("/proc/%d/fd/%s" % (p.pid, fd))
                               for fd in os.listdir("/proc/%d/fd" % p.pid)]
                    except OSError:
                        fds = []
                    if any(os.path.dirname(f) == pasta and f != os.path.join(pasta, "poses.txt") for f in fds):
                        break
                    time.sleep(0.001)
                self.assertIsNone(p.poll(), "the export ended before a frame was written")
                p.send_signal(sinal)
                p.communicate(timeout=H.ESPERA)
                self.assertEqual(p.returncode, -sinal)
                self.assertEqual(sorted(os.listdir(pasta)), ["poses.txt"])

    def test_uma_pasta_no_lugar_de_um_quadro(self):
        pasta = self.pasta_nova("quadros")
        for i in range(101):
            if i == 50:
                os.mkdir(os.path.join(pasta, "f-050.png"))
            else:
                with open(os.path.join(pasta, "f-%03d.png" % i), "w") as f:
                    f.write("velho %d" % i)
        antes = conteudo(pasta)
        rc, out, err = self.exporta(pasta, "f.png")
        self.assertEqual(rc, 1, err)
        self.assertEqual(out, "")
        self.assertIn("f-050.png", err)
        self.assertEqual(conteudo(pasta), antes)

    def test_nomes_de_255_bytes(self):
        pasta = self.pasta_nova("longos")
        csv = "c" * 251 + ".csv"
        for vez in range(2):  # new, then over the old one
            rc, out, err = self.exporta(pasta, csv)
            self.assertEqual((rc, out), (0, csv + "\n"), err)
        # The frames of NAME.png are 4 bytes longer than it: 255 bytes each.
        png = "p" * 247 + ".png"
        rc, out, err = self.exporta(pasta, png)
        self.assertEqual(rc, 0, err)
        quadros = ["p" * 247 + "-%03d.png" % i for i in range(101)]
        self.assertEqual(out.split("\n")[:-1], quadros)
        self.assertEqual(sorted(os.listdir(pasta)), sorted([csv, "poses.txt"] + quadros))

    def test_um_link_como_saida(self):
        # The link stays; its file, replaced or made, is the path printed.
        pasta = self.pasta_nova("links")
        os.mkdir(os.path.join(pasta, "real"))
        with open(os.path.join(pasta, "real", "x.gif"), "w") as f:
            f.write("velho")
        os.symlink("real/x.gif", os.path.join(pasta, "o.gif"))
        os.symlink("real/novo.csv", os.path.join(pasta, "solto.csv"))
        os.symlink("laco2.csv", os.path.join(pasta, "laco1.csv"))
        os.symlink("laco1.csv", os.path.join(pasta, "laco2.csv"))
        for saida, escrito in (("o.gif", "real/x.gif"), ("solto.csv", "real/novo.csv")):
            with self.subTest(saida):
                rc, out, err = self.exporta(pasta, saida)
                self.assertEqual((rc, out), (0, escrito + "\n"), err)
                self.assertTrue(os.path.islink(os.path.join(pasta, saida)))
                with open(os.path.join(pasta, escrito), "rb") as f:
                    self.assertNotEqual(f.read(), b"velho")
        rc, out, err = self.exporta(pasta, "laco1.csv")
        self.assertEqual((rc, out), (1, ""), err)
        self.assertEqual(sorted(os.listdir(pasta)),
                         ["laco1.csv", "laco2.csv", "o.gif", "poses.txt", "real",
                          "solto.csv"])
        self.assertEqual(sorted(os.listdir(os.path.join(pasta, "real"))), ["novo.csv", "x.gif"])


if __name__ == "__main__":
    H.principal()
