"""The export's pictures for slides, with no display: --area gives the work area alone,
--escala N each pixel as an N x N square, both of the very frames the whole-screen
export writes; --grafico and --vista-quat write the speed plot and the quaternion view
at the playback's end, the screen's pixels when G and V show them at the menu; a still
that cannot be written leaves none of the export's files; the CSV's column names follow
--lingua."""

import csv
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402
import test_exporta_sem_tela as S  # noqa: E402

# The same three key poses as the export's other tests: 101 frames.
TECLAS = S.TECLAS
# Frames compared: the first, one in the middle, the last.
QUADROS = (0, 50, 100)
# The work area, and its part above study mode's readout.
AREA = (7, 44, 634, 454)
ACIMA_DA_LEITURA = (7, 44, 634, 371)
# The readout panel's navy, palette entry 17, which only the readout draws in the work area.
NAVY = tuple(H.de6(v) for v in (9, 13, 24))


def recorte(tela, ret):
    x1, y1, x2, y2 = ret
    return H.Tela(x2 - x1 + 1, y2 - y1 + 1, tela.recorte(ret))


def reduzida(tela, n):
    """The picture of an n-times export brought back to one pixel in n x n, and whether
    every square was one colour."""
    w, h = tela.w // n, tela.h // n
    rgb = bytearray()
    uniforme = True
    for y in range(h):
        linhas = [tela._linha(y * n + k, 0, tela.w - 1) for k in range(n)]
        uniforme &= all(l == linhas[0] for l in linhas)
        for x in range(w):
            bloco = linhas[0][x * n * 3:(x + 1) * n * 3]
            uniforme &= bloco == bloco[:3] * n
            rgb += bloco[:3]
    return H.Tela(w, h, bytes(rgb)), uniforme


class Imagens(H.TesteComTela):
    """The exports run with DISPLAY unset; the display serves the stills' comparison."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.poses = H.poses_das_teclas(TECLAS)

    def setUp(self):
        super().setUp()
        self.arquivo = os.path.join(self.pasta, "poses.txt")
        H.escreve_poses(self.arquivo, self.poses)

    def exporta_ok(self, saida, *extra):
        args = list(extra) + ["--poses", self.arquivo, "--conjunto", "1", "--exporta", os.path.join(self.pasta, saida)]
        rc, out, err = S.exporta(self.pasta, args)
        self.assertEqual(rc, 0, "%s: status %s; stderr: %s" % (args, rc, err))
        self.assertEqual(err, "")
        return [os.path.basename(l) for l in out.splitlines()]

    def quadros(self, nome, indices=QUADROS):
        base = os.path.join(self.pasta, nome[:-4])
        return {i: S.le_png_rgb("%s-%03d.png" % (base, i)) for i in indices}

    def test_area_e_escala(self):
        # In each mode: the whole frames, then --area, --escala 2, and both with 3.
        for modo in ([], ["--estudo"]):
            with self.subTest(modo=modo):
                self.exporta_ok("inteiro.png", *modo)
                self.exporta_ok("area.png", "--area", *modo)
                self.exporta_ok("dobro.png", "--escala", "2", *modo)
                self.exporta_ok("triplo.png", "--escala=3", "--area", *modo)
                inteiro, area = self.quadros("inteiro.png"), self.quadros("area.png")
                dobro, triplo = self.quadros("dobro.png"), self.quadros("triplo.png")
                for i in QUADROS:
                    self.assertEqual((area[i].w, area[i].h), (628, 411))
                    self.assertEqual((dobro[i].w, dobro[i].h), (1280, 960))
                    self.assertEqual((triplo[i].w, triplo[i].h), (3 * 628, 3 * 411))
                    # Study mode's readout is left out with the bands: the work area above
                    # it is the whole frame's, and no navy panel is drawn.
                    recortada = ACIMA_DA_LEITURA if modo else AREA
                    acima = (0, 0, recortada[2] - 7, recortada[3] - 44)
                    self.assertEqual(recorte(area[i], acima), recorte(inteiro[i], recortada), "frame %d" % i)
                    self.assertEqual(area[i].conta(NAVY, (0, 0, 627, 410), tol=0), 0, "frame %d" % i)
                    if modo:
                        self.assertGreater(inteiro[i].conta(NAVY, AREA, tol=0), 10000)
                    reduzido, uniforme = reduzida(dobro[i], 2)
                    self.assertTrue(uniforme, "frame %d at scale 2: a square of two colours" % i)
                    self.assertEqual(reduzido, inteiro[i], "frame %d at scale 2" % i)
                    reduzido, uniforme = reduzida(triplo[i], 3)
                    self.assertTrue(uniforme, "frame %d at scale 3" % i)
                    self.assertEqual(reduzido, area[i], "frame %d at scale 3, work area" % i)
                for n in os.listdir(self.pasta):
                    if n.endswith(".png"):
                        os.remove(os.path.join(self.pasta, n))

    def tela_do_menu(self, tecla, args):
        """Study mode plays the set at once; at its menu the key shows the plot or the
        view: the screen then."""
        self.inicia(args=["--estudo"] + args + ["--poses", self.arquivo, "--conjunto", "1"])
        self.espera_titulo()
        self.tecla("space")
        self.espera(lambda t: H.largura_barra(t) == 201, "the end of the playback")
        menu = self.espera_estavel("the menu after the playback")
        self.tecla(tecla)
        self.espera(lambda t: t.diferentes(menu, ACIMA_DA_LEITURA) > 3000, "the picture after %s" % tecla)
        return self.espera_estavel("the picture after %s" % tecla)

    def test_fotos_do_fim(self):
        # The stills beside the CSV, named after it and printed after it; each the
        # screen's at the menu, in the method that --comparar chose.
        nomes = self.exporta_ok("jogo.csv", "--estudo", "--comparar", "Squad", "--grafico", "--vista-quat")
        self.assertEqual(nomes, ["jogo.csv", "jogo-grafico.png", "jogo-vista-quat.png"])
        for tecla, nome in (("g", "jogo-grafico.png"), ("v", "jogo-vista-quat.png")):
            with self.subTest(tecla=tecla):
                foto = S.le_png_rgb(os.path.join(self.pasta, nome))
                tela = self.tela_do_menu(tecla, ["--comparar", "squad"])
                if not S.iguais(foto, tela):
                    self.salva_foto(tela, "tela-" + nome[:-4])
                    self.salva_foto(foto, nome[:-4])
                    self.fail("%s is not the screen after %s: %d pixels differ"
                              % (nome, tecla, foto.diferentes(tela)))
                self.prog.fecha()
                self.prog = None
        # With --area and --escala, the part above the readout, scaled.
        self.exporta_ok("recorte.gif", "--estudo", "--comparar", "squad", "--grafico", "--area", "--escala", "2")
        inteira = S.le_png_rgb(os.path.join(self.pasta, "jogo-grafico.png"))
        reduzida_, uniforme = reduzida(S.le_png_rgb(os.path.join(self.pasta, "recorte-grafico.png")), 2)
        self.assertTrue(uniforme)
        self.assertEqual(reduzida_, recorte(inteira, ACIMA_DA_LEITURA))

    def test_uma_falha_nao_deixa_nada(self):
        # A still that cannot be written (a folder in its place): status 1, its name
        # said, and neither the GIF nor the other still left; a GIF that was there stays.
        os.mkdir(os.path.join(self.pasta, "x-vista-quat.png"))
        with open(os.path.join(self.pasta, "x.gif"), "w") as f:
            f.write("an older file, kept")
        antes = sorted(os.listdir(self.pasta))
        rc, out, err = S.exporta(self.pasta, ["--estudo", "--poses", self.arquivo, "--conjunto", "1", "--exporta",
                                              "x.gif", "--grafico", "--vista-quat"])
        self.assertEqual((rc, out), (1, ""), err)
        self.assertTrue(err.startswith("quat: ") and "x-vista-quat.png" in err, err)
        self.assertEqual(sorted(os.listdir(self.pasta)), antes)
        with open(os.path.join(self.pasta, "x.gif")) as f:
            self.assertEqual(f.read(), "an older file, kept")

    def test_foto_sobre_as_poses_e_recusada(self):
        # A still whose name is the pose file: status 2 before anything is written, the
        # pose file as it was; the same names without the still asked for are written.
        caminho = os.path.join(self.pasta, "x-grafico.png")
        H.escreve_poses(caminho, self.poses)
        with open(caminho, "rb") as f:
            antes = f.read()
        args = ["--estudo", "--poses", caminho, "--conjunto", "1", "--exporta", "x.csv"]
        rc, out, err = S.exporta(self.pasta, args + ["--grafico"])
        self.assertEqual((rc, out), (2, ""), err)
        self.assertIn("x-grafico.png é o próprio arquivo de poses", err)
        with open(caminho, "rb") as f:
            self.assertEqual(f.read(), antes)
        self.assertEqual(sorted(os.listdir(self.pasta)), ["poses.txt", "x-grafico.png"])
        rc, out, err = S.exporta(self.pasta, args + ["--vista-quat"])
        self.assertEqual(rc, 0, err)

    def test_colunas_na_lingua(self):
        # The column names in English with --lingua en, the numbers the same; Portuguese
        # without it.
        linhas = {}
        for lingua in ("pt", "en"):
            self.exporta_ok(lingua + ".csv", "--lingua", lingua, "--estudo")
            with open(os.path.join(self.pasta, lingua + ".csv"), newline="") as f:
                linhas[lingua] = list(csv.reader(f))
        metodos = lambda graus: [m + c for m in ("slerp", "nlerp", "squad", "euler")
                                 for c in ("_qw", "_qx", "_qy", "_qz", "_" + graus)]
        self.assertEqual(linhas["pt"][0], ["quadro", "t", "caso", "parametro", "x", "y", "z", "qw", "qx", "qy", "qz",
                                           "graus_por_quadro"] + metodos("graus_por_quadro"))
        self.assertEqual(linhas["en"][0], ["frame", "t", "case", "parameter", "x", "y", "z", "qw", "qx", "qy", "qz",
                                           "degrees_per_frame"] + metodos("degrees_per_frame"))
        self.assertEqual(linhas["en"][1:], linhas["pt"][1:])


if __name__ == "__main__":
    H.principal()
