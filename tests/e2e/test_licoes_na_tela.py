"""Lessons that explain themselves, with the real program in study mode: the note panel
of a ready-made set, in both languages, the very picture that the export without
--poses makes of the same set, hidden and shown again by N; P's line of the set's name,
already typed, that Escape leaves with nothing saved and Enter saves, the note with it,
after a character the font cannot draw is refused; PgDn past the file's sets into the
ready-made lesson's; and a pose typed on I's line, a bad one refused with nothing
changed, three good ones captured and played as a pose file of the same poses plays."""

import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

# Study mode's readout, the note panel's box and the four last lines of the readout,
# where a line of text is typed.
PAINEL = (7, 372, 634, 454)
CAIXA_NOTA = (112, 48, 629, 190)
LINHA = (7, 407, 634, 454)
# The row of its text, and the rows of its cursor under it.
Y_TEXTO = 421
TEXTO = (7, Y_TEXTO - 2, 634, Y_TEXTO + 10)
# The navy of the panels.
AZUL_PAINEL = tuple(H.de6(v) for v in (9, 13, 24))


def sem_tela():
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    return env


def diferentes_fora(a, b, rets):
    """Pixels of the screen outside every rectangle of rets that differ by more than the
    X server's rounding of the 6-bit palette."""
    n = 0
    for y in range(a.h):
        fora = [(r[0], r[2]) for r in rets if r[1] <= y <= r[3]]
        for x in range(a.w):
            if any(x1 <= x <= x2 for x1, x2 in fora):
                continue
            p, q = a.pixel(x, y), b.pixel(x, y)
            if any(abs(u - v) > H.TOLERANCIA for u, v in zip(p, q)):
                n += 1
    return n


class Licoes(H.TesteComTela):

    def exporta_ultimo(self, args):
        """The last frame of the export of args as PNG frames, read back as a screen."""
        saida = os.path.join(self.pasta, "q.png")
        r = subprocess.run([H.EXE] + args + ["--exporta", saida], cwd=self.pasta, env=sem_tela(),
                           capture_output=True, text=True, timeout=H.ESPERA * 4)
        self.assertEqual(r.returncode, 0, r.stderr)
        ultimo = r.stdout.split()[-1]
        c = subprocess.run([H.CONVERT, ultimo, "-depth", "8", "ppm:-"], capture_output=True, timeout=60,
                           check=True)
        cabeca = c.stdout.split(b"\n", 3)
        w, h = (int(v) for v in cabeca[1].split())
        return H.Tela(w, h, cabeca[3][:w * h * 3])

    def ate_o_editor_do_estudo(self):
        """The title, a space, study mode's editor with the letter at rest, settled."""
        self.espera_titulo()
        self.tecla("space")
        self.espera(lambda t: H.perto(t.caixa(H.VERMELHO, H.AREA), H.LETRA_REPOUSO, 2), "the editor at rest")
        return self.espera_estavel("the editor")

    def volta_ao_editor(self):
        """Escape held at the menu until the editor, with the letter at rest, then the
        editor seen to answer D and A (harness.recomeca, whose editor at rest is the
        default mode's)."""
        tela = self.segura_ate("Escape", lambda t: H.largura_barra(t) == 0 and H.perto(
            t.caixa(H.VERMELHO, H.AREA), H.LETRA_REPOUSO, 2), "the editor after Escape held", minimo=0.3)
        self.editor_vivo(self.espera_estavel("the editor after Escape held"))
        return tela

    def digita(self, keysym, antes, ret):
        """Types the key of one keysym and waits until ret differs from the screen antes;
        returns the settled screen. xdotool types a keysym the keyboard map lacks by
        mapping it on a spare key first, and the program may read that key before the new
        map, with no character: such a press changes nothing, so it is typed again. The
        keysyms are named, not typed as characters, which xdotool would map as Unicode
        keysyms (0x1000000 + the code point): the graphics library names every key of a
        new map through Xlib, whose name of such a keysym is a string it never frees,
        and the sanitizers' build would end on that leak."""
        for _ in range(10):
            self.xvfb.xdotool("key", keysym)
            if H.sonda(self.foto, lambda t: t.diferentes(antes, ret) > 0, 2.0, 0.01):
                return self.espera_estavel("%s typed" % keysym)
        self.falha("%s typed ten times, and the screen did not change" % keysym)

    def espera_menu(self, o_que):
        self.espera(lambda t: H.largura_barra(t) == 201, "the bar full after %s" % o_que)
        return self.espera_estavel("the menu after %s" % o_que)

    def test_painel_da_nota_nas_duas_linguas(self):
        for lingua in ("pt", "en"):
            with self.subTest(lingua=lingua):
                args = ["--lingua", lingua, "--estudo", "--conjunto", "2"]
                # Without --poses the export takes the ready-made lesson, as study mode
                # does, and draws the panel as the screen does: the two agree but for
                # the readout, which names the menu's phase and keys.
                exportado = self.exporta_ultimo(args)
                self.inicia(args=args)
                self.espera_titulo()
                self.tecla("space")
                menu = self.espera_menu("set 2")
                self.salva_foto(menu, "nota-%s" % lingua)
                self.salva_foto(exportado, "nota-exportada-%s" % lingua)
                self.confere(menu.conta(AZUL_PAINEL, CAIXA_NOTA) > 20000, "no note panel over the work area", menu)
                n = diferentes_fora(menu, exportado, [PAINEL])
                self.confere(n == 0, "%d pixels differ from the export outside the readout" % n, menu)
                # N hides it, and nothing else changes; N shows it again as it was.
                self.tecla("n")
                sem = self.espera(lambda t: t.conta(AZUL_PAINEL, CAIXA_NOTA) == 0, "the panel hidden by N")
                self.confere(sem.diferentes_fora(menu, CAIXA_NOTA) == 0, "N changed more than the panel", sem)
                self.tecla("n")
                self.espera(lambda t: t.rgb == menu.rgb, "the panel shown again by N")
                self.volta_ao_editor()
                self.tecla("Escape")
                self.termina_com(0)

    def test_nome_na_linha_e_paginas_nas_duas_licoes(self):
        # A file yet to be made: its digits play nothing, PgDn the ready-made lesson's
        # first set, whose note panel shows.
        arquivo = os.path.join(self.pasta, "aula.txt")
        self.inicia(args=["--estudo", "--poses", arquivo])
        self.ate_o_editor_do_estudo()
        self.tecla("Next")
        menu = self.espera_menu("PgDn")
        self.confere(menu.conta(AZUL_PAINEL, CAIXA_NOTA) > 20000, "no note panel for the lesson's set", menu)

        # P asks for the name over the readout's foot, and Escape leaves the menu as it
        # was, nothing saved, still at the menu.
        self.tecla("p")
        linha = self.espera(lambda t: t.diferentes(menu, LINHA) > 0, "the line of the name")
        self.salva_foto(linha, "linha-do-nome")
        self.confere(linha.diferentes_fora(menu, LINHA) == 0, "the line drew outside the readout's foot", linha)
        self.tecla("Escape")
        self.espera(lambda t: t.rgb == menu.rgb, "the menu again after Escape")
        self.assertFalse(os.path.exists(arquivo))

        # Again: the name is the set's, typed on; a character that the font cannot draw
        # is refused, with the line below saying so, and the text stays as it was.
        self.tecla("p")
        antes = self.espera(lambda t: t.rgb == linha.rgb, "the same line of the name again")
        digitado = antes
        for keysym in ("space", "odoubleacute", "EuroSign"):
            digitado = self.digita(keysym, digitado, TEXTO)
        recusado = self.digita("Cyrillic_ZHE", digitado, LINHA)
        self.salva_foto(recusado, "linha-recusa")
        self.confere(recusado.diferentes(digitado, TEXTO) == 0,
                     "the refused character changed the text", recusado)
        self.tecla("Return")
        self.espera(lambda t: os.path.exists(arquivo) and t.diferentes(menu, LINHA) > 0, "the saved message")
        with open(arquivo, encoding="utf-8") as f:
            texto = f.read()
        linhas = texto.split("\n")
        self.assertEqual(linhas[0], "quat-poses 2", texto)
        self.assertEqual(linhas[1], 'conjunto "Caso 3: três giros diferentes ő€"', texto)
        self.assertTrue(linhas[2].startswith('nota "O caso geral: '), texto)
        self.assertEqual(texto.count("\npose "), 3, texto)

        # The set joined the file's, before the ready-made lesson's: PgDn goes on to the
        # lesson's second set, the file's first is at 1.
        self.volta_ao_editor()
        self.tecla("Next")
        segundo = self.espera_menu("PgDn to the lesson's second set")
        exportado = self.exporta_ultimo(["--estudo", "--conjunto", "2"])
        n = diferentes_fora(segundo, exportado, [PAINEL, CAIXA_NOTA])
        self.confere(n == 0, "PgDn did not play the lesson's second set: %d pixels differ" % n, segundo)
        self.volta_ao_editor()
        self.tecla("Escape")
        self.termina_com(0)
        self.assertIn("conjunto 1 gravado em " + arquivo, self.prog.saida().decode())

    def poe_linha(self, texto, tela):
        """I, the line emptied, texto typed; returns the screen with it."""
        self.tecla("i")
        aberta = self.espera(lambda t: t.diferentes(tela, LINHA) > 0, "the line of the pose")
        self.tecla("End", *(["BackSpace"] * 60))
        vazia = self.espera(lambda t: t.diferentes(aberta, LINHA) > 0, "the line emptied")
        vazia = self.espera_estavel("the line emptied")
        self.xvfb.xdotool("type", "--delay", "20", texto)
        self.espera(lambda t: t.diferentes(vazia, LINHA) > 0, "the pose typed")
        return self.espera_estavel("the pose typed")

    def test_pose_digitada(self):
        self.inicia(args=["--estudo"])
        editor = self.ate_o_editor_do_estudo()
        # A line that does not read: its reason, and Escape gives the editor back as it was.
        self.poe_linha("0 0 0 1 0 0", editor)
        self.tecla("Return")
        ruim = self.espera(lambda t: t.conta(tuple(H.de6(v) for v in (63, 50, 14)), LINHA) > 100,
                           "the reason in the heading's yellow")
        self.salva_foto(ruim, "pose-recusada")
        self.tecla("Escape")
        self.espera(lambda t: t.rgb == editor.rgb, "the editor as it was after Escape")

        # Three poses typed, each set by Enter and captured by Enter: the playback is the
        # one of a pose file of the same poses.
        linhas = ["0 -4.2 0   90 deg about (0, 0, 1)", "(0, 0, 1.8) (1, 0, 0, 0)", "0 4.2 0 45 graus em torno de 0 1 0"]
        h = math.sqrt(0.5)
        poses = [((0.0, H.f32(-4.2), 0.0), (H.f32(h), 0.0, 0.0, H.f32(h))),
                 ((0.0, 0.0, H.f32(1.8)), (1.0, 0.0, 0.0, 0.0)),
                 ((0.0, H.f32(4.2), 0.0), (H.f32(math.cos(math.pi / 8)), 0.0, H.f32(math.sin(math.pi / 8)), 0.0))]
        tela = editor
        for i, linha in enumerate(linhas):
            self.poe_linha(linha, tela)
            self.tecla("Return")
            posta = self.espera(lambda t: t.diferentes(tela, (7, 44, 634, 371)) > 0, "pose %d set" % (i + 1))
            posta = self.espera_estavel("pose %d set" % (i + 1))
            self.tecla("Return")
            if i < 2:
                tela = self.espera(lambda t: t.diferentes(posta, PAINEL) > 0, "pose %d captured" % (i + 1))
                tela = self.espera_estavel("pose %d captured" % (i + 1))
        menu = self.espera_menu("the typed poses")
        self.salva_foto(menu, "poses-digitadas")
        arquivo = os.path.join(self.pasta, "poses.txt")
        H.escreve_poses(arquivo, poses)
        exportado = self.exporta_ultimo(["--estudo", "--poses", arquivo, "--conjunto", "1"])
        # The file's set has a note panel of its name only on N: none here, so the two
        # differ in the readout alone.
        n = diferentes_fora(menu, exportado, [PAINEL])
        self.confere(n == 0, "%d pixels differ from the export of the same poses" % n, menu)
        self.volta_ao_editor()
        self.tecla("Escape")
        self.termina_com(0)


if __name__ == "__main__":
    H.principal()
