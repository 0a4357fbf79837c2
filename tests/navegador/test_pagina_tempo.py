"""A playback in the page lasts what it lasts on the desktop, within 5%: the same three
key poses (three different orientations, so the general case's 101 frames) played and
replayed with R twice in both, each timed from its first frame to the bar full."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import navegador as NV  # noqa: E402
from navegador import H  # noqa: E402

# The rest pose, one turned right and moved, one turned up as well; the third Enter
# plays them.
POSES = ["Return", "Right", "d", "Return", "Up", "w"]
CHEIA = 201
JOGADAS = 3
FOLGA = 0.05


class Tempo(NV.TesteComPagina):

    def no_desktop(self):
        self.inicia()
        self.ate_o_editor()
        self.tecla(*POSES)
        self.espera_estavel("the editor with two key poses")
        duracoes = []
        for vez in range(JOGADAS):
            self.tecla("Return" if vez == 0 else "r")
            # The first frame's bar, then the full one, each at the poll that saw it:
            # the screen is read in a few milliseconds.
            inicio = H.sonda(self.foto, lambda t: 0 < H.largura_barra(t) < CHEIA, H.ESPERA, 0.001)
            self.confere(inicio is not None, "no playback on the desktop")
            fim = H.sonda(self.foto, lambda t: H.largura_barra(t) == CHEIA, H.ESPERA, 0.001)
            self.confere(fim is not None, "the desktop's bar never full")
            duracoes.append(fim[1] - inicio[1])
            self.espera_estavel("the desktop's menu")
        return duracoes

    def na_pagina(self):
        self.abre_pagina()
        self.espera_pagina(lambda t: t.conta(H.PRETO, H.TITULO, tol=0) < H.area(H.TITULO) // 2,
                           "the page's title")
        self.estavel_pagina("the page's title", quieta=0.3)
        self.nav.teclas("space")
        self.espera_pagina(H.editor_em_repouso, "the page's editor at rest")
        self.nav.teclas(*POSES)
        self.estavel_pagina("the page's editor with two key poses")
        NV.sonda_barra(self.nav)
        duracoes = []
        for vez in range(JOGADAS):
            antes = len(NV.barras(self.nav))
            self.nav.teclas("Return" if vez == 0 else "r")
            fim = time.monotonic() + H.ESPERA
            while True:
                vistas = NV.barras(self.nav)[antes:]
                comeco = next((i for i, (_, w) in enumerate(vistas) if 0 < w < CHEIA), None)
                if comeco is not None:
                    cheia = next((t for t, w in vistas[comeco:] if w == CHEIA), None)
                    if cheia is not None:
                        duracoes.append(cheia - vistas[comeco][0])
                        break
                self.confere(time.monotonic() < fim and self.pagina.vivo(),
                             "play %d: the page's bar not seen from its start to full: %s" % (vez + 1, vistas))
                time.sleep(0.05)
            self.estavel_pagina("the page's menu")
        return duracoes

    def test_reproducao_dura_o_mesmo(self):
        # The medians of three plays each: one play slowed by a burst of load on a
        # shared machine, in either program, moves neither.
        desktop = sorted(self.no_desktop())
        pagina = sorted(self.na_pagina())
        d, p = desktop[JOGADAS // 2], pagina[JOGADAS // 2]
        self.assertLessEqual(abs(p - d), FOLGA * d, "a playback took %.3f s in the page (%s), %.3f s on the "
                             "desktop (%s)" % (p, ", ".join("%.3f" % v for v in pagina), d,
                                               ", ".join("%.3f" % v for v in desktop)))


if __name__ == "__main__":
    NV.principal()
