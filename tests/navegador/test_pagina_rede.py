"""The page asks for nothing outside its own folder, and goes on working once loaded
with its server gone: a whole session in study mode (its datafile, catalogue and
lesson all loaded) with every request the page made, as the browser saw them and as
the server did, inside the folder; then the server stopped and the program still
answering keys and playing."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import navegador as NV  # noqa: E402
from navegador import H  # noqa: E402

# URLs that are no request to anyone.
LOCAIS = ("data:", "blob:", "about:")


class SemRede(NV.TesteComPagina):

    def test_so_a_propria_pasta_e_sem_servidor(self):
        self.abre_pagina(["--estudo", "--lingua", "en", "--conjunto", "1"])
        # The lesson's first set plays straight after the title: a key ends the title.
        self.espera_pagina(lambda t: t.conta(H.PRETO, H.TITULO, tol=0) < H.area(H.TITULO) // 2,
                           "the title")
        self.nav.teclas("space")
        self.espera_pagina(lambda t: H.largura_barra(t) == 201, "lesson 1 played to its end")
        pasta = self.servidor.origem() + NV.PREFIXO
        pedidos = self.nav.pedidos()
        self.assertTrue(any(u.startswith(pasta) for u in pedidos), pedidos)
        fora = [u for u in pedidos if not u.startswith(pasta) and not u.startswith(LOCAIS)]
        self.assertEqual(fora, [], "the page asked for these outside its folder")
        fora = [p for p in self.servidor.pedidos if not p.startswith(NV.PREFIXO)]
        self.assertEqual(fora, [], "the server was asked for these outside the folder")

        # Offline: the server gone, R replays and Escape held leaves a fresh editor
        # that takes D.
        self.servidor.para()
        fim = self.estavel_pagina("the menu")
        self.nav.teclas("r")
        self.espera_pagina(lambda t: 0 < H.largura_barra(t) < 201, "the replay offline")
        self.espera_pagina(lambda t: H.largura_barra(t) == 201, "the replay's end offline")
        self.espera_pagina(lambda t: t == fim, "the menu offline as before")
        self.nav.aperta("Escape")
        try:
            self.espera_pagina(lambda t: H.largura_barra(t) == 0, "the editor after Escape held")
        finally:
            self.nav.solta("Escape")
        editor = self.estavel_pagina("the editor offline")
        self.nav.teclas("d")
        self.espera_pagina(lambda t: t != editor, "the letter moved by D offline")
        self.assertEqual([u for u in self.nav.pedidos() if not u.startswith(LOCAIS)
                          and not u.startswith(pasta)], [])


if __name__ == "__main__":
    NV.principal()
