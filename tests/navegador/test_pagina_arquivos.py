"""The page's files: a set saved with P in study mode is in the browser's storage after a
reload, and the pose file the page offers for download holds it, the editor's own
floats; and a pose file picked in the page plays its set, the desktop's screen of the
same file pixel for pixel."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import navegador as NV  # noqa: E402
from navegador import H  # noqa: E402
import faz_figuras as F  # noqa: E402

# Study mode's readout, at the foot of the work area.
PAINEL = (7, 372, 634, 454)


def le_poses(texto):
    """The sets of a pose file: [(name, [(x, y, z, w, qx, qy, qz)])], numbers as floats."""
    linhas = texto.splitlines()
    if not linhas or linhas[0] != "quat-poses 1":
        raise ValueError("not a pose file: %r" % texto[:80])
    conjuntos = []
    for linha in linhas[1:]:
        if linha.startswith("conjunto "):
            conjuntos.append((linha[len("conjunto "):].strip('"'), []))
        elif linha.startswith("pose "):
            conjuntos[-1][1].append(tuple(float(v) for v in linha.split()[1:]))
    return conjuntos


class Arquivos(NV.TesteComPagina):

    def ate_o_menu_estudo(self, query):
        """The page in study mode from its title to the menu after a playback of the
        session's three key poses, typed; returns the menu's screen."""
        self.abre_pagina(query=query)
        sessao = self.sessao_pagina()
        sessao.espera(lambda t: t.conta(H.PRETO, H.TITULO, tol=0) < H.area(H.TITULO) // 2, "the title")
        sessao.estavel("the title")
        sessao.teclas("space")
        sessao.espera(lambda t: H.perto(t.caixa(H.VERMELHO, H.AREA), H.LETRA_REPOUSO, 2),
                      "study mode's editor at rest")
        sessao.estavel("study mode's editor")
        F.poe_as_chaves(sessao)
        sessao.teclas("Return")
        sessao.espera(lambda t: H.largura_barra(t) == F.LARGURAS[-1], "the playback's bar full")
        return sessao.estavel("study mode's menu")

    def test_gravado_sobrevive_e_se_baixa(self):
        menu = self.ate_o_menu_estudo("estudo")
        # P asks for the set's name, already typed: Enter saves it.
        self.nav.teclas("p")
        self.espera_pagina(lambda t: t.diferentes(menu, PAINEL) > 0, "the line asking for the set's name")
        pedido = self.estavel_pagina("the line asking for the set's name")
        self.nav.teclas("Return")
        self.espera_pagina(lambda t: t.diferentes(pedido, PAINEL) > 0, "the readout saying the set was saved")
        self.estavel_pagina("the readout after the save")

        # A new load of the page: a new program, whose storage the save went to.
        self.abre_pagina(query="estudo")
        self.espera_pagina(lambda t: t.conta(H.PRETO, H.TITULO, tol=0) < H.area(H.TITULO) // 2, "the title")
        antes = os.listdir(self.nav.baixados)
        self.nav.clica(NV.SELETOR_BAIXA_POSES)
        with open(self.baixado(antes, ".txt")) as f:
            conjuntos = le_poses(f.read())
        self.assertEqual(len(conjuntos), 1, conjuntos)
        esperadas = [pos + ori for pos, ori in H.poses_das_teclas(F.TECLAS_DAS_POSES)]
        self.assertEqual([tuple(map(H.f32, p)) for p in conjuntos[0][1]], esperadas)

    def test_arquivo_aberto_toca_seu_conjunto(self):
        # The file's second set is the session's poses; the desktop plays it from the
        # same file, and its menu is the screen the page must show.
        arquivo = os.path.join(self.pasta, "aula.txt")
        H.escreve_poses(arquivo, H.poses_das_teclas(F.TECLAS_DAS_POSES), conjuntos_antes=1)
        self.inicia(args=["--estudo", "--poses", arquivo, "--conjunto", "2"])
        self.espera_titulo()
        self.tecla("space")
        self.espera(lambda t: H.largura_barra(t) == F.LARGURAS[-1], "the desktop's playback of set 2")
        desktop = self.espera_estavel("the desktop's menu")
        self.tecla("Escape")
        self.tecla("Escape")

        self.toca_arquivo_na_pagina("estudo&conjunto=2", arquivo)
        self.espera_pagina(lambda t: t == desktop, "the page's menu after set 2 of the file, as the desktop's")


if __name__ == "__main__":
    NV.principal()
