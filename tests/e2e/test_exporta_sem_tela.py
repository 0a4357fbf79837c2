"""The export (--poses FILE --conjunto N --exporta OUT), run with no display at all: the
GIF's frames are the screen's, pixel for pixel, against screenshots of the same key
poses typed into the editor on a virtual display, in both modes; the PNG frames are the
GIF's; the GIF's delays, loop and size beside ImageMagick's optimised GIF of the same
frames; the CSV's rows; and the failures, each with its message and status and no file
left behind."""

import csv
import math
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

# Three key poses whose orientations all differ (the general case, 101 frames), each
# typed from where the one before left the letter. The editor imprints a pose from the
# vertices it turned and moved step by step, the export from the pose's own vertices
# (render/pose.h): both project to the same pixels but where a vertex lies within
# rounding of a pixel's edge. The middle pose is one step left of the centre for that:
# at y = 0, turned, two of its vertices fell 2e-7 either side of column 320.
TECLAS = [
    ["a"] * 8 + ["Right"] * 3,
    ["d"] * 7 + ["w"] * 6 + ["Up"] * 2,
    ["d"] * 9 + ["x"] * 8 + ["Left"] * 2,
]
# Frames compared with the screen: the first, a middle one and the last.
QUADROS = (0, 50, 100)
# Plays watched at most to catch each of them on a loaded machine (a frame lasts 30 ms).
MAX_REPRODUCOES = 8


# ----------------------------------------------------------------------------------


def sem_tela():
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    return env


def exporta(pasta, args):
    """The program with no display: (status, stdout, stderr)."""
    p = subprocess.run([H.EXE] + args, cwd=pasta, env=sem_tela(), capture_output=True, text=True,
                       timeout=H.ESPERA * 4)
    return p.returncode, p.stdout, p.stderr


def le_ppms(dados):
    """The pictures of a stream of binary PPMs, as Telas."""
    telas, i = [], 0
    while i < len(dados):
        partes = dados[i:i + 64].split(maxsplit=4)
        w, h, _ = int(partes[1]), int(partes[2]), int(partes[3])
        # ImageMagick separates the header's four fields by one character each.
        inicio = i + len(b" ".join(partes[:4])) + 1
        telas.append(H.Tela(w, h, dados[inicio:inicio + w * h * 3]))
        i = inicio + w * h * 3
    return telas


def quadros_do_gif(caminho):
    """Every frame of the GIF as a viewer shows it, each drawn over the one before, by
    way of one PPM file a frame beside it."""
    modelo = caminho + "-q%03d.ppm"
    subprocess.run([H.CONVERT, caminho, "-coalesce", modelo], capture_output=True, timeout=300, check=True)
    telas, i = [], 0
    while os.path.exists(modelo % i):
        with open(modelo % i, "rb") as f:
            telas += le_ppms(f.read())
        os.remove(modelo % i)
        i += 1
    return telas


def le_png_rgb(caminho):
    r = subprocess.run([H.CONVERT, caminho, "ppm:-"], capture_output=True, timeout=60, check=True)
    return le_ppms(r.stdout)[0]


def iguais(a, b):
    """Pixels that differ by more than the X server's rounding of the 6-bit palette."""
    return a.w == b.w and a.h == b.h and all(abs(x - y) <= H.TOLERANCIA for x, y in zip(a.rgb, b.rgb))


class SemTela(H.TesteComTela):
    """Exports with DISPLAY unset. The display of the class serves the comparisons."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.poses = H.poses_das_teclas(TECLAS)

    def arquivo_de_poses(self, conjuntos_antes=0):
        caminho = os.path.join(self.pasta, "poses.txt")
        H.escreve_poses(caminho, self.poses, conjuntos_antes)
        return caminho

    def exporta_ok(self, saida, estudo=False, conjunto=1, conjuntos_antes=0):
        args = ["--estudo"] if estudo else []
        args += ["--poses", self.arquivo_de_poses(conjuntos_antes), "--conjunto", str(conjunto),
                 "--exporta", saida]
        rc, out, err = exporta(self.pasta, args)
        self.assertEqual(rc, 0, "status %s; stderr: %s" % (rc, err))
        self.assertEqual(err, "")
        return out.splitlines()

    # -- what the screen shows

    def quadros_na_tela(self, args, indices, conjunto=1, conjuntos_antes=0):
        """Plays the set on the display (--conjunto plays it straight after the title)
        and watches plays (R replays) until each frame of `indices` has been seen
        whole; returns them by index. A frame is taken when two reads in a row agree and
        its bar is whole."""
        self.inicia(args=args + ["--poses", self.arquivo_de_poses(conjuntos_antes), "--conjunto", str(conjunto)])
        self.espera_titulo()
        vistos = {}
        for jogada in range(MAX_REPRODUCOES):
            self.assiste_depois_de("r" if jogada else "space", vistos, indices)
            if len(vistos) == len(indices):
                break
            self.espera_estavel("the last frame of a play")
        faltam = [i for i in indices if i not in vistos]
        self.confere(not faltam, "frames %s not caught in %d plays" % (faltam, MAX_REPRODUCOES))
        self.espera_estavel("the menu after the playback")
        self.segura_ate("Escape", lambda t: H.largura_barra(t) == 0, "the editor after Escape held",
                        minimo=0.3)
        return vistos

    def assiste_depois_de(self, tecla, vistos, indices):
        """The key that starts a play typed while the screen is already watched: its
        frame 0 is on the screen for 30 ms, less than xdotool can take to return on a
        loaded machine, after which a watch begun then had missed it (8 plays in a row,
        once)."""
        xdotool = self.xvfb.xdotool_sem_esperar("key", tecla)
        try:
            self.assiste(vistos, indices)
        finally:
            xdotool.wait(timeout=60)

    def assiste(self, vistos, indices):
        """One play, until its bar is full: the frames of `indices` not yet seen."""
        fim = time.monotonic() + H.ESPERA
        comecou = False
        while time.monotonic() < fim:
            tela = self.foto()
            w = H.largura_barra(tela)
            if 0 < w < 201:
                comecou = True
            i = (w - 1) // 2
            if w and i in indices and i not in vistos:
                outra = self.foto()
                caixa = outra.caixa(H.VERDE, (H.BARRA_X, 455, 639, 479))
                if outra.rgb == tela.rgb and caixa == (H.BARRA_X, H.BARRA_Y1, H.BARRA_X + w - 1, H.BARRA_Y2):
                    vistos[i] = tela
            if comecou and w == 201:
                return
            if not self.prog.vivo():
                self.falha("the program ended during a playback")
        self.falha("the playback's full bar not seen within %.0f s" % H.ESPERA)

    def confere_quadros(self, gif, na_tela, descricao):
        for i, tela in sorted(na_tela.items()):
            if not iguais(gif[i], tela):
                self.salva_foto(tela, "%s-tela-%03d" % (descricao, i))
                self.salva_foto(gif[i], "%s-gif-%03d" % (descricao, i))
                self.fail("%s: frame %d of the GIF is not the screen's: %d pixels differ"
                          % (descricao, i, gif[i].diferentes(tela)))

    # -- the tests

    def test_gif_e_a_tela_do_modo_normal(self):
        # The GIF of the set, the third in its file, frame for frame the screen's; the
        # PNG frames the GIF's; the delays 3 cs, the loop, and the size beside
        # ImageMagick's optimised GIF of the same frames.
        saida = os.path.join(self.pasta, "jogo.gif")
        with open(saida, "w") as f:
            f.write("an older file, replaced")
        self.assertEqual(self.exporta_ok(saida, conjunto=3, conjuntos_antes=2), [saida])
        gif = quadros_do_gif(saida)
        self.assertEqual(len(gif), 101)
        self.confere_quadros(gif, self.quadros_na_tela([], QUADROS, 3, 2), "normal")

        r = subprocess.run(["/usr/bin/identify", "-format", "%T %w %h\n", saida], capture_output=True,
                           text=True, timeout=120, check=True)
        linhas = r.stdout.split("\n")[:101]
        self.assertEqual({l.split()[0] for l in linhas}, {"3"})
        self.assertEqual(linhas[0].split()[1:], ["640", "480"])
        # Frames after the first store only their changed rectangle.
        self.assertLess(max(int(l.split()[1]) * int(l.split()[2]) for l in linhas[1:]), 640 * 480 // 2)
        with open(saida, "rb") as f:
            self.assertIn(b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", f.read())

        pngs = os.path.join(self.pasta, "jogo.png")
        nomes = self.exporta_ok(pngs)
        self.assertEqual(nomes, [os.path.join(self.pasta, "jogo-%03d.png" % i) for i in range(101)])
        for i in (0, 37, 100):
            self.assertTrue(iguais(le_png_rgb(nomes[i]), gif[i]), "PNG frame %d is not the GIF's" % i)

        otimizado = os.path.join(self.pasta, "otimizado.gif")
        subprocess.run([H.CONVERT, "-delay", "3", "-loop", "0"] + nomes + ["-layers", "Optimize", otimizado],
                       check=True, timeout=300)
        nosso, dele = os.path.getsize(saida), os.path.getsize(otimizado)
        self.assertLessEqual(nosso, 1.2 * dele, "the GIF takes %d bytes, ImageMagick's %d" % (nosso, dele))
        # Only the outputs are left: no temporary file.
        self.assertEqual(sorted(os.listdir(self.pasta)),
                         sorted(["jogo.gif", "otimizado.gif", "poses.txt"] + [os.path.basename(n) for n in nomes]))

    def test_gif_e_a_tela_do_modo_de_estudo(self):
        # Study mode's layers as it shows them at its start: the trail on, the common
        # method off, the readout of a running playback at 1x.
        saida = os.path.join(self.pasta, "estudo.gif")
        self.exporta_ok(saida, estudo=True)
        gif = quadros_do_gif(saida)
        self.assertEqual(len(gif), 101)
        self.confere_quadros(gif, self.quadros_na_tela(["--estudo"], (0, 50)), "estudo")

    def test_comparar(self):
        # --comparar slerp: study mode's frames with the common method's blue letter,
        # which its keys' start leaves off.
        azul = tuple(H.de6(v) for v in (10, 22, 63))
        contagens = []
        for extra in ([], ["--comparar", "slerp"]):
            saida = os.path.join(self.pasta, "c%d.gif" % len(extra))
            args = ["--estudo"] + extra + ["--poses", self.arquivo_de_poses(), "--conjunto", "1",
                                           "--exporta", saida]
            rc, out, err = exporta(self.pasta, args)
            self.assertEqual(rc, 0, "status %s; stderr: %s" % (rc, err))
            contagens.append(quadros_do_gif(saida)[50].conta(azul, H.AREA))
        self.assertEqual(contagens[0], 0, "a blue letter without --comparar")
        self.assertGreater(contagens[1], 100, "no blue letter with --comparar slerp")

    def test_csv(self):
        # One row a frame after the header; the numbers read back as the floats the
        # file's poses gave (frame 0 at the first key orientation); study mode adds the
        # common methods' columns, which start at the same orientation.
        saida = os.path.join(self.pasta, "numeros.csv")
        self.exporta_ok(saida, estudo=True)
        with open(saida, newline="") as f:
            linhas = list(csv.reader(f))
        metodos = [m + c for m in ("slerp", "nlerp", "squad", "euler")
                   for c in ("_qw", "_qx", "_qy", "_qz", "_graus_por_quadro")]
        self.assertEqual(linhas[0], ["quadro", "t", "caso", "parametro", "x", "y", "z", "qw", "qx", "qy",
                                     "qz", "graus_por_quadro"] + metodos)
        corpo = linhas[1:]
        self.assertEqual([int(l[0]) for l in corpo], list(range(101)))
        self.assertEqual({l[2] for l in corpo}, {"3"})
        primeira = [H.f32(float(v)) for v in corpo[0]]
        # Every method starts at the first key orientation, its turn 0 at frame 0: slerp
        # exactly, the others to the rounding of their own computation (squad's and the
        # Euler angles' rebuilding, 1e-6).
        self.assertEqual(tuple(primeira[12:16]), self.poses[0][1])
        for base in (12, 17, 22, 27):
            for v, k in zip(primeira[base:base + 4], self.poses[0][1]):
                self.assertAlmostEqual(v, k, delta=1e-6, msg=linhas[0][base])
            self.assertEqual(primeira[base + 4], 0, linhas[0][base])
        self.assertEqual(primeira[11], 0)
        # Degrees a frame from the quaternions of the rows themselves, to rounding.
        for a, b in zip(corpo[40:45], corpo[41:46]):
            qa, qb = [float(v) for v in a[7:11]], [float(v) for v in b[7:11]]
            na, nb = math.sqrt(sum(v * v for v in qa)), math.sqrt(sum(v * v for v in qb))
            d = abs(sum(x * y for x, y in zip(qa, qb))) / (na * nb)
            self.assertAlmostEqual(2 * math.degrees(math.acos(min(1.0, d))), float(b[11]), places=2)
        # And on every row, for the program and each method: the turn from the row before
        # computed here from its definition, both quaternions as the floats the file
        # writes, scaled to unit length, p = b·conj(a), 2·atan2(|(p.x, p.y, p.z)|, |p.w|)
        # in degrees; the same formula in double, so to rounding, 1e-9 degrees.
        def graus(qa, qb):
            na, nb = math.sqrt(sum(v * v for v in qa)), math.sqrt(sum(v * v for v in qb))
            a0, a1, a2, a3 = qa[0] / na, -qa[1] / na, -qa[2] / na, -qa[3] / na
            b0, b1, b2, b3 = (v / nb for v in qb)
            pw = b0 * a0 - b1 * a1 - b2 * a2 - b3 * a3
            px = b0 * a1 + b1 * a0 + b2 * a3 - b3 * a2
            py = b0 * a2 - b1 * a3 + b2 * a0 + b3 * a1
            pz = b0 * a3 + b1 * a2 - b2 * a1 + b3 * a0
            return math.degrees(2 * math.atan2(math.sqrt(px * px + py * py + pz * pz), abs(pw)))
        for base in (7, 12, 17, 22, 27):
            for a, b in zip(corpo, corpo[1:]):
                qa, qb = [H.f32(float(v)) for v in a[base:base + 4]], [H.f32(float(v)) for v in b[base:base + 4]]
                self.assertAlmostEqual(float(b[base + 4]), graus(qa, qb), delta=1e-9,
                                       msg="%s, row %s" % (linhas[0][base + 4], b[0]))
        saida = os.path.join(self.pasta, "normal.csv")
        self.exporta_ok(saida)
        with open(saida, newline="") as f:
            normal = list(csv.reader(f))
        self.assertEqual([l[:12] for l in normal], [l[:12] for l in linhas])

    def test_falhas(self):
        # Each failure: its message, its status, and no file at all left in the folder.
        poses = self.arquivo_de_poses()
        arquivo = os.path.join(self.pasta, "arquivo")
        with open(arquivo, "w") as f:
            f.write("not a folder")
        casos = [
            (["--exporta", os.path.join(self.pasta, "nao", "ha", "x.gif"), "--conjunto", "1"], 1,
             "a pasta não existe"),
            (["--exporta", os.path.join(arquivo, "x.png"), "--conjunto", "1"], 1, "não é pasta"),
            (["--exporta", os.path.join(self.pasta, "x.jpg"), "--conjunto", "1"], 2, "extensão desconhecida"),
            (["--exporta", os.path.join(self.pasta, "x"), "--conjunto", "1"], 2, "extensão desconhecida"),
            (["--exporta", os.path.join(self.pasta, ".csv"), "--conjunto", "1"], 2, "falta o nome do arquivo"),
            (["--exporta", os.path.join(self.pasta, "x.gif")], 2, "falta --conjunto"),
            (["--exporta", os.path.join(self.pasta, "x.csv"), "--conjunto", "2"], 1, "não há conjunto 2 (há 1)"),
        ]
        for args, status, texto in casos:
            with self.subTest(args=args):
                rc, out, err = exporta(self.pasta, ["--poses", poses] + args)
                self.assertEqual(rc, status, err)
                self.assertEqual(out, "")
                self.assertIn(texto, err.split("\n")[0])
                self.assertTrue(err.startswith("quat: "), err)
                self.assertEqual(sorted(os.listdir(self.pasta)), ["arquivo", "poses.txt"])


    def test_saida_sobre_a_entrada_e_recusada(self):
        # An output that is the pose file itself, by whatever path: status 2 and the
        # message before anything is written, the pose file byte for byte as it was.
        casos = [
            # (the pose file's name, the link made to it or None, --poses, --exporta)
            ("poses.csv", None, "poses.csv", "poses.csv"),
            ("poses.csv", None, "poses.csv", os.path.join(self.pasta, "poses.csv")),
            ("poses.csv", None, os.path.join(self.pasta, "poses.csv"), "./poses.csv"),
            ("poses.csv", "atalho.csv", "poses.csv", "atalho.csv"),
            ("poses.csv", "atalho.csv", "atalho.csv", "poses.csv"),
            ("p.gif", None, "p.gif", "p.gif"),
            ("q-007.png", None, "q-007.png", "q.png"),
        ]
        for nome, atalho, poses, saida in casos:
            with self.subTest(poses=poses, saida=saida):
                for n in os.listdir(self.pasta):
                    os.remove(os.path.join(self.pasta, n))
                caminho = os.path.join(self.pasta, nome)
                H.escreve_poses(caminho, self.poses, 0)
                if atalho:
                    os.symlink(nome, os.path.join(self.pasta, atalho))
                with open(caminho, "rb") as f:
                    antes = f.read()
                nomes = sorted(os.listdir(self.pasta))
                rc, out, err = exporta(self.pasta, ["--poses", poses, "--conjunto", "1", "--exporta", saida])
                self.assertEqual(rc, 2, err)
                self.assertEqual(out, "")
                self.assertIn("é o próprio arquivo de poses", err.split("\n")[0])
                with open(caminho, "rb") as f:
                    self.assertEqual(f.read(), antes)
                self.assertEqual(sorted(os.listdir(self.pasta)), nomes)
        # Another output beside it is written.
        rc, out, err = exporta(self.pasta, ["--poses", "q-007.png", "--conjunto", "1", "--exporta", "r.png"])
        self.assertEqual(rc, 0, err)


if __name__ == "__main__":
    H.principal()
