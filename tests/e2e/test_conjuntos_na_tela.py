"""Sets of key poses with the real program: a bad file of sets ends it before any window,
naming the line; without options the editor's digits and page keys do nothing; a set
typed in study mode, saved with P, and played again from its file at its digit is the
same playback; --conjunto plays a set straight after the title."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

# Study mode's panel, and the screen but for it.
PAINEL = (7, 372, 634, 454)
FORA_DO_PAINEL = [(0, 0, 639, 371), (0, 372, 6, 454), (635, 372, 639, 454), (0, 455, 639, 479)]
# Three key poses whose orientations all differ.
POSES = [
    ["a"] * 6 + ["Right"] * 3,
    ["d"] * 6 + ["w"] * 4 + ["Up"] * 2,
    ["d"] * 6 + ["x"] * 6 + ["Left"] * 2,
]


class ArquivoRuim(H.TesteComTela):
    """A file of sets that cannot be read: status 2 and the message, with no display at
    all, so that nothing can have been drawn; a set it does not have, status 1."""

    def roda_sem_tela(self, args):
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        p = H.Programa(H.EXE, env, self.pasta, args)
        try:
            return p.espera_fim(), p.saida().decode(), p.erros()
        finally:
            p.fecha()

    def test_arquivo_ruim_termina_com_2_e_a_linha(self):
        ruim = os.path.join(self.pasta, "aula.txt")
        with open(ruim, "w") as f:
            f.write('quat-poses 1\nconjunto "a"\npose 0 0 0 1 0 0 0\npose 0 0 0 1 0 0\n')
        um = os.path.join(self.pasta, "um.txt")
        with open(um, "w") as f:
            f.write('quat-poses 1\nconjunto "a"\n' + "pose 0 0 0  1 0 0 0\n" * 3)
        casos = [
            (["--poses", ruim], ruim + ":4: esperava 7 números, li 6"),
            (["--estudo", "--poses", ruim], ruim + ":4:"),
            (["--poses", os.path.join(self.pasta, "falta.txt")], "falta.txt"),
            (["--poses", self.pasta], self.pasta),
        ]
        for args, mensagem in casos:
            rc, saida, erros = self.roda_sem_tela(args)
            self.assertEqual(rc, 2, "%s: status %s, stderr %r" % (args, rc, erros))
            self.assertEqual(saida, "", args)
            self.assertIn(mensagem, erros, args)
        # A set the file does not have: the file is good, the run fails.
        for args in (["--poses", um, "--conjunto", "2"], ["--poses", um, "--conjunto", "2", "--exporta", "x.gif"]):
            rc, saida, erros = self.roda_sem_tela(args)
            self.assertEqual(rc, 1, "%s: status %s, stderr %r" % (args, rc, erros))
            self.assertIn(um + ": não há conjunto 2 (há 1)", erros, args)
            self.assertEqual(saida, "", args)
            self.assertIn(mensagem, erros, args)


    def test_so_a_primeira_linha_e_uma_licao_a_preencher(self):
        # Only the first line and a comment: study mode takes it as a lesson yet to be
        # filled, as it takes a missing file, and goes on (here to the display, which is
        # not there); as a lesson to be played, or with a set asked for, it is refused.
        so = os.path.join(self.pasta, "so.txt")
        with open(so, "w") as f:
            f.write("quat-poses 1\n# a preencher\n")
        rc, saida, erros = self.roda_sem_tela(["--estudo", "--poses", so])
        self.assertNotEqual(rc, 2, erros)
        self.assertEqual(erros.split("\n")[0], "quat: " + so + " ainda não tem conjuntos; P no fim do movimento "
                         "grava nele o primeiro")
        for args in (["--poses", so], ["--estudo", "--poses", so, "--conjunto", "1"]):
            rc, saida, erros = self.roda_sem_tela(args)
            self.assertEqual(rc, 2, "%s: status %s, stderr %r" % (args, rc, erros))
            self.assertIn(so + ": o arquivo não tem nenhum conjunto de poses", erros, args)


class Conjuntos(H.TesteComTela):

    def poe_chaves(self, editor, area):
        """The three key poses typed; the third Enter starts the playback."""
        anterior = editor
        for i, teclas in enumerate(POSES):
            self.tecla(*teclas)
            self.espera(lambda t: t.diferentes(anterior, area) > 0, "the letter moved for key pose %d" % (i + 1))
            anterior = self.espera_estavel("the letter at key pose %d" % (i + 1))
            self.tecla("Return")
            if i < 2:
                anterior = self.espera_estavel("the editor after capture %d" % (i + 1))

    def espera_menu(self, o_que):
        self.espera(lambda t: H.largura_barra(t) == 201, "the bar full after %s" % o_que)
        return self.espera_estavel("the menu after %s" % o_que)

    def test_sem_opcoes_digitos_e_paginas_nada_fazem(self):
        # The keys reach the editor in order: when Right has turned the letter, the
        # digits and the page keys before it were read, and the screen is Right's alone.
        self.inicia()
        editor = self.ate_o_editor()
        self.tecla("Right")
        so_direita = self.espera(lambda t: t.diferentes(editor) > 0, "the letter turned by Right")
        so_direita = self.espera_estavel("the letter turned by Right")
        self.tecla("Left")
        self.espera(lambda t: t.rgb == editor.rgb, "the letter back after Left")
        self.tecla("1", "5", "9", "Prior", "Next", "KP_1", "Right")
        self.espera(lambda t: t.diferentes(editor) > 0, "the letter turned by Right after the digits")
        depois = self.espera_estavel("the editor after the digits")
        self.confere(depois.rgb == so_direita.rgb, "a digit or a page key changed the editor", depois)
        self.tecla("Escape")
        self.termina_com(0)

    def test_digitado_gravado_e_tocado_pelo_digito(self):
        # Study mode with a file yet to be made: the poses typed, P at the menu saves
        # them there, and back in the editor 1 plays them from the file: the same
        # playback, pixel for pixel but for the readout, which names the set.
        arquivo = os.path.join(self.pasta, "aula.txt")
        self.inicia(args=["--estudo", "--poses", arquivo])
        self.espera_titulo()
        self.tecla("space")
        self.espera(lambda t: H.perto(t.caixa(H.VERMELHO, H.AREA), H.LETRA_REPOUSO, 2),
                    "study mode's editor with the letter at rest")
        editor = self.espera_estavel("study mode's editor")
        self.poe_chaves(editor, (7, 44, 634, 371))
        menu = self.espera_menu("the typed poses")
        # P asks for the name, "conjunto 1, date time" already typed; Enter saves.
        self.tecla("p", "Return")
        self.espera(lambda t: os.path.exists(arquivo) and t.diferentes(menu, PAINEL) > 0,
                    "the readout saying the set was saved")
        with open(arquivo) as f:
            texto = f.read()
        self.assertTrue(texto.startswith("quat-poses 1\n"), texto)
        self.assertEqual(texto.count("\npose "), 3, texto)

        self.recomeca(editor)
        self.tecla("1")
        tocado = self.espera_menu("set 1 played from the file")
        # The frames are the player's, the very same (a unit test compares them bit for
        # bit), and so is the letter on this last one. The imprints are not drawn the
        # same way: typed, the editor's vertices are the steps' rotations of the letter;
        # from the file, the vertices come from the quaternion, which can put a line's
        # end a pixel over. So every pixel that differs is an imprint's red in one of
        # the two, and they are few beside the imprints' own.
        imprints = menu.conta(H.VERMELHO, H.AREA)
        outros = []
        n = 0
        for x1, y1, x2, y2 in FORA_DO_PAINEL:
            for y in range(y1, y2 + 1):
                for x in range(x1, x2 + 1):
                    a, b = menu.pixel(x, y), tocado.pixel(x, y)
                    if a != b:
                        n += 1
                        if not (H.perto(a, H.VERMELHO, H.TOLERANCIA) or H.perto(b, H.VERMELHO, H.TOLERANCIA)):
                            outros.append((x, y, a, b))
        self.confere(not outros, "the set played from the file differs from the typed one in pixels "
                     "that are no imprint's: %s" % outros[:10], tocado)
        self.confere(n * 20 < imprints, "%d pixels differ, of %d in the imprints" % (n, imprints), tocado)
        self.recomeca(editor)
        self.tecla("Escape")
        self.termina_com(0)
        self.assertIn("conjunto 1 gravado em " + arquivo, self.prog.saida().decode())

    def test_conjunto_logo_apos_o_titulo(self):
        # --conjunto plays the set at once after the title: the default mode's playback
        # of the ready-made lesson's first set, its three imprints red on the screen.
        licoes = os.path.join(os.path.dirname(H.EXE), "licoes.txt")
        self.inicia(args=["--poses", licoes, "--conjunto", "1"])
        self.espera_titulo()
        self.tecla("space")
        menu = self.espera_menu("--conjunto 1")
        self.confere(menu.conta(H.VERMELHO, H.AREA) > 500, "no key imprints after --conjunto 1", menu)
        self.recomeca()
        self.tecla("Escape")
        self.termina_com(0)


if __name__ == "__main__":
    H.principal()
