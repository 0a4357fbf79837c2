"""The screens that wait for a key send the display nothing new while nothing changes:
the title and the help pages, at scale 1 and 3, counted by the X server's reports of
drawing. A page that changes still reaches the screen at once; an unchanged one is sent
again only at the slow beat that puts it back when something has painted over it (the
title's test in test_inicio)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402
import dano_x  # noqa: E402
import janelas_x  # noqa: E402

# A quiet spell and the most copies it may see: one a second at the slow beat, and one
# more at either end of the spell. Copied on every 10 ms pass, the screens send 300.
QUIETO = 3.0
MAXIMO = int(QUIETO) + 2


class Repouso(H.TesteComTela):

    escala = 1

    def setUp(self):
        super().setUp()
        self.danos = dano_x.Danos(self.xvfb.display)
        self.addCleanup(self.danos.fecha)

    def parado(self, onde):
        n = self.danos.durante(QUIETO)
        self.assertLessEqual(n, MAXIMO, "%s: %d copies to the display in a quiet %.0f s"
                             % (onde, n, QUIETO))

    def test_titulo_e_ajuda_parados(self):
        self.inicia(args=["--escala", str(self.escala)] if self.escala > 1 else [])
        titulo = self.espera_titulo()
        self.parado("the title")

        self.tecla("space")
        editor = self.espera(self.editor_em_repouso, "the editor with the letter at rest")
        self.tecla("h")
        self.espera(lambda t: t.diferentes(editor, H.AJUDA) > H.area(H.AJUDA) // 4, "help page 1")
        pagina1 = self.espera_estavel("help page 1")
        self.confere(pagina1.diferentes(titulo, H.AJUDA) > 1000, "the title again, not page 1", pagina1)
        self.parado("help page 1")

        # A new page is shown, and then sent no more often than the unchanged one.
        self.tecla("F2")
        self.espera(lambda t: t.diferentes(pagina1, H.AJUDA) > 1000, "help page 2 after F2")
        self.espera_estavel("help page 2")
        self.parado("help page 2")

        self.segura_ate("F3", lambda t: t.diferentes(editor, H.AJUDA) == 0, "the editor after F3 held")
        self.tecla("Escape")
        self.termina_com(0)


class RepousoEscala3(Repouso):
    """The same at --escala 3, where each copy costs the program and the server most."""

    escala = 3
    tamanho_tela = "1920x1440x24"

    def setUp(self):
        super().setUp()
        self.x = janelas_x.Tela(self.xvfb.display)
        self.addCleanup(self.x.fecha)

    def foto(self):
        """The program's picture at its own 640x480, one pixel of each 3x3 block, cut
        from the screenshot; all black while its window is not in place."""
        tela = self.xvfb.captura_rapida()
        r = None
        for w in self.x.todas():
            if self.x.mapeada(w):
                g = self.x.retangulo(w)
                if g and g[2:] == (1920, 1440):
                    r = g
        if r is None:
            self.ultima = H.Tela(640, 480, bytes(640 * 480 * 3))
            return self.ultima
        x0, y0 = r[0], r[1]
        linhas = []
        for y in range(480):
            i = ((y0 + 3 * y) * tela.w + x0) * 3
            linha = tela.rgb[i:i + 1920 * 3]
            pequena = bytearray(640 * 3)
            for c in range(3):
                pequena[c::3] = linha[c::9]
            linhas.append(bytes(pequena))
        self.ultima = H.Tela(640, 480, b"".join(linhas))
        return self.ultima


if __name__ == "__main__":
    H.principal()
