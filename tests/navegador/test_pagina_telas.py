"""The page's screens are the desktop program's, pixel for pixel: one session typed into
both (scripts/faz_figuras.py's), the desktop program on a private virtual display and
the page in headless Chromium, and every screen the session keeps compared whole: the
title, both help pages, the editor after the key poses, study mode's playback paused at
frame 70 with its readout, in four panes, its speed plot, its quaternion view and a
lesson's note panel; in Portuguese and in
English, and the page's default language following the browser's."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import navegador as NV  # noqa: E402
import faz_figuras as F  # noqa: E402


# The screens the two sessions keep.
TELAS = ("titulo.png", "ajuda1.png", "ajuda2.png", "editor.png", "estudo.png", "estudo_paineis.png",
         "estudo_grafico.png", "estudo_vista.png", "estudo_nota.png")


class Coleta:
    """faz_figuras' pictures kept as screens rather than written."""

    def __init__(self):
        self.telas = {}

    def guarda(self, tela, nome):
        self.telas[nome] = tela


def editor_e_fim(sessao, coleta):
    F.telas_do_editor(sessao, coleta)
    sessao.teclas("Escape")


class MesmasTelas(NV.TesteComPagina):

    def no_desktop(self, args, passos):
        coleta = Coleta()
        self.inicia(args=args)
        try:
            passos(F.Sessao(self.xvfb, self.prog), coleta)
        except F.Falha as e:
            self.falha("the desktop program, %s: %s" % (" ".join(args), e))
        self.termina_com(0)
        return coleta.telas

    def na_pagina(self, args, passos):
        coleta = Coleta()
        self.abre_pagina(args)
        try:
            passos(self.sessao_pagina(), coleta)
        except F.Falha as e:
            self.falha("the page, ?%s: %s" % (NV.query_de(args), e))
        rc = self.pagina.espera_fim()
        self.assertEqual(rc, 0, "the page's program ended with %s: %s" % (rc, self.pagina.erros()))
        return coleta.telas

    def confere_iguais(self, rotulo, desktop, pagina):
        self.assertEqual(sorted(pagina), sorted(desktop))
        for nome in sorted(desktop):
            if pagina[nome] != desktop[nome]:
                self.ultima = desktop[nome]
                self.salva_foto(nome="%s-desktop-%s" % (rotulo, nome[:-4]))
                self.ultima = pagina[nome]
                self.falha("%s, %s: %d pixels of the page differ from the desktop's"
                           % (rotulo, nome, pagina[nome].diferentes(desktop[nome])))

    def test_cada_tela_e_a_do_desktop(self):
        for lingua, args in (("pt", []), ("en", ["--lingua", "en"])):
            with self.subTest(lingua=lingua):
                desktop = self.no_desktop(args, editor_e_fim)
                desktop.update(self.no_desktop(args + ["--estudo"], F.sessao_estudo))
                pagina = self.na_pagina(args, editor_e_fim)
                pagina.update(self.na_pagina(args + ["--estudo"], F.sessao_estudo))
                self.assertEqual(sorted(desktop), sorted(TELAS))
                self.confere_iguais(lingua, desktop, pagina)


class LinguaDoNavegador(NV.TesteComPagina):
    """No lingua in the query: the browser's languages choose, as the environment's do
    for `--lingua auto` on the desktop."""

    lingua = "en-US"

    def test_sem_lingua_segue_o_navegador(self):
        titulos = {}
        for lingua in ("pt", "en"):
            self.inicia(args=["--lingua", lingua])
            titulos[lingua] = self.espera_titulo()
            self.tecla("Escape")
            self.tecla("Escape")
            self.termina_com(0)
        self.assertNotEqual(titulos["pt"], titulos["en"])
        for query, lingua in (("", "en"), ("lingua=auto", "en"), ("lingua=pt", "pt")):
            with self.subTest(query=query):
                self.abre_pagina(query=query)
                self.espera_pagina(lambda t: t == titulos[lingua],
                                   "the desktop's title in %s, in an English browser, ?%s" % (lingua, query))


if __name__ == "__main__":
    NV.principal()
