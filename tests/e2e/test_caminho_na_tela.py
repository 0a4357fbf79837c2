"""Study mode's whole-path view and its warnings, with the real program: Z zooms the
work area out until a path round a circle of radius 46 fits, every frame's trail dot
and letter inside it, and Z again gives back the frame pixel for pixel; the readout
says the letter left the work area while it is out of it, and not once the view is
zoomed; a timing exponent below 1 named at the start of the playback and marked on the
plot; the letter past the eye said in the editor; the help opened from the menu at
study mode's page; the colour-vision palette on the screen and refused without study
mode; the default mode deaf to Z. Each screenshot compared is one the test took."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

# The readout's panel and the work area above it.
PAINEL = (7, 372, 634, 454)
ACIMA_DO_PAINEL = (7, 44, 634, 371)
# The readout's line that names the case, where a warning takes its place (the panel's
# second line of 11 rows), and its first, the heading, where the editor's goes.
LINHA_DO_CASO = (7, 387, 634, 397)
LINHA_DO_TITULO = (7, 376, 634, 386)
# The whole-path view's caption, in the work area's top right corner.
CANTO_DA_LEGENDA = (300, 44, 634, 58)
# Study mode's colours as the X server shows them (6-bit palette values).
AMARELO_AVISO = tuple(H.de6(v) for v in (63, 56, 20))
AZUL_TELA = tuple(H.de6(v) for v in (5, 8, 16))
QUASE_PRETO = tuple(H.de6(v) for v in (8, 8, 8))
# The colour-vision palette's key poses and moving letter.
VERMELHAO = tuple(H.de6(v) for v in (46, 19, 0))
AZUL_LETRA = tuple(H.de6(v) for v in (0, 29, 46))
# The plot's box.
CAIXA_GRAFICO = (7, 96, 634, 371)

# Set 1: the second key position past the third and 0.12 off their line, so that the
# circle through the three has a radius of 46 and the run goes almost all round it,
# out of the work area for most frames. Set 2: case 3, the second key half way along
# the path and two thirds along the turn, e = log(2/3) / log(1/2) = 0.58. Set 3: case 3
# with a small path that fits, for the palette.
POSES = """quat-poses 1
conjunto "Raio enorme"
pose  0 -5 0   1 0 0 0
pose  0 6 0.12   0.965925826 0 0 0.258819045
pose  0 5 0   0.866025404 0 0 0.5
conjunto "Partida sem limite"
pose  0 -4 0   1 0 0 0
pose  0 0 2   0.866025404 0 0 0.5
pose  0 4 0   0.707106781 0 0 0.707106781
conjunto "Pequeno"
pose  0 -3 0   1 0 0 0
pose  0 0 1.2   0.965925826 0 0 0.258819045
pose  0 3 0   0.866025404 0 0.5 0
"""


class CaminhoNaTela(H.TesteComTela):
    """One display whose screen file is read directly: a playback frame lasts 30 ms."""

    def arquivo(self):
        caminho = os.path.join(self.pasta, "poses.txt")
        with open(caminho, "w") as f:
            f.write(POSES)
        return caminho

    def toca(self, conjunto, *mais):
        """Study mode with set `conjunto` played straight after the title."""
        self.inicia(args=["--estudo", "--poses", self.arquivo(), "--conjunto", str(conjunto)] + list(mais))
        self.espera_titulo()
        self.tecla("space")

    def pausa_lenta(self, barra):
        """The playback slowed to a quarter (120 ms a frame) and paused once its bar is
        barra pixels wide or more."""
        self.tecla("minus", "minus")
        self.espera(lambda t: H.largura_barra(t) >= barra, "the playback's bar %d wide" % barra)
        self.tecla("space")
        return self.espera_estavel("the paused playback", quieta=0.6)

    def ate_o_menu(self):
        self.tecla("space", "plus", "plus", "plus", "plus")
        self.espera(lambda t: H.largura_barra(t) >= 200, "the playback's bar full")
        return self.espera_estavel("the menu after the playback")

    def test_vista_do_caminho_inteiro_e_a_letra_fora_da_area(self):
        self.toca(1)
        pausada = self.pausa_lenta(30)
        self.salva_foto(pausada, "fora-da-area")
        # Frame 15 or so: the letter far out of the work area, the readout says so in
        # the case's line, and most of the trail is out of sight.
        self.confere(pausada.conta(H.VERDE, ACIMA_DO_PAINEL) == 0, "the letter is in the work area", pausada)
        self.confere(pausada.conta(AMARELO_AVISO, LINHA_DO_CASO) > 100,
                     "no warning that the letter left the work area", pausada)
        pontos_fora = pausada.conta(H.LARANJA_RASTRO, ACIMA_DO_PAINEL)

        # Z: the path in view, the letter and the key poses in the work area above the
        # readout, the caption in its corner, the warning gone with the letter in view.
        self.tecla("z")
        vista = self.espera(lambda t: t.conta(H.VERDE, ACIMA_DO_PAINEL) > 0, "the letter in the zoomed view")
        vista = self.espera_estavel("the zoomed view")
        self.salva_foto(vista, "caminho-inteiro-pausado")
        self.confere(vista.conta(AMARELO_AVISO, LINHA_DO_CASO) == 0, "the warning with the path in view", vista)
        self.confere(vista.conta(AZUL_TELA, CANTO_DA_LEGENDA) > 50, "no caption of the zoomed view", vista)
        self.confere(vista.conta(H.LARANJA_RASTRO, ACIMA_DO_PAINEL) > pontos_fora,
                     "the trail no more in view once zoomed", vista)
        # Z again: the paused frame as it was, pixel for pixel.
        self.tecla("z")
        self.espera(lambda t: t.rgb == pausada.rgb, "the paused frame back after Z again")

        # At the menu, zoomed: the whole trail, 101 dots of 9 pixels less the few under
        # the key poses and the letter, within the work area above the readout.
        menu = self.ate_o_menu()
        self.tecla("z")
        tudo = self.espera(lambda t: t.conta(H.LARANJA_RASTRO, ACIMA_DO_PAINEL) > 700,
                           "the whole trail in the zoomed view at the menu")
        tudo = self.espera_estavel("the zoomed menu")
        self.salva_foto(tudo, "caminho-inteiro-menu")
        fora = tudo.conta(H.LARANJA_RASTRO, H.TELA) - tudo.conta(H.LARANJA_RASTRO, ACIMA_DO_PAINEL)
        self.confere(fora == 0, "%d trail pixels outside the work area" % fora, tudo)
        caixa = tudo.caixa(H.VERMELHO, H.AREA)
        self.confere(caixa is not None and caixa[3] <= ACIMA_DO_PAINEL[3], "the key poses not all in view", tudo)
        self.tecla("z")
        self.espera(lambda t: t.rgb == menu.rgb, "the menu back after Z again")
        self.tecla("Escape")

    def test_expoente_abaixo_de_1_no_inicio_e_no_grafico(self):
        self.toca(2)
        pausada = self.pausa_lenta(2)
        self.salva_foto(pausada, "expoente-no-inicio")
        self.confere(pausada.conta(AMARELO_AVISO, LINHA_DO_CASO) > 100, "no warning of e < 1", pausada)
        # The plot with the mark of the start's speed: its dashes across the plot and
        # its label under the frame numbers, in their near black.
        self.tecla("g")
        grafico = self.espera(lambda t: t.conta(QUASE_PRETO, CAIXA_GRAFICO, tol=2) > 40,
                              "the surprise's mark on the plot")
        self.salva_foto(grafico, "expoente-no-grafico")
        self.tecla("g")
        self.espera(lambda t: t.rgb == pausada.rgb, "the paused frame back after the plot")
        # At the menu, past the start: the line names the case again.
        menu = self.ate_o_menu()
        self.confere(menu.conta(AMARELO_AVISO, LINHA_DO_CASO) == 0, "a warning at the end", menu)
        # H at the menu opens the help at study mode's page: F1 shows another, F4
        # brings back the one it opened at.
        self.tecla("h")
        ajuda = self.espera(lambda t: t.diferentes(menu, H.AJUDA) > 10000, "the help over the menu")
        ajuda = self.espera_estavel("the help")
        self.tecla("F1")
        pagina1 = self.espera(lambda t: t.diferentes(ajuda, H.AJUDA) > 1000, "help page 1")
        self.tecla("F4")
        self.espera(lambda t: t.recorte(H.AJUDA) == ajuda.recorte(H.AJUDA), "study mode's page again after F4")
        self.confere(pagina1.diferentes(ajuda, H.AJUDA) > 1000, "page 1 like the first page shown", pagina1)
        self.segura_ate("F3", lambda t: t.rgb == menu.rgb, "the menu after the help")
        self.tecla("Escape")

    def test_letra_alem_do_olho_no_editor(self):
        self.inicia(args=["--estudo"])
        self.espera_titulo()
        self.tecla("space")
        editor = self.espera(lambda t: H.perto(t.caixa(H.VERMELHO, H.AREA), H.LETRA_REPOUSO, 2),
                             "study mode's editor")
        editor = self.espera_estavel("study mode's editor")
        self.confere(editor.conta(AMARELO_AVISO, LINHA_DO_TITULO) == 0, "a warning at rest", editor)
        # C moves the letter towards the eye, 0.6 a press: 52 presses reach x = 31.2.
        self.tecla(*(["c"] * 52))
        alem = self.espera(lambda t: t.conta(AMARELO_AVISO, LINHA_DO_TITULO) > 100, "the warning past the eye")
        self.salva_foto(alem, "alem-do-olho")
        # Captured there, and moved back in front: the heading says which key is past it.
        self.tecla("Return")
        self.tecla(*(["s"] * 52))
        chave = self.espera(lambda t: t.conta(AMARELO_AVISO, LINHA_DO_TITULO) > 100
                            and t.diferentes(alem, LINHA_DO_TITULO) > 0,
                            "the heading's word of the key captured past the eye")
        chave = self.espera_estavel("the editor with a key past the eye")
        self.salva_foto(chave, "chave-alem-do-olho")
        self.confere(chave.conta(AMARELO_AVISO, LINHA_DO_TITULO) > 100, "no word of the key past the eye", chave)
        self.tecla("Escape")
        self.termina_com(0)

    def test_paleta_daltonico(self):
        # Refused without study mode, before any window.
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        p = H.Programa(H.EXE, env, self.pasta, ["--paleta", "daltonico"])
        try:
            rc = p.espera_fim()
            self.assertEqual(rc, 2)
            self.assertIn("--paleta", p.erros().partition("\n")[0])
        finally:
            p.fecha()
        p = H.Programa(H.EXE, env, self.pasta, ["--estudo", "--paleta", "cinza"])
        try:
            self.assertEqual(p.espera_fim(), 2)
            self.assertIn("'cinza'", p.erros().partition("\n")[0])
        finally:
            p.fecha()
        # The moving letter blue and the key poses vermillion; none of the normal
        # palette's green and red in the work area.
        self.toca(3, "--paleta", "daltonico")
        tela = self.espera(lambda t: t.conta(AZUL_LETRA, ACIMA_DO_PAINEL) > 50, "the blue moving letter")
        self.espera(lambda t: t.conta(VERMELHAO, ACIMA_DO_PAINEL) > 300, "the vermillion key poses")
        tela = self.espera_estavel("the palette's playback or menu")
        self.salva_foto(tela, "paleta-daltonico")
        self.confere(tela.conta(H.VERDE, H.AREA, tol=0) == 0 and tela.conta(H.VERMELHO, H.AREA, tol=0) == 0,
                     "the normal palette's green or red", tela)
        self.tecla("Escape")

    def test_modo_normal_nao_responde_a_z(self):
        # The default mode with set 1: Z at the menu changes nothing, and a replay after
        # it ends on the same pixels.
        self.inicia(args=["--poses", self.arquivo(), "--conjunto", "1"])
        self.espera_titulo()
        self.tecla("space")
        self.espera(lambda t: H.largura_barra(t) >= 200, "the default playback's bar full")
        menu = self.espera_estavel("the default menu")
        self.tecla("z", "r")
        self.espera(lambda t: H.largura_barra(t) < 200, "the replay after Z and R")
        self.espera(lambda t: t.rgb == menu.rgb, "the menu after the replay, as before Z")
        self.tecla("Escape")


if __name__ == "__main__":
    H.principal()
