"""Study mode's methods side by side, with the real program: S over a paused playback
gives two panes (the program's letter and the comparison's), then four (the program,
per-pair slerp, squad, Euler angles), then the one view back pixel for pixel; the
panes follow the one clock and the same keys (a step, a resumed playback, the menu);
L cycles the plot's scale and Z zooms the quaternion view, each back to its first
picture. The screens are kept in e2e-telas/ for a look."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402
from test_estudo_na_tela import ACIMA_DO_PAINEL, AZUL_COMUM, AZUL_TELA, ModoEstudo, PAINEL  # noqa: E402

# The panes: two side by side, or four, apart by the navy columns 320-321 (and rows
# 207-208), all above the readout.
DOIS = [(7, 44, 319, 371), (322, 44, 634, 371)]
QUATRO = [(7, 44, 319, 206), (322, 44, 634, 206), (7, 209, 319, 371), (322, 209, 634, 371)]
DIVISA_V = (320, 44, 321, 371)
DIVISA_H = (7, 207, 634, 208)
# Each method's letter colour as the X server shows it.
SQUAD = tuple(H.de6(v) for v in (44, 20, 0))
EULER = tuple(H.de6(v) for v in (0, 36, 40))
RASTRO_PAINEL = tuple(H.de6(v) for v in (34, 34, 34))
# Below the work area: the bar, its tick and the key bands.
ABAIXO = (0, 455, 639, 479)
# The plot's row under its axis: the scale's name at the left.
NOME_DA_ESCALA = (7, 358, 200, 369)


class Paineis(ModoEstudo):
    """The panes over a playback of the three key poses of study mode's own tests."""

    def guarda(self, tela, nome):
        self.salva_foto(tela, "paineis-" + nome)

    def confere_paineis(self, tela, paineis, cores):
        """Each pane holds its own letter's colour, the key poses' red and its trail,
        and none of the other panes' letter colours."""
        for k, (ret, cor) in enumerate(zip(paineis, cores)):
            self.confere(tela.conta(cor, ret) > 150, "pane %d lacks its letter" % k, tela)
            self.confere(tela.conta(H.VERMELHO, ret) > 200, "pane %d lacks the key poses" % k, tela)
            self.confere(tela.conta(RASTRO_PAINEL, ret) > 50, "pane %d lacks its trail" % k, tela)
            for outra in cores:
                if outra != cor:
                    self.confere(tela.conta(outra, ret) == 0, "pane %d shows another letter" % k, tela)
        self.confere(tela.conta(AZUL_TELA, DIVISA_V) == H.area(DIVISA_V), "no divider", tela)

    def test_dois_e_quatro_paineis(self):
        editor, uma = self.pausa_a_um_quarto(61)
        w = H.largura_barra(uma)
        self.guarda(uma, "um")

        # S: two panes, the program's green and per-pair slerp's blue, as no method is
        # chosen; the readout and everything below the work area as they were.
        self.tecla("s")
        duas = self.espera(lambda t: t.conta(AZUL_TELA, DIVISA_V) == H.area(DIVISA_V), "two panes after S")
        duas = self.espera_estavel("two panes")
        self.guarda(duas, "dois")
        self.confere_paineis(duas, DOIS, [H.VERDE, AZUL_COMUM])
        self.confere(duas.diferentes(uma, ABAIXO) == 0, "the bar changed with the panes", duas)
        self.confere(duas.diferentes(uma, PAINEL) == 0, "the readout changed with the panes", duas)

        # C chooses slerp: the same panes, the readout's comparison line added.
        self.tecla("c")
        com_c = self.espera(lambda t: t.diferentes(duas, PAINEL) > 0, "the readout's comparison after C")
        com_c = self.espera_estavel("two panes with slerp chosen")
        self.confere(com_c.diferentes(duas, ACIMA_DO_PAINEL) == 0, "C changed slerp's pane", com_c)
        # Two more, through nlerp: squad in the second pane.
        self.tecla("c", "c")
        self.espera(lambda t: t.conta(SQUAD, DOIS[1]) > 150, "squad's pane after C, C")
        self.confere_paineis(self.espera_estavel("squad's pane"), DOIS, [H.VERDE, SQUAD])
        # Back to none: C through euler and none gives the panes of none again.
        self.tecla("c", "c")
        self.espera(lambda t: t.rgb == duas.rgb, "the two panes of no choice after C, C")

        # A step forward moves every pane's letter and the bar together; a step back
        # gives the very same pixels.
        self.tecla("Right")
        adiante = self.espera(lambda t: H.largura_barra(t) == w + 2, "the bar one frame on in two panes")
        adiante = self.espera_estavel("two panes one frame on")
        for k, ret in enumerate(DOIS):
            self.confere(adiante.diferentes(duas, ret) > 0, "pane %d stood still on Right" % k, adiante)
        self.tecla("Left")
        self.espera(lambda t: t.rgb == duas.rgb, "two panes again after Left")

        # S: four panes, each its own colour, the dividers across and down.
        self.tecla("s")
        quatro = self.espera(lambda t: t.conta(AZUL_TELA, DIVISA_H) == H.area(DIVISA_H), "four panes after S")
        quatro = self.espera_estavel("four panes")
        self.guarda(quatro, "quatro")
        self.confere_paineis(quatro, QUATRO, [H.VERDE, AZUL_COMUM, SQUAD, EULER])
        self.confere(quatro.diferentes(uma, ABAIXO) == 0, "the bar changed with four panes", quatro)
        # T takes every pane's trail away, and back.
        self.tecla("t")
        sem = self.espera(lambda t: t.conta(RASTRO_PAINEL, ACIMA_DO_PAINEL) == 0, "the panes' trails gone after T")
        self.confere(all(sem.conta(c, r) > 150 for r, c in zip(QUATRO, [H.VERDE, AZUL_COMUM, SQUAD, EULER])),
                     "T took a letter away", sem)
        self.tecla("t")
        self.espera(lambda t: t.rgb == quatro.rgb, "four panes with their trails again")

        # S: the one view back, pixel for pixel.
        self.tecla("s")
        self.espera(lambda t: t.rgb == uma.rgb, "the one view again after S, pixel for pixel")

        # Resumed in two panes: they run on the one clock to the end, the bar with them.
        self.tecla("s", "plus", "plus", "space")
        a_correr = self.espera(lambda t: w + 10 < H.largura_barra(t) < 201
                               and t.conta(AZUL_TELA, DIVISA_V) == H.area(DIVISA_V),
                               "two panes running")
        fim = self.espera(lambda t: H.largura_barra(t) == 201, "the playback's end in two panes")
        fim = self.espera_estavel("the menu in two panes")
        self.confere(fim.diferentes(a_correr, DOIS[0]) > 0, "the program's pane stood still", fim)
        self.confere_paineis(fim, DOIS, [H.VERDE, AZUL_COMUM])
        # At the menu S steps on as well: four, then the one view.
        self.tecla("s")
        self.espera(lambda t: t.conta(AZUL_TELA, DIVISA_H) == H.area(DIVISA_H), "four panes at the menu")
        self.tecla("s")
        una = self.espera(lambda t: t.conta(AZUL_TELA, DIVISA_V) < 100, "one view at the menu")
        una = self.espera_estavel("one view at the menu")
        self.tecla("s")
        self.espera(lambda t: t.rgb == fim.rgb, "the menu's two panes again")
        self.tecla("s", "s")
        self.espera(lambda t: t.rgb == una.rgb, "the menu's one view again")
        self.novo_editor(editor)

    def test_escala_do_grafico_e_zoom_da_vista(self):
        # At the menu: G, then L three times round: each scale changes the plot and its
        # scale's name, the readout stays, and the third L gives the first plot back.
        editor, _ = self.pausa_a_um_quarto(5)
        self.tecla("plus", "plus", "space")
        self.espera(lambda t: H.largura_barra(t) == 201, "the playback's bar full")
        fim = self.espera_estavel("the menu after the playback")
        self.tecla("g")
        inteira = self.espera(lambda t: t.diferentes(fim, ACIMA_DO_PAINEL) > 3000, "the plot after G")
        inteira = self.espera_estavel("the plot, whole range")
        self.guarda(inteira, "grafico-inteira")
        anterior = inteira
        for nome in ("p95", "log"):
            self.tecla("l")
            tela = self.espera(lambda t: t.diferentes(anterior, NOME_DA_ESCALA) > 0, "the plot's scale %s after L" % nome)
            tela = self.espera_estavel("the plot, scale %s" % nome)
            self.guarda(tela, "grafico-" + nome)
            self.confere(tela.diferentes_fora(fim, ACIMA_DO_PAINEL) == 0, "L drew outside the plot", tela)
            anterior = tela
        self.confere(anterior.diferentes(inteira, (7, 96, 634, 340)) > 200, "the log scale drew the same curves",
                     anterior)
        self.tecla("l")
        self.espera(lambda t: t.rgb == inteira.rgb, "the whole range again after the third L")
        # Any other key still closes the plot.
        self.tecla("x")
        self.espera(lambda t: t.rgb == fim.rgb, "the menu's frame after x closed the plot")

        # V, then Z: the view zoomed, the keys' red and the path's green still in it;
        # the arrows turn it zoomed; Z again gives the first view back; Escape closes it.
        vista = self.abre_vista(fim)
        self.guarda(vista, "vista")
        self.tecla("z")
        zoom = self.espera(lambda t: t.diferentes(vista, ACIMA_DO_PAINEL) > 500, "the view zoomed after Z")
        zoom = self.espera_estavel("the view zoomed")
        self.guarda(zoom, "vista-zoom")
        verde_antes = vista.caixa(H.VERDE, (7, 86, 634, 356))
        verde_zoom = zoom.caixa(H.VERDE, (7, 86, 634, 356))
        self.confere(verde_zoom[2] - verde_zoom[0] > verde_antes[2] - verde_antes[0]
                     or verde_zoom[3] - verde_zoom[1] > verde_antes[3] - verde_antes[1],
                     "the path no larger after Z: %s then %s" % (verde_antes, verde_zoom), zoom)
        self.confere(zoom.conta(H.VERMELHO, ACIMA_DO_PAINEL) > 30, "the keys left the zoomed view", zoom)
        self.confere(zoom.diferentes_fora(fim, ACIMA_DO_PAINEL) == 0, "Z drew outside the view", zoom)
        self.tecla("Right")
        self.espera(lambda t: t.diferentes(zoom, ACIMA_DO_PAINEL) > 100, "the zoomed view turned by Right")
        self.tecla("Left")
        self.espera(lambda t: t.rgb == zoom.rgb, "the zoomed view turned back")
        self.tecla("z")
        self.espera(lambda t: t.rgb == vista.rgb, "the view at its fixed scale again after Z")
        self.tecla("Escape")
        self.espera(lambda t: t.rgb == fim.rgb, "the menu after Escape closed the view")
        self.novo_editor(editor)


def load_tests(loader, testes, padrao):
    """Only this file's own tests: those that Paineis takes over from study mode's
    file, with its helpers, run there."""
    return unittest.TestSuite(Paineis(nome) for nome in sorted(vars(Paineis)) if nome.startswith("test_"))

if __name__ == "__main__":
    H.principal()
