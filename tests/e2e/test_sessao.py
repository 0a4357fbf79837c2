"""Whole sessions as a user runs them: posing the letter, three captures, the playback
with its progress bar in each of the three cases, the replay, the help pages, a new
start of the editor, and key poses that give the motion nothing finite to follow."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

# Regions the imprints of the sessions below fall into: left, middle and right parts of
# the work area. The poses keep each letter inside its part: the letter at rest spans
# columns 293..345, each step moves it 10.5 pixels, and a turn widens it by at most a
# third.
ESQUERDA = (7, 44, 255, 454)
MEIO = (256, 44, 383, 454)
DIREITA = (384, 44, 634, 454)
# Below the work area from the bar's first column: only the bar may be green there.
REGIAO_BARRA = (H.BARRA_X, 455, 639, 479)
# One model unit at the depth of the origin, in pixels (a step is 0.6 unit).
PIXELS_POR_PASSO = 0.6 * 17.5


def centro_x(caixa):
    return (caixa[0] + caixa[2]) / 2


class BaseSessao(H.TesteComTela):
    """What the sessions do and check: posing, captures, playbacks, the menu."""

    # -- the editor

    def move(self, teclas, regiao, descricao, centro=None, folga=4):
        """Types the keys and waits until the letter (the colour-4 pixels of regiao)
        stands still, its centre column at `centro` when given; returns its box."""
        self.tecla(*teclas)

        def pronto(t):
            c = t.caixa(H.VERMELHO, regiao)
            return c is not None and (centro is None or abs(centro_x(c) - centro) <= folga)
        self.espera(pronto, descricao)
        tela = self.espera_estavel(descricao)
        caixa = tela.caixa(H.VERMELHO, regiao)
        self.confere(pronto(tela), "%s: the letter is at %s" % (descricao, caixa), tela)
        return caixa

    def captura(self, regiao):
        """Enter, then the imprint: (its box, its number of pixels)."""
        antes = self.foto()
        self.tecla("Return")
        # The imprint lies exactly under the letter: nothing changes on the screen.
        depois = self.espera_estavel("the screen after a capture")
        self.confere(depois.rgb == antes.rgb, "the screen changed on a capture", depois)
        return depois.caixa(H.VERMELHO, regiao), depois.conta(H.VERMELHO, regiao)

    # -- the playback

    def assiste(self, fim, descricao):
        """Polls the playback until fim(screen, widest bar seen) holds; checks every bar
        seen and returns (bar widths in order, seconds, the last screen)."""
        larguras, inicio = [], time.monotonic()
        # Frames showing the moving letter: the path may leave the work area for a while.
        com_letra = 0
        limite = inicio + H.ESPERA
        maior = 0
        while True:
            tela = self.barra_inteira()
            w = H.largura_barra(tela)
            if w:
                larguras.append(w)
                if tela.conta(H.VERDE, H.AREA) > 0:
                    com_letra += 1
                maior = max(maior, w)
            if fim(tela, maior):
                self.confere(com_letra >= 3, "%s: the moving letter was seen in %d frames"
                             % (descricao, com_letra), tela)
                return larguras, time.monotonic() - inicio, tela
            if not self.prog.vivo():
                self.falha("the program ended during a playback")
            if time.monotonic() > limite:
                self.falha("%s: not seen within %.0f s (bars seen: %s)"
                           % (descricao, H.ESPERA, larguras[-10:]))

    def barra_inteira(self):
        """A screenshot whose bar, if any, is whole: one rectangle 2i+1 columns wide.
        A screenshot can catch the bar's rows half-way between two frames: the server
        writes its screen file while it is read, and on a loaded machine it can stop in
        the middle of a copy for longer than two reads take. Such a picture is read again
        for up to 100 ms, three frames: a bar drawn wrong stays wrong for that long."""
        limite = time.monotonic() + 0.1
        while True:
            tela = self.foto()
            w = H.largura_barra(tela)
            if not w:
                return tela
            esperada = (H.BARRA_X, H.BARRA_Y1, H.BARRA_X + w - 1, H.BARRA_Y2)
            caixa = tela.caixa(H.VERDE, REGIAO_BARRA)
            if caixa == esperada and w % 2 == 1:
                return tela
            if time.monotonic() > limite:
                self.falha("the bar is %s, expected %s (2i+1 wide)" % (caixa, esperada))
            time.sleep(0.005)

    def confere_barras(self, larguras, segundos, descricao):
        # A bar that grows, never shrinks, seen many times over about 3 s (101 frames
        # of 30 ms): a playback that is neither instant nor stuck.
        self.assertEqual(larguras, sorted(larguras), "%s: the bar shrank" % descricao)
        self.assertGreaterEqual(len(set(larguras)), 10, "%s: bars seen %s" % (descricao, larguras))
        self.assertLessEqual(larguras[0], 61, "%s: the bar did not start short" % descricao)
        self.assertGreaterEqual(segundos, 2.0, "%s: a playback of %.2f s" % (descricao, segundos))

    def toca_caso_3(self, descricao):
        """A playback that ends with the full bar, columns 392..592."""
        larguras, s, _ = self.assiste(lambda t, m: m == 201, descricao)
        self.confere_barras(larguras, s, descricao)
        fim = self.espera_estavel("the last frame of " + descricao)
        self.confere(fim.caixa(H.VERDE, REGIAO_BARRA) == (392, 462, 592, 473),
                     "%s: the bar at the end is %s" % (descricao, fim.caixa(H.VERDE, REGIAO_BARRA)),
                     fim)
        return fim

    def toca_com_final(self, terceira, descricao):
        """A playback of case 1 or 2: the bar grows, then the final frame wipes it and
        shows the letter where the third key pose was imprinted."""
        larguras, s, _ = self.assiste(lambda t, m: m >= 181 and H.largura_barra(t) == 0,
                                      descricao)
        self.confere_barras(larguras, s, descricao)
        fim = self.espera_estavel("the final frame of " + descricao)
        self.confere(fim.caixa(H.VERDE, REGIAO_BARRA) is None, "%s: the bar stayed" % descricao, fim)
        caixa = fim.caixa(H.VERDE, H.AREA)
        self.confere(H.perto(caixa, terceira, 2),
                     "%s: the last frame's letter is at %s, the third key pose at %s"
                     % (descricao, caixa, terceira), fim)
        return fim

    def confere_so_fundo(self, tela, inicio, imprints):
        """The screen is the background with the imprints: no moving letter, no bar,
        every imprint whole, the rest of the work area blank."""
        self.confere(tela.conta(H.VERDE, H.AREA) == 0 and tela.caixa(H.VERDE, REGIAO_BARRA) is None,
                     "green left on the screen", tela)
        self.confere(tela.diferentes_fora(inicio, H.AREA) == 0,
                     "outside the work area the screen is not the background", tela)
        for regiao, (caixa, n) in imprints.items():
            self.confere(tela.caixa(H.VERMELHO, regiao) == caixa
                         and tela.conta(H.VERMELHO, regiao) == n,
                         "the imprint in %s is not whole" % (regiao,), tela)
        vermelhos = tela.conta(H.VERMELHO, H.AREA)
        self.confere(tela.conta(H.BRANCO, H.AREA) + vermelhos == H.area(H.AREA),
                     "something else than imprints in the work area", tela)



class Sessao(BaseSessao):

    def test_caso_geral_repeticao_ajuda_e_recomeco(self):
        # Three key poses with three different orientations: the playback ends with the
        # full bar; R replays the same frames; H pages through the help; F3 gives back
        # the background with the imprints; Escape held starts a clean editor.
        self.inicia()
        inicio = self.ate_o_editor()
        centro = centro_x(H.LETRA_REPOUSO)

        # Left, then a turn about the letter's own vertical axis: it stays in place.
        esquerda = centro - 12 * PIXELS_POR_PASSO
        self.move(["a"] * 12, H.AREA, "twelve steps left", esquerda)
        antes = self.ultima
        caixa = self.move(["Right"] * 3, ESQUERDA, "a turn of 45 degrees")
        self.confere(self.ultima.rgb != antes.rgb, "the turn changed nothing")
        self.assertLessEqual(abs(centro_x(caixa) - esquerda), 8,
                             "the letter left its place while turning: %s" % (caixa,))
        primeira = self.captura(ESQUERDA)

        self.move(["d"] * 24 + ["Up"] * 2 + ["w"] * 2, DIREITA, "right, tilted, up",
                  centro + 12 * PIXELS_POR_PASSO, folga=8)
        self.confere(self.ultima.conta(H.VERMELHO, ESQUERDA) == primeira[1],
                     "the first imprint did not stay")
        segunda = self.captura(DIREITA)

        caixa = self.move(["a"] * 12 + ["x"] * 6 + ["s"] * 3 + ["Left"] * 2, MEIO,
                          "back to the middle, lower, farther", centro, folga=8)
        # The third Enter starts the playback at once: the imprint is the letter now.
        terceira = (caixa, self.ultima.conta(H.VERMELHO, MEIO))
        self.tecla("Return")
        marcas = {ESQUERDA: primeira, DIREITA: segunda, MEIO: terceira}

        fim = self.toca_caso_3("the first playback")
        for regiao in (ESQUERDA, DIREITA):
            self.confere(fim.conta(H.VERMELHO, regiao) > 0, "an imprint vanished", fim)

        self.tecla("r")
        self.espera(lambda t: 0 < H.largura_barra(t) < 201, "the replay's bar starting over")
        repetida = self.toca_caso_3("the replay")
        self.confere(repetida.rgb == fim.rgb, "the replay ended on another frame", repetida)

        self.tecla("h")
        pagina1 = self.espera(lambda t: t.diferentes(fim, H.AJUDA) > H.area(H.AJUDA) // 4,
                              "help page 1 after H at the menu")
        pagina1 = self.espera_estavel("help page 1")
        self.confere(pagina1.diferentes_fora(fim, H.AJUDA) == 0,
                     "the help viewer drew outside its page", pagina1)
        self.tecla("F2")
        pagina2 = self.espera(lambda t: t.diferentes(pagina1, H.AJUDA) > 1000,
                              "help page 2 after F2")
        pagina2 = self.espera_estavel("help page 2")
        self.tecla("F1")
        self.espera(lambda t: t.rgb == pagina1.rgb, "help page 1 again after F1")
        self.tecla("F2")
        self.espera(lambda t: t.rgb == pagina2.rgb, "help page 2 again after F2")
        # F4 too: its page is study mode's alone.
        self.tecla("Escape", "Return", "h", "F4")
        self.espera_estavel("page 2 after keys the viewer ignores")
        self.confere(self.ultima.rgb == pagina2.rgb, "Escape, Enter, H or F4 changed the help page")

        fundo = self.segura_ate("F3", lambda t: t.diferentes(pagina2, H.AJUDA) > 0,
                                "the help page gone after F3 held")
        fundo = self.espera_estavel("the menu after the help")
        self.confere_so_fundo(fundo, inicio, marcas)

        # After the help, R replays from the first frame.
        self.tecla("r")
        self.toca_caso_3("the replay after the help")

        # A second H opens on page 1 again.
        self.tecla("h")
        self.espera(lambda t: t.recorte(H.AJUDA) == pagina1.recorte(H.AJUDA),
                    "help page 1 on the second H")
        self.segura_ate("F3", lambda t: t.recorte(H.AJUDA) != pagina1.recorte(H.AJUDA),
                        "the help page gone after F3 held")

        self.recomeca(inicio)
        self.tecla("Escape")
        self.termina_com(0)

    def test_casos_com_quadro_final(self):
        # Case 1 (the first two orientations equal) and case 2 (the last two equal): the
        # bar grows, then the final frame wipes it and shows the letter at the third key
        # pose; between the two, Escape held starts the editor afresh.
        self.inicia()
        inicio = self.ate_o_editor()
        centro = centro_x(H.LETRA_REPOUSO)

        # Case 1: moves only before the second capture, a turn before the third.
        self.move(["a"] * 10, H.AREA, "ten steps left", centro - 10 * PIXELS_POR_PASSO)
        self.captura(ESQUERDA)
        self.move(["d"] * 10 + ["w"] * 4, MEIO, "middle and up", centro)
        self.captura(MEIO)
        terceira = self.move(["d"] * 10 + ["x"] * 4 + ["Right"] * 4, DIREITA,
                             "right, down, turned", centro + 10 * PIXELS_POR_PASSO, folga=8)
        self.tecla("Return")
        self.toca_com_final(terceira, "the playback of case 1")
        self.recomeca(inicio)

        # Case 2: a turn before each of the first two captures, moves only before the third.
        self.move(["Right"] * 3, H.AREA, "a turn")
        self.captura(H.AREA)
        self.move(["d"] * 10 + ["Down"] * 2, DIREITA, "right and tilted",
                  centro + 10 * PIXELS_POR_PASSO, folga=8)
        self.captura(DIREITA)
        terceira = self.move(["a"] * 20 + ["w"] * 5, ESQUERDA, "left and up",
                             centro - 10 * PIXELS_POR_PASSO, folga=8)
        self.tecla("Return")
        self.toca_com_final(terceira, "the playback of case 2")
        self.recomeca(inicio)
        self.tecla("Escape")
        self.termina_com(0)

    def test_caso_geral_termina_na_terceira_pose(self):
        # Case 3 has no final frame: its last loop frame, under the full bar, shows the
        # letter where the third key pose was imprinted, in the third key orientation
        # (the first is turned about the vertical, the third tilted the other way).
        self.inicia()
        self.ate_o_editor()
        centro = centro_x(H.LETRA_REPOUSO)
        self.move(["a"] * 10 + ["Right"] * 3, ESQUERDA, "ten steps left, turned",
                  centro - 10 * PIXELS_POR_PASSO, folga=8)
        self.captura(ESQUERDA)
        self.move(["d"] * 10 + ["w"] * 4 + ["Up"] * 2, MEIO, "middle and up, tilted", centro,
                  folga=8)
        self.captura(MEIO)
        terceira = self.move(["d"] * 14 + ["x"] * 4 + ["Left"] * 3 + ["Down"] * 5, DIREITA,
                             "right, down, turned back and tilted",
                             centro + 14 * PIXELS_POR_PASSO, folga=8)
        self.tecla("Return")
        fim = self.toca_caso_3("the playback of case 3")
        caixa = fim.caixa(H.VERDE, H.AREA)
        self.confere(H.perto(caixa, terceira, 2),
                     "the last frame's letter is at %s, the third key pose at %s"
                     % (caixa, terceira), fim)

    def test_enter_no_titulo_captura_a_pose_inicial(self):
        # Enter that ends the title captures the letter at rest; two more key poses in
        # a line to the right give a straight path ending at the third.
        self.inicia()
        self.espera_titulo()
        self.tecla("Return")
        inicio = self.espera(self.editor_em_repouso, "the editor after Enter at the title")
        x1, y1, x2, y2 = H.LETRA_REPOUSO
        onde_estava = (x1 - 2, y1 - 2, x2 + 2, y2 + 2)
        centro = centro_x(H.LETRA_REPOUSO)
        self.move(["d"] * 8, (x2 + 4, 44, 634, 454), "eight steps right",
                  centro + 8 * PIXELS_POR_PASSO)
        self.confere(self.ultima.recorte(onde_estava) == inicio.recorte(onde_estava),
                     "no imprint of the start pose where the letter was")
        self.captura(DIREITA)
        terceira = self.move(["d"] * 8, (440, 44, 634, 454), "eight more steps right",
                             centro + 16 * PIXELS_POR_PASSO)
        self.tecla("Return")
        self.toca_com_final(terceira, "the playback along a line")
        self.recomeca()
        self.tecla("Escape")
        self.termina_com(0)

    def test_poses_sem_caminho_terminam(self):
        # Key poses that leave the motion without finite values or without progress (all
        # three equal; three almost but not exactly in one slanting line, from the 0.6
        # steps' rounding) still end their playback and reach the menu.
        self.inicia()
        inicio = self.ate_o_editor()
        self.tecla("h")
        pagina1 = self.espera(lambda t: t.diferentes(inicio, H.AJUDA) > H.area(H.AJUDA) // 4,
                              "help page 1")
        pagina1 = self.espera_estavel("help page 1")
        self.segura_ate("F3", lambda t: t.rgb == inicio.rgb, "the editor after the help")

        def ate_o_menu(descricao):
            # H is read only at the menu: the help page shows once the playback is over.
            self.tecla("h")
            self.espera(lambda t: t.recorte(H.AJUDA) == pagina1.recorte(H.AJUDA),
                        "the menu (help page 1 after H) after " + descricao)
            self.segura_ate("F3", lambda t: t.recorte(H.AJUDA) != pagina1.recorte(H.AJUDA),
                            "the help page gone")

        # (0,0,0), (0,0.6,1.2), (0,1.8,3.6): D W W twice; the sums of 0.6 round so that
        # the cross product of the chords is about 5e-7, not 0.
        self.tecla("Return", "d", "w", "w", "Return", "d", "w", "w", "Return")
        ate_o_menu("three poses almost in one line")
        self.recomeca(inicio)

        self.tecla("Return", "Return", "Return")
        ate_o_menu("three equal poses")
        self.recomeca(inicio)
        self.tecla("Escape")
        self.termina_com(0)


class RepeticaoDoTeclado(BaseSessao):
    """On a display with the server's usual auto-repeat delay."""

    atraso_repeticao = None

    def test_escape_segurado_alem_da_repeticao(self):
        # Escape held at the menu for two seconds, long past the auto-repeat delay: the
        # editor starts afresh and its repeats do not also end the program.
        self.inicia()
        inicio = self.ate_o_editor()
        centro = centro_x(H.LETRA_REPOUSO)
        self.captura(H.AREA)
        a_direita = (H.LETRA_REPOUSO[2] + 4, 44, 634, 454)
        self.move(["d"] * 8, a_direita, "eight steps right", centro + 8 * PIXELS_POR_PASSO)
        self.captura(a_direita)
        terceira = self.move(["w"] * 10, (350, 44, 634, 190), "ten steps up",
                             centro + 8 * PIXELS_POR_PASSO)
        self.tecla("Return")
        self.toca_com_final(terceira, "the playback")
        self.recomeca(inicio, minimo=2.0)
        self.tecla("Escape")
        self.termina_com(0)


if __name__ == "__main__":
    H.principal()
