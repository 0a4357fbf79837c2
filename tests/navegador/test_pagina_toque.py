"""The on-screen keys drive a whole session on a touch screen: the title left, help's two
pages and F3 held to leave them, three key poses posed and captured, the playback, Escape
held for a fresh editor and Escape tapped to end. Every screen on the way is the desktop
program's when the same keys are typed on its keyboard."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import navegador as NV  # noqa: E402
from navegador import H  # noqa: E402
import faz_figuras as F  # noqa: E402


def sessao(s):
    """The session, on faz_figuras' Sessao of either program; the screens it keeps."""
    telas = {}
    s.espera(lambda t: t.conta(H.PRETO, H.TITULO, tol=0) < H.area(H.TITULO) // 2, "the title")
    telas["title"] = s.estavel("the title")
    s.teclas("space")
    inicio = s.espera(H.editor_em_repouso, "the editor at rest")
    telas["editor"] = inicio = s.estavel("the editor at rest")
    s.teclas("h")
    s.espera(lambda t: t.diferentes(inicio, H.AJUDA) > H.area(H.AJUDA) // 4, "help page 1 after H")
    telas["help 1"] = pagina1 = s.estavel("help page 1")
    s.teclas("F2")
    s.espera(lambda t: t.diferentes(pagina1, H.AJUDA) > 1000, "help page 2 after F2")
    telas["help 2"] = s.estavel("help page 2")
    s.segura_ate("F3", lambda t: t.rgb == inicio.rgb, "the editor again after F3 held")
    telas["posed"] = F.poe_as_chaves(s)
    s.teclas("Return")
    s.espera(lambda t: H.largura_barra(t) == F.LARGURAS[-1], "the playback's bar full")
    telas["menu"] = s.estavel("the menu after the playback")
    s.segura_ate("Escape", lambda t: t.rgb == inicio.rgb, "a fresh editor after Escape held")
    telas["fresh editor"] = s.estavel("the fresh editor")
    s.teclas("Escape")
    rc = s.prog.espera_fim(H.ESPERA)
    if rc != 0:
        raise F.Falha("the program ended with %s after Escape in the editor" % rc)
    return telas


class Toque(NV.TesteComPagina):

    toque = True

    def sessao_de_toque(self):
        """faz_figuras' Sessao on the page with each key a tap of its on-screen key, and
        a held key a finger held on it."""
        nav, teste = self.nav, self
        base = self.sessao_pagina()

        class SessaoToque(type(base)):
            def __init__(self):
                F.Sessao.__init__(self, None, base.prog)

            def toca(self, nome):
                c = nav.centro(NV.seletor_tecla(nome))
                teste.assertIsNotNone(c, "no on-screen key for %s (%s)" % (nome, NV.seletor_tecla(nome)))
                return c

            def teclas(self, *nomes):
                for nome in nomes:
                    x, y = self.toca(nome)
                    nav.toca_inicio(x, y)
                    nav.toca_fim()

            def segura_ate(self, nome, condicao, descricao):
                x, y = self.toca(nome)
                nav.toca_inicio(x, y)
                try:
                    return self.espera(condicao, descricao)
                finally:
                    nav.toca_fim()

        return SessaoToque()

    def test_sessao_inteira_pelas_teclas_na_tela(self):
        self.inicia()
        try:
            desktop = sessao(F.Sessao(self.xvfb, self.prog))
        except F.Falha as e:
            self.falha("the desktop program: %s" % e)
        self.abre_pagina()
        try:
            pagina = sessao(self.sessao_de_toque())
        except F.Falha as e:
            self.falha("the page by touch: %s" % e)
        for nome in desktop:
            if pagina[nome] != desktop[nome]:
                self.ultima = pagina[nome]
                self.falha("%s: %d pixels of the page differ from the desktop's"
                           % (nome, pagina[nome].diferentes(desktop[nome])))


if __name__ == "__main__":
    NV.principal()
