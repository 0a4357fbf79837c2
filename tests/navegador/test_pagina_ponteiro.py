"""The pointer in the page's study mode: one finger dragged on the canvas turns the
letter as the left button dragged along the same points does, two fingers moved
together move it as the right button does, and a tap captures nothing. Without study
mode the same drag changes no pixel."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import navegador as NV  # noqa: E402
from navegador import H  # noqa: E402

# The drag, in the 640x480 frame's pixels: from left of the letter at rest, up to its
# right, in steps a pointer's motions would take.
ARRASTO = [(236, 282), (260, 272), (290, 258), (330, 240), (372, 220), (404, 206)]
# The distance between two fingers, in frame pixels, kept as they move: no pinch.
ENTRE_DEDOS = 60


class PonteiroNaPagina(NV.TesteComPagina):

    toque = True

    def na_pagina(self, x, y):
        """A frame pixel's place in the viewport's CSS pixels, the canvas scaled."""
        r = self.nav.script("""
            const r = document.getElementById('tela').getBoundingClientRect();
            return [r.left, r.top, r.width, r.height];""")
        return r[0] + (x + 0.5) * r[2] / 640, r[1] + (y + 0.5) * r[3] / 480

    def ao_editor(self, args):
        self.abre_pagina(args=args)
        self.espera_pagina(lambda t: t.conta(H.PRETO, H.TITULO, tol=0) < H.area(H.TITULO) // 2, "the title")
        self.estavel_pagina("the title")
        self.nav.teclas("space")
        self.espera_pagina(lambda t: H.perto(t.caixa(H.VERMELHO, H.AREA), H.LETRA_REPOUSO, 2), "the editor at rest")
        return self.estavel_pagina("the editor at rest")

    def mouse(self, tipo, x, y, botao):
        cx, cy = self.na_pagina(x, y)
        nome, bits = {1: ("left", 1), 2: ("right", 2)}[botao]
        ev = {"type": tipo, "x": cx, "y": cy, "button": nome, "buttons": 0 if tipo == "mouseReleased" else bits}
        if tipo != "mouseMoved":
            ev["clickCount"] = 1
        self.nav.cdp("Input.dispatchMouseEvent", ev)

    def arrasta_mouse(self, botao):
        (x, y), resto = ARRASTO[0], ARRASTO[1:]
        self.mouse("mousePressed", x, y, botao)
        for x, y in resto:
            self.mouse("mouseMoved", x, y, botao)
        self.mouse("mouseReleased", x, y, botao)

    def toque(self, tipo, pontos):
        """Fingers 0, 1... at pontos, by their ids: one left out is lifted."""
        dedos = []
        for i, (x, y) in enumerate(pontos):
            if x is not None:
                cx, cy = self.na_pagina(x, y)
                dedos.append({"x": cx, "y": cy, "id": i})
        self.nav.cdp("Input.dispatchTouchEvent", {"type": tipo, "touchPoints": dedos})

    def arrasta_dedos(self, dedos):
        """The drag with one finger, or with two ENTRE_DEDOS apart about its points."""
        def pontos(x, y):
            if dedos == 1:
                return [(x, y)]
            return [(x - ENTRE_DEDOS // 2, y), (x + ENTRE_DEDOS // 2, y)]
        self.toque("touchStart", pontos(*ARRASTO[0]))
        for x, y in ARRASTO[1:]:
            self.toque("touchMove", pontos(x, y))
        # Lifted one at a time, as a hand does: the finger left does nothing.
        if dedos == 2:
            self.toque("touchMove", pontos(*ARRASTO[-1])[:1] + [(None, None)])
        self.toque("touchEnd", [])

    def depois(self, arrasta, args=("--estudo",)):
        """The editor at rest, and the screen once the drag is done and still."""
        inicio = self.ao_editor(list(args))
        arrasta()
        return inicio, self.estavel_pagina("the editor after the drag")

    def test_um_dedo_gira_como_o_botao_esquerdo(self):
        inicio, pelo_mouse = self.depois(lambda: self.arrasta_mouse(1))
        self.assertGreater(pelo_mouse.diferentes(inicio, H.AREA), 100, "the drag turned nothing")
        _, pelo_dedo = self.depois(lambda: self.arrasta_dedos(1))
        self.assertEqual(pelo_dedo.diferentes(pelo_mouse, H.TELA), 0, "one finger did not turn as the left button")

    def test_dois_dedos_movem_como_o_botao_direito(self):
        inicio, pelo_mouse = self.depois(lambda: self.arrasta_mouse(2))
        self.assertGreater(pelo_mouse.diferentes(inicio, H.AREA), 100, "the drag moved nothing")
        _, pelos_dedos = self.depois(lambda: self.arrasta_dedos(2))
        self.assertEqual(pelos_dedos.diferentes(pelo_mouse, H.TELA), 0, "two fingers did not move as the right button")

    def test_um_toque_nao_captura_e_sem_estudo_nada_muda(self):
        inicio, depois = self.depois(lambda: (self.toque("touchStart", [(320, 240)]), self.toque("touchEnd", [])))
        self.assertEqual(depois.diferentes(inicio, H.TELA), 0, "a tap changed the editor")
        for arrasta in (lambda: self.arrasta_mouse(1), lambda: self.arrasta_dedos(1), lambda: self.arrasta_dedos(2)):
            inicio, depois = self.depois(arrasta, args=())
            self.assertEqual(depois.diferentes(inicio, H.TELA), 0, "the pointer changed the default program")


if __name__ == "__main__":
    NV.principal()
