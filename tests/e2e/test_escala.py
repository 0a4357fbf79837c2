"""The enlarged window of --escala 2 on a display large enough for it: every pixel of the
640x480 picture shows as a 2x2 block, the screens compared pixel for pixel with those of
the program without the option on the same display."""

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


class Escala(H.TesteComTela):

    tamanho_tela = "1280x960x24"

    def setUp(self):
        super().setUp()
        self.x = janelas_x.Tela(self.xvfb.display)
        self.addCleanup(self.x.fecha)
        self.quadro = None

    def inicia_com_escala(self, n):
        """Starts the program with --escala n (none for 1) and finds where its picture
        lies: the window of 640n x 480n pixels (the windowed driver puts it in the corner,
        the full-screen one in the middle of the screen)."""
        self.inicia(args=["--escala", str(n)] if n > 1 else [])
        tamanho = (640 * n, 480 * n)

        def quadro():
            for w in self.x.todas():
                r = self.x.retangulo(w)
                if r and r[2:] == tamanho:
                    return r
            return None
        achado = H.sonda(quadro, lambda r: r is not None, H.ESPERA, 0.01)
        if achado is None:
            self.falha("no %dx%d window" % tamanho)
        self.quadro = achado[0]

    def foto(self):
        """The program's picture alone, cut from the screenshot."""
        tela = self.xvfb.captura_rapida()
        x, y, w, h = self.quadro
        self.ultima = H.Tela(w, h, tela.recorte((x, y, x + w - 1, y + h - 1)))
        return self.ultima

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

if __name__ == "__main__":
    H.principal()
