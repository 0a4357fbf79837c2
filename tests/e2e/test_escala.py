"""The enlarged window of --escala 2 on a display large enough for it: every pixel of the
640x480 picture shows as a 2x2 block, the screens compared pixel for pixel with those of
the program without the option on the same display; and a scale too large for the
display brought down to the largest that fits."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402
import janelas_x  # noqa: E402


def ampliada(tela, n):
    """The screenshot with each pixel made an n x n block."""
    linhas = []
    for y in range(tela.h):
        linha = tela.rgb[y * tela.w * 3:(y + 1) * tela.w * 3]
        larga = b"".join(linha[i:i + 3] * n for i in range(0, len(linha), 3))
        linhas.append(larga * n)
    return H.Tela(tela.w * n, tela.h * n, b"".join(linhas))


class ComJanela(H.TesteComTela):
    """The program's window found on the display, and its picture cut from a screenshot."""

    def setUp(self):
        super().setUp()
        self.x = janelas_x.Tela(self.xvfb.display)
        self.addCleanup(self.x.fecha)
        self.tamanho = (640, 480)

    def inicia_com_escala(self, n):
        """Starts the program with --escala n (none for 1) and waits for its picture: a
        mapped window of 640n x 480n pixels (the windowed driver puts it in the corner,
        the full-screen one in the middle of the screen)."""
        self.inicia(args=["--escala", str(n)] if n > 1 else [])
        self.tamanho = (640 * n, 480 * n)
        if H.sonda(self.quadro, lambda r: r is not None, H.ESPERA, 0.01) is None:
            self.falha("no %dx%d window" % self.tamanho)

    def quadro(self):
        """Where the picture lies now, (x, y, w, h), or None. Looked up afresh for every
        screenshot: a window is created, mapped and placed in steps, and an unmapped one
        of the same size may exist beside it."""
        for w in self.x.todas():
            if self.x.mapeada(w):
                r = self.x.retangulo(w)
                if r and r[2:] == self.tamanho:
                    return r
        return None

    def foto(self):
        """The program's picture alone, cut from the screenshot; all black while its
        window is not in place."""
        tela = self.xvfb.captura_rapida()
        r = self.quadro()
        if r is None:
            w, h = self.tamanho
            self.ultima = H.Tela(w, h, bytes(w * h * 3))
        else:
            x, y, w, h = r
            self.ultima = H.Tela(w, h, tela.recorte((x, y, x + w - 1, y + h - 1)))
        return self.ultima



class Escala(ComJanela):

    tamanho_tela = "1280x960x24"

    def test_cada_pixel_um_bloco_2x2(self):
        self.inicia_com_escala(1)
        titulo = self.espera_titulo()
        self.tecla("space")
        self.espera(self.editor_em_repouso, "the editor at rest")
        editor = self.espera_estavel("the editor at rest")
        self.tecla("Escape")
        self.termina_com(0)

        self.inicia_com_escala(2)
        titulo2, editor2 = ampliada(titulo, 2), ampliada(editor, 2)
        self.espera(lambda t: t == titulo2, "the title, each pixel a 2x2 block")
        self.tecla("space")
        self.espera(lambda t: t == editor2, "the editor at rest, each pixel a 2x2 block")
        self.tecla("Escape")
        self.termina_com(0)


class EscalasDiretas(ComJanela):
    """At scales 2 and 3 the frames go straight into the window's picture, converted and
    enlarged in one pass: the title and the editor, in both modes, pixel for pixel the
    program's at scale 1 with each pixel a block. Study mode sets its colours after the
    title, and the whole window is then converted anew from the last frame."""

    tamanho_tela = "1920x1440x24"

    def inicia_na_escala(self, n, estudo):
        """Starts the program at scale n, in study mode or not, and waits for its window."""
        self.inicia(args=(["--escala", str(n)] if n > 1 else []) + (["--estudo"] if estudo else []))
        self.tamanho = (640 * n, 480 * n)
        if H.sonda(self.quadro, lambda r: r is not None, H.ESPERA, 0.01) is None:
            self.falha("no %dx%d window" % self.tamanho)

    def test_titulo_e_editor_nas_escalas_2_e_3(self):
        for estudo in (False, True):
            with self.subTest(estudo=estudo):
                self.inicia_na_escala(1, estudo)
                titulo = self.espera_titulo()
                self.tecla("space")
                editor = self.espera_estavel("the editor at rest")
                self.tecla("Escape")
                self.termina_com(0)
                for n in (2, 3):
                    self.inicia_na_escala(n, estudo)
                    titulo_n, editor_n = ampliada(titulo, n), ampliada(editor, n)
                    self.espera(lambda t: t == titulo_n, "the title at scale %d, each pixel a block" % n)
                    self.tecla("space")
                    self.espera(lambda t: t == editor_n, "the editor at scale %d, each pixel a block" % n)
                    self.tecla("Escape")
                    self.termina_com(0)


class EscalaMaiorQueATela(ComJanela):

    tamanho_tela = "1024x768x24"

    def test_fica_a_maior_escala_que_cabe(self):
        # --escala 3 would open 1920x1440 on a 1024x768 screen, mostly off it: the
        # largest that fits is 1, a 640x480 window, and standard error says so.
        self.inicia(args=["--escala", "3"])
        self.tamanho = (640, 480)
        if H.sonda(self.quadro, lambda r: r is not None, H.ESPERA, 0.01) is None:
            self.falha("no 640x480 window")
        self.espera_titulo()
        self.tecla("space")
        self.espera(self.editor_em_repouso, "the editor at rest")
        self.tecla("Escape")
        self.termina_com(0)
        self.assertIn("quat: a janela da escala 3 (1920x1440) não cabe na tela de 1024x768; fica a escala 1",
                      self.prog.erros())


if __name__ == "__main__":
    H.principal()
