"""Robustness of the running program: thousands of random keys typed in a short time,
and a letter moved up to the eye and past it; the program must neither crash nor hang,
and must come back to a clean editor and end with status 0."""

import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

# The program's own keys and some it has no use for. Escape is left out: a tap of it
# ends the program whenever it reaches the editor, and which loop reads each key of a
# storm cannot be known from outside. F3 matters only while held; its taps are
# harmless anywhere, and the storm holds it briefly between bursts.
TECLAS = (["Right", "Left", "Up", "Down"] * 3 + ["a", "d", "w", "x", "s", "c"] * 2
          + ["Return"] * 3 + ["h", "r", "F1", "F2", "F3"]
          + ["space", "q", "z", "1", "Tab", "BackSpace", "F5", "Home"])
N_TECLAS = 3000
POR_RAJADA = 100

# The program reads one key per pass, 100 passes a second or fewer with a sanitized
# build; a keyboard buffer of 64 keys is worked off within this time.
QUIETA = 1.5


class Tempestade(H.TesteComTela):

    def paginas_de_ajuda(self, inicio):
        """Both help pages as they look, seen from the editor (H, F2, F3 held)."""
        self.tecla("h")
        self.espera(lambda t: t.diferentes(inicio, H.AJUDA) > H.area(H.AJUDA) // 4, "help page 1")
        p1 = self.espera_estavel("help page 1").recorte(H.AJUDA)
        self.tecla("F2")
        self.espera(lambda t: t.recorte(H.AJUDA) != p1, "help page 2")
        p2 = self.espera_estavel("help page 2").recorte(H.AJUDA)
        self.segura_ate("F3", lambda t: t.rgb == inicio.rgb, "the editor after the help")
        return p1, p2

    def mudou_em(self, antes, limite):
        """True when the screen differs from `antes` within `limite` seconds."""
        fim = time.monotonic() + limite
        while time.monotonic() < fim:
            if self.foto().rgb != antes.rgb:
                return True
            time.sleep(0.01)
        return False

    def volta_ao_editor(self, inicio, paginas):
        """From whatever screen the program is on, back to a clean editor: out of the
        help with F3 held; at the menu (R replays there, not in the editor) Escape
        held; in the editor, Enter until the third capture starts a playback."""
        enters = 0
        for _ in range(12):
            tela = self.espera_estavel("the program settling", quieta=QUIETA, limite=90)
            if tela.recorte(H.AJUDA) in paginas:
                self.segura_ate("F3", lambda t: t.recorte(H.AJUDA) not in paginas,
                                "out of the help with F3 held", minimo=0.1)
                continue
            if enters == 0:
                self.tecla("r")
                if not self.mudou_em(tela, 3):
                    enters = 1          # the editor: R did nothing
                    continue
            else:
                self.tecla("Return")
                if not self.mudou_em(tela, 3):
                    enters += 1
                    continue
            # A playback: let it end, then leave the menu with Escape held.
            self.espera_estavel("the end of a playback", quieta=QUIETA, limite=90)
            self.recomeca()
            return self.espera_estavel("the clean editor", quieta=QUIETA)
        self.falha("could not bring the program back to the editor")

    def test_tempestade_de_teclas(self):
        # Thousands of random keys within seconds: the program stays alive and keeps
        # drawing, and afterwards a clean editor looks exactly as at the start.
        semente = int(os.environ.get("QUAT_E2E_SEMENTE", "1234"))
        sorteio = random.Random(semente)
        self.inicia()
        inicio = self.ate_o_editor()
        paginas = self.paginas_de_ajuda(inicio)

        telas = set()
        for rajada in range(N_TECLAS // POR_RAJADA):
            teclas = [sorteio.choice(TECLAS) for _ in range(POR_RAJADA)]
            self.tecla(*teclas, intervalo_ms=3)
            if rajada % 3 == 2:
                self.xvfb.xdotool("keydown", "F3")
                time.sleep(0.05)
                self.xvfb.xdotool("keyup", "F3")
            if not self.prog.vivo():
                self.falha("the program ended (status %s) during burst %d of the storm "
                           "(seed %d); standard error:\n%s"
                           % (self.prog.proc.returncode, rajada, semente,
                              self.prog.erros()[-3000:]))
            telas.add(hash(self.foto().rgb))
        self.assertGreater(len(telas), 5, "the screen hardly changed during the storm")

        limpo = self.volta_ao_editor(inicio, paginas)
        self.confere(limpo.rgb == inicio.rgb,
                     "the editor after the storm (seed %d) differs from the first" % semente,
                     limpo)
        self.tecla("d")
        self.espera(lambda t: t.rgb != inicio.rgb, "the letter moving after the storm")
        self.tecla("a")
        self.espera(lambda t: t.rgb == inicio.rgb, "the letter back at rest")
        self.tecla("Escape")
        self.termina_com(0)

    def test_letra_ate_o_olho_e_alem(self):
        # Vertices reach the eye (x = 30, about fifty steps towards the viewer) and pass
        # it, key by key, with key poses there: drawing and playback neither crash nor
        # hang, and Escape held then gives a clean editor.
        self.inicia()
        inicio = self.ate_o_editor()
        self.tecla(*["c"] * 44)
        for passo in range(45, 58):
            self.tecla("c")
            if passo in (49, 53):
                self.tecla("Return")
            self.espera_estavel("the letter after %d steps towards the eye" % passo, quieta=0.1)
        self.tecla("Right", "Up", "Return")
        # The playback ends, then H at the menu shows help page 1.
        self.tecla("h")
        self.espera(lambda t: t.diferentes(inicio, H.AJUDA) > H.area(H.AJUDA) // 4
                    and H.largura_barra(t) in (0, 201),
                    "the menu (help page after H) after a playback through the eye")
        pagina = self.espera_estavel("help page 1").recorte(H.AJUDA)
        self.segura_ate("F3", lambda t: t.recorte(H.AJUDA) != pagina, "the help page gone")
        self.recomeca(inicio)
        self.tecla("Escape")
        self.termina_com(0)


if __name__ == "__main__":
    H.principal()
