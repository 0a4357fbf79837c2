"""Study mode (--estudo) and the command line, with the real program: the usage and a bad
option without a display; the title and the editor drawn as in the default mode but
for the readout; a playback paused, stepped forward and back, sped up and resumed; the
trail and the common method toggled; the speed plot, in pause with its cursor and
after the playback; the tick over the bar; the quaternion view; the help page of study
mode."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

# The readout's panel at the bottom of the work area, and the plot above it.
PAINEL = (7, 372, 634, 454)
ACIMA_DO_PAINEL = (7, 44, 634, 371)
# The triad of the axes that study mode draws in the work area's top-left corner.
TRIADE = (7, 44, 107, 144)
# Everything but the panel and the triad: the default mode's pixels there (the letter at
# rest has no turn, so no turn's axis either).
FORA_DO_PAINEL = [(0, 0, 639, 43), (0, 44, 6, 144), (108, 44, 639, 144), (0, 145, 639, 371),
                  (0, 372, 6, 454), (635, 372, 639, 454), (0, 455, 639, 479)]
# Study mode's colours as the X server shows them (6-bit palette values).
AZUL_COMUM = tuple(H.de6(v) for v in (10, 22, 63))
# The plot's curves: the program's and each common method's.
CURVAS = [("the program", H.VERDE), ("slerp", AZUL_COMUM),
          ("nlerp", tuple(H.de6(v) for v in (44, 0, 44))),
          ("squad", tuple(H.de6(v) for v in (44, 20, 0))),
          ("euler", tuple(H.de6(v) for v in (0, 36, 40)))]
# The plot's labels, axis and cursor: the screen's navy.
AZUL_TELA = tuple(H.de6(v) for v in (5, 8, 16))
# The plot's box, and the rows between the work area and the bar, where study mode's
# tick at the second key pose stands, light red.
CAIXA_GRAFICO = (7, 96, 634, 340)
SOBRE_A_BARRA = (H.BARRA_X - 4, 457, 639, H.BARRA_Y1 - 1)
MARCA_CHAVE = tuple(H.de6(v) for v in (63, 30, 26))
# Three key poses whose orientations all differ: left and turned; middle, high and
# tilted; right and low, turned back.
POSES = [
    ["a"] * 8 + ["Right"] * 3,
    ["d"] * 8 + ["w"] * 6 + ["Up"] * 2,
    ["d"] * 8 + ["x"] * 8 + ["Left"] * 2,
]


class LinhaDeComando(H.TesteComTela):
    """The usage and a bad argument: their output and status, with no display at all,
    so that neither can have opened a window."""

    def roda_sem_tela(self, args):
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        p = H.Programa(H.EXE, env, self.pasta, args)
        try:
            rc = p.espera_fim()
            return rc, p.saida().decode(), p.erros()
        finally:
            p.fecha()

    def test_ajuda_e_opcao_errada(self):
        for args in (["--help"], ["--ajuda"], ["--estudo", "--help"]):
            rc, saida, erros = self.roda_sem_tela(args)
            self.assertEqual(rc, 0, "%s: status %s, stderr %r" % (args, rc, erros))
            self.assertTrue(saida.startswith("uso: quat [--estudo]"), "%s: %r" % (args, saida))
            self.assertIn("--estudo", saida)
            self.assertEqual(erros, "", args)
        for args, nome in ((["--xyz"], "'--xyz'"), (["--estudo", "estudo"], "'estudo'")):
            rc, saida, erros = self.roda_sem_tela(args)
            self.assertEqual(rc, 2, "%s: status %s" % (args, rc))
            self.assertEqual(saida, "", args)
            primeira, _, resto = erros.partition("\n")
            self.assertIn(nome, primeira, args)
            self.assertIn("uso: quat [--estudo]", resto, args)


class ModoEstudo(H.TesteComTela):
    """One display whose screen file is read directly: a playback frame lasts 30 ms."""

    @classmethod
    def setUpClass(cls):
        cls.xvfb = H.Xvfb(atraso_repeticao=cls.atraso_repeticao, memoria=True)
        cls.addClassCleanup(cls.xvfb.para)
        cls.xvfb.inicia()

    def inicia_estudo(self):
        return self.inicia(args=["--estudo"])

    def iguais_fora_do_painel(self, a, b):
        return sum(a.diferentes(b, r) for r in FORA_DO_PAINEL)

    def poe_chaves(self, editor):
        """The three key poses; the third Enter starts the playback."""
        anterior = editor
        for i, teclas in enumerate(POSES):
            self.tecla(*teclas)
            self.espera(lambda t: t.diferentes(anterior, ACIMA_DO_PAINEL) > 0,
                        "the letter moved for key pose %d" % (i + 1))
            anterior = self.espera_estavel("the letter at key pose %d" % (i + 1))
            if i < 2:
                self.tecla("Return")
                # The readout lists the new key pose; the work area stays as it was.
                depois = self.espera(lambda t: t.diferentes(anterior, PAINEL) > 0,
                                     "the readout listing key pose %d" % (i + 1))
                self.confere(depois.diferentes(anterior, ACIMA_DO_PAINEL) == 0,
                             "a capture changed the work area", depois)
                anterior = self.espera_estavel("the editor after capture %d" % (i + 1))
        return anterior

    def test_como_o_modo_normal_fora_do_painel(self):
        # The title is the default mode's, pixel for pixel, and so is the editor but for
        # the readout's panel and the triad of the axes in the corner: study mode's colours
        # take no entry the default pictures use.
        self.inicia()
        titulo = self.espera_titulo()
        self.tecla("space")
        editor = self.espera(self.editor_em_repouso, "the default editor")
        editor = self.espera_estavel("the default editor")
        self.tecla("Escape")
        self.termina_com(0)

        self.inicia_estudo()
        titulo_estudo = self.espera_titulo()
        self.confere(titulo_estudo.rgb == titulo.rgb, "study mode's title differs", titulo_estudo)
        self.tecla("space")
        e = self.espera(lambda t: self.iguais_fora_do_painel(t, editor) == 0
                        and t.diferentes(editor, PAINEL) > 1000,
                        "study mode's editor: the default editor and the readout")
        # The readout changes with a key that moves the letter, and back with its undo.
        e = self.espera_estavel("study mode's editor")
        self.tecla("d")
        self.espera(lambda t: t.diferentes(e, PAINEL) > 0 and t.diferentes(e, ACIMA_DO_PAINEL) > 0,
                    "the letter and the readout after D")
        self.tecla("a")
        self.espera(lambda t: t.rgb == e.rgb, "the editor as it was after A")
        self.tecla("Escape")
        self.termina_com(0)

    def test_pausa_passos_velocidade_e_fim(self):
        editor, parada = self.pausa_a_um_quarto(5)
        w = H.largura_barra(parada)
        self.confere(5 <= w < 201, "paused with a bar %d wide" % w, parada)
        time.sleep(0.5)
        self.confere(self.foto().rgb == parada.rgb, "the paused screen changed")

        # Right: the next frame, its bar one frame longer; Left: the very same pixels.
        self.tecla("Right")
        adiante = self.espera(lambda t: H.largura_barra(t) == w + 2, "the bar one frame longer")
        adiante = self.espera_estavel("the frame after Right")
        self.confere(H.largura_barra(adiante) == w + 2, "Right moved more than one frame", adiante)
        self.confere(adiante.diferentes(parada, ACIMA_DO_PAINEL) > 0, "the letter did not move", adiante)
        self.tecla("Left")
        self.espera(lambda t: t.rgb == parada.rgb, "the paused frame again after Left, pixel for pixel")
        # Two steps forward, two back: the same again.
        self.tecla("Right", "Right")
        self.espera(lambda t: H.largura_barra(t) == w + 4, "two frames on")
        self.tecla("Left", "Left")
        self.espera(lambda t: t.rgb == parada.rgb, "the paused frame after two steps back")

        # Back to one time and resumed: the playback runs to its last frame and stops.
        self.tecla("plus", "plus", "space")
        fim = self.espera(lambda t: H.largura_barra(t) == 201, "the bar full after resuming")
        fim = self.espera_estavel("the last frame")
        self.confere(H.largura_barra(fim) == 201, "the bar changed after the end", fim)

        # At the menu: R replays from the start.
        self.tecla("r")
        self.espera(lambda t: 0 < H.largura_barra(t) < 201, "the replay's bar starting over")
        self.espera(lambda t: H.largura_barra(t) == 201, "the replay's bar full")
        self.novo_editor(editor)

    def colunas_cheias(self, tela, cor):
        """The columns of the plot's box that hold the colour in more than 100 rows."""
        x1, _, x2, _ = CAIXA_GRAFICO
        n = x2 - x1 + 1
        contagem = [0] * n
        for _, m in tela.mascaras(cor, CAIXA_GRAFICO):
            if m:
                for i, b in enumerate(m.to_bytes(n, "big")):
                    contagem[i] += b
        return [x1 + i for i, c in enumerate(contagem) if c > 100]

    def test_rastro_metodo_comum_grafico_e_ajuda(self):
        # Paused a third of the way: the letters apart.
        editor, parada = self.pausa_a_um_quarto(61)
        self.confere(parada.conta(MARCA_CHAVE, SOBRE_A_BARRA) > 0, "no tick over the bar", parada)

        # G while paused: the plot over the work area with all five curves and a cursor
        # at the paused frame, 5 pixels a frame from the speed axis; the readout and the
        # bar as they were.
        quadro = (H.largura_barra(parada) - 1) // 2
        self.tecla("g")
        self.espera(lambda t: t.diferentes(parada, ACIMA_DO_PAINEL) > 3000, "the speed plot after G in pause")
        em_pausa = self.espera_estavel("the speed plot in pause")
        for nome, cor in CURVAS:
            self.confere(em_pausa.conta(cor, CAIXA_GRAFICO) > 50, "the plot lacks %s's curve" % nome, em_pausa)
        self.confere(em_pausa.diferentes_fora(parada, ACIMA_DO_PAINEL) == 0,
                     "the plot in pause drew outside the work area", em_pausa)
        colunas = self.colunas_cheias(em_pausa, AZUL_TELA)
        self.confere(len(colunas) == 2 and colunas[1] == colunas[0] + 5 * quadro,
                     "the axis and a cursor at frame %d expected, solid columns at %s" % (quadro, colunas),
                     em_pausa)
        # Any key takes it down and does nothing more: x, and Space and H, which would
        # otherwise resume the playback or open the help, give the paused frame back,
        # pixel for pixel, and the playback stays paused.
        for tecla in ("x", "space", "h"):
            self.tecla(tecla)
            self.espera(lambda t: t.rgb == parada.rgb, "the paused frame again after %s closed the plot" % tecla)
            self.tecla("g")
            self.espera(lambda t: t.rgb == em_pausa.rgb, "the plot in pause again")
        self.tecla("Escape")
        self.espera(lambda t: t.rgb == parada.rgb, "the paused frame again after Escape closed the plot")
        time.sleep(0.5)
        self.confere(self.foto().rgb == parada.rgb, "a key that closed the plot moved the playback on")
        # The trail is on from the start, the common method off.
        self.confere(parada.conta(H.LARANJA_RASTRO, ACIMA_DO_PAINEL) > 50, "no trail", parada)
        self.confere(parada.conta(AZUL_COMUM, ACIMA_DO_PAINEL) == 0, "the common method shown", parada)
        self.tecla("c")
        self.espera(lambda t: t.conta(AZUL_COMUM, ACIMA_DO_PAINEL) > 50, "the common method's letter after C")
        self.tecla("t")
        sem = self.espera(lambda t: t.conta(H.LARANJA_RASTRO, ACIMA_DO_PAINEL) == 0, "the trail gone after T")
        self.confere(sem.conta(AZUL_COMUM, ACIMA_DO_PAINEL) > 50, "T took the common method away", sem)
        # C steps on through nlerp, squad and Euler angles, each a blue letter of its own,
        # and then to none.
        anterior = sem
        for metodo in ("nlerp", "squad", "euler"):
            self.tecla("c")
            anterior = self.espera(lambda t: t.diferentes(anterior, PAINEL) > 0
                                   and t.conta(AZUL_COMUM, ACIMA_DO_PAINEL) > 50,
                                   "the %s letter after one more C" % metodo)
            anterior = self.espera_estavel("the %s letter" % metodo)
        self.tecla("t", "c")
        self.espera(lambda t: t.rgb == parada.rgb, "the paused frame again after T and C")

        self.tecla("plus", "plus", "space")
        self.espera(lambda t: H.largura_barra(t) == 201, "the playback's bar full")
        fim = self.espera_estavel("the menu after the playback")
        self.tecla("t")
        sem = self.espera(lambda t: t.conta(H.LARANJA_RASTRO, ACIMA_DO_PAINEL) == 0, "the trail gone at the menu")
        # The key poses stay whole under the trail (frame 0's imprint lies on the first).
        self.confere(fim.conta(H.VERMELHO, ACIMA_DO_PAINEL) == sem.conta(H.VERMELHO, ACIMA_DO_PAINEL),
                     "the trail covered part of the key poses", fim)
        self.tecla("t")
        self.espera(lambda t: t.rgb == fim.rgb, "the trail back at the menu")

        # G: the plot over the work area, the readout as it was; any key hides it.
        self.tecla("g")
        grafico = self.espera(lambda t: t.diferentes(fim, ACIMA_DO_PAINEL) > 3000, "the speed plot after G")
        grafico = self.espera_estavel("the speed plot")
        for nome, cor in CURVAS:
            self.confere(grafico.conta(cor, CAIXA_GRAFICO) > 50, "the plot lacks %s's curve" % nome, grafico)
        self.confere(len(self.colunas_cheias(grafico, AZUL_TELA)) == 1, "a cursor at the menu", grafico)
        self.confere(grafico.conta(H.LARANJA_RASTRO, ACIMA_DO_PAINEL) == 0, "the trail shows through the plot", grafico)
        self.confere(grafico.diferentes_fora(fim, ACIMA_DO_PAINEL) == 0, "the plot drew outside the work area", grafico)
        self.tecla("x")
        self.espera(lambda t: t.rgb == fim.rgb, "the last frame again after a key")
        # Escape closes the plot too, and does not also leave the menu.
        self.tecla("g")
        self.espera(lambda t: t.rgb == grafico.rgb, "the plot again")
        self.tecla("Escape")
        self.espera(lambda t: t.rgb == fim.rgb, "the last frame after Escape")
        time.sleep(0.3)
        self.confere(self.foto().rgb == fim.rgb, "Escape that closed the plot left the menu")

        # H after the playback: study mode's help page, unlike pages 1 and 2 (F1, then F4
        # back to it); F3 held gives the frame back.
        self.tecla("h")
        pagina4 = self.espera(lambda t: t.diferentes(fim, H.AJUDA) > H.area(H.AJUDA) // 4, "study mode's page")
        pagina4 = self.espera_estavel("study mode's page")
        self.tecla("F1")
        pagina1 = self.espera(lambda t: t.diferentes(pagina4, H.AJUDA) > 1000, "help page 1 after F1")
        self.tecla("F4")
        self.espera(lambda t: t.diferentes(pagina4, H.AJUDA) == 0, "study mode's page again after F4")
        self.tecla("F2")
        pagina2 = self.espera(lambda t: t.diferentes(pagina4, H.AJUDA) > 1000, "page 2 after F2")
        self.confere(pagina2.diferentes(pagina1, H.AJUDA) > 1000, "F2 showed page 1", pagina2)
        self.segura_ate("F3", lambda t: t.rgb == fim.rgb, "the last frame after F3 held")
        self.novo_editor(editor)

    def test_vista_dos_quaternios(self):
        # V over a paused frame: the view above the readout, the readout and the bar as
        # they were; an arrow turns it; Space closes it without resuming, and the paused
        # frame is back pixel for pixel. At the menu the same, Escape closing it without
        # leaving the menu.
        editor, parada = self.pausa_a_um_quarto(61)
        vista = self.abre_vista(parada)
        self.tecla("Right")
        girada = self.espera(lambda t: t.diferentes(vista, ACIMA_DO_PAINEL) > 100, "the view turned by Right")
        self.confere(girada.diferentes_fora(parada, ACIMA_DO_PAINEL) == 0, "turning the view drew outside it", girada)
        self.tecla("space")
        self.espera(lambda t: t.rgb == parada.rgb, "the paused frame again after Space closed the view")
        time.sleep(0.5)
        self.confere(self.foto().rgb == parada.rgb, "Space that closed the view resumed the playback")

        self.tecla("plus", "plus", "space")
        self.espera(lambda t: H.largura_barra(t) == 201, "the playback's bar full")
        fim = self.espera_estavel("the menu after the playback")
        vista = self.abre_vista(fim)
        self.tecla("Left")
        self.espera(lambda t: t.diferentes(vista, ACIMA_DO_PAINEL) > 100, "the view turned by Left")
        self.tecla("Escape")
        self.espera(lambda t: t.rgb == fim.rgb, "the last frame after Escape closed the view")
        time.sleep(0.3)
        self.confere(self.foto().rgb == fim.rgb, "Escape that closed the view left the menu")
        self.novo_editor(editor)

    def abre_vista(self, antes):
        """V: the quaternion view over the work area above the readout, with the program's
        green path and the keys' red, and nothing else changed; returns it."""
        self.tecla("v")
        vista = self.espera(lambda t: t.diferentes(antes, ACIMA_DO_PAINEL) > 3000, "the quaternion view after V")
        vista = self.espera_estavel("the quaternion view")
        self.confere(vista.conta(H.VERDE, ACIMA_DO_PAINEL) > 30 and vista.conta(H.VERMELHO, ACIMA_DO_PAINEL) > 30,
                     "the view lacks the path or the keys", vista)
        self.confere(vista.conta(H.LARANJA_RASTRO, ACIMA_DO_PAINEL) == 0, "the trail shows through the view", vista)
        self.confere(vista.diferentes_fora(antes, ACIMA_DO_PAINEL) == 0, "the view drew outside the work area", vista)
        return vista

    def test_ajuda_e_recomeco_sem_pausa(self):
        # H and R act during a playback that is not paused: the help opens over it while
        # the playback waits, F3 held gives it back running, and R starts it again.
        self.inicia_estudo()
        editor = self.ate_o_editor_estudo()
        self.poe_chaves(editor)
        self.tecla("Return", "minus", "minus")
        self.espera(lambda t: H.largura_barra(t) >= 21, "the playback's bar 21 wide")
        antes = self.foto()
        self.tecla("h")
        self.espera(lambda t: t.diferentes(antes, H.AJUDA) > H.area(H.AJUDA) // 4,
                    "help page 1 over the playback after H")
        aberta = self.espera_estavel("the help during the playback", quieta=0.6)
        w = H.largura_barra(aberta)
        self.segura_ate("F3", lambda t: H.largura_barra(t) > w and t.diferentes(aberta, H.AJUDA) > 1000,
                        "the playback running on after F3 held")
        self.espera(lambda t: H.largura_barra(t) >= w + 10, "the bar growing after the help")
        self.tecla("r")
        self.espera(lambda t: 0 < H.largura_barra(t) < w, "the bar starting over after R")
        self.tecla("plus", "plus")
        self.espera(lambda t: H.largura_barra(t) == 201, "the playback's bar full")
        self.novo_editor(editor)

    def pausa_a_um_quarto(self, barra):
        """Study mode from its start: the key poses, the playback slowed to a quarter and
        paused once its bar is barra pixels wide or more; returns the editor's screen and
        the paused one."""
        self.inicia_estudo()
        editor = self.ate_o_editor_estudo()
        self.poe_chaves(editor)
        # The third Enter starts the playback; the two minus keys that follow it slow it
        # to a quarter, 120 ms a frame.
        self.tecla("Return", "minus", "minus")
        self.espera(lambda t: H.largura_barra(t) >= barra, "the playback's bar %d wide" % barra)
        self.tecla("space")
        return editor, self.espera_estavel("the paused playback", quieta=0.6)

    def novo_editor(self, editor):
        """Escape held at the menu: the editor afresh, the trail gone; it answers D and A;
        Escape ends the program."""
        inicio = self.segura_ate("Escape", lambda t: t.rgb == editor.rgb,
                                 "a fresh editor after Escape held", minimo=0.3)
        self.tecla("d")
        self.espera(lambda t: t.diferentes(inicio, ACIMA_DO_PAINEL) > 0, "the letter moved by D")
        self.tecla("a")
        self.espera(lambda t: t.rgb == inicio.rgb, "the letter back after A")
        # D, read with Escape up, ended the hold: this Escape ends the program.
        self.tecla("Escape")
        self.termina_com(0)

    def ate_o_editor_estudo(self):
        self.espera_titulo()
        self.tecla("space")
        self.espera(lambda t: H.perto(t.caixa(H.VERMELHO, H.AREA), H.LETRA_REPOUSO, 2),
                    "study mode's editor with the letter at rest")
        return self.espera_estavel("study mode's editor")


if __name__ == "__main__":
    H.principal()
