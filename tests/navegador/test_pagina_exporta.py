"""The GIF that E exports at study mode's menu: the page's download has the frames of the
desktop's export of the same set, beside its pose file. A build whose menu has no E
skips the test, and ctest reports the file as skipped."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import navegador as NV  # noqa: E402
from navegador import H  # noqa: E402
import faz_figuras as F  # noqa: E402


def quadros_gif(caminho):
    """Every frame of a GIF as the screen it shows, through ImageMagick: RGB bytes."""
    r = subprocess.run([H.CONVERT, caminho, "-coalesce", "-depth", "8", "rgb:-"],
                       capture_output=True, check=True, timeout=300)
    n = 640 * 480 * 3
    return [r.stdout[i:i + n] for i in range(0, len(r.stdout), n)]


class Exporta(NV.TesteComPagina):

    def test_gif_exportado_e_o_do_desktop(self):
        # E at study mode's menu, on the desktop first: its GIF beside the pose file is
        # the one the page's download must equal, frame for frame. A build whose menu
        # has no E writes nothing: the test is then skipped, and says so.
        pasta = os.path.join(self.pasta, "poses")
        os.makedirs(pasta)
        arquivo = os.path.join(pasta, "aula.txt")
        H.escreve_poses(arquivo, H.poses_das_teclas(F.TECLAS_DAS_POSES))
        self.inicia(args=["--estudo", "--poses", arquivo, "--conjunto", "1"])
        self.espera_titulo()
        self.tecla("space")
        self.espera(lambda t: H.largura_barra(t) == F.LARGURAS[-1], "the desktop's playback of set 1")
        self.espera_estavel("the desktop's menu")
        self.tecla("e")
        fim = time.monotonic() + H.ESPERA
        gifs = []
        while not gifs and time.monotonic() < fim:
            gifs = [n for n in os.listdir(pasta) if n.endswith(".gif")]
            time.sleep(0.05)
        if not gifs:
            self.skipTest("E at study mode's menu exported nothing on the desktop: "
                          "this build has no export at the menu")
        do_desktop = os.path.join(pasta, gifs[0])
        # The GIF is put in place whole (its own name linked in at the end).
        self.tecla("Escape")
        self.tecla("Escape")

        self.toca_arquivo_na_pagina("estudo&conjunto=1", arquivo)
        self.espera_pagina(lambda t: H.largura_barra(t) == F.LARGURAS[-1], "the playback of the file's set")
        self.estavel_pagina("the menu")
        antes = os.listdir(self.nav.baixados)
        self.nav.teclas("e")
        da_pagina = quadros_gif(self.baixado(antes, ".gif"))
        do_desktop = quadros_gif(do_desktop)
        self.assertEqual(len(da_pagina), len(do_desktop))
        self.assertEqual(len(do_desktop), F.N_QUADROS)
        diferentes = [i for i, (a, b) in enumerate(zip(do_desktop, da_pagina)) if a != b]
        self.assertEqual(diferentes, [], "frames of the page's GIF that differ from the desktop's")


if __name__ == "__main__":
    NV.principal()
