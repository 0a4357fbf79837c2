"""The README's picture of the page in Chromium: the built page (make web) served on
this machine, opened in headless Chromium in a window of 900x800, the session of
scripts/faz_figuras.py typed up to the editor with its three key poses, and the whole
window saved as a PNG.

Usage: /usr/bin/python3 scripts/foto_pagina.py --site build-web/site --saida docs/pagina.png
Exits 1 with a message when the page does not show what the session expects.
"""

import argparse
import base64
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "navegador"))
import navegador as NV  # noqa: E402
import faz_figuras as F  # noqa: E402

JANELA = (900, 800)


class Nada:
    def guarda(self, tela, nome):
        pass


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--site", required=True)
    ap.add_argument("--saida", required=True)
    args = ap.parse_args()
    servidor = nav = None
    try:
        servidor = NV.Servidor(NV.confere_site(os.path.abspath(args.site)))
        nav = NV.Navegador(janela=JANELA)
        prog = NV.ProgramaPagina(nav, servidor)
        F.telas_do_editor(NV.sessao_de(nav, prog), Nada())
        png = base64.b64decode(nav.cdp("Page.captureScreenshot", {"format": "png"})["data"])
    except (F.Falha, RuntimeError) as e:
        sys.stderr.write("foto_pagina: %s\n" % e)
        return 1
    finally:
        if nav:
            nav.fecha()
        if servidor:
            servidor.para()
    with open(args.saida, "wb") as f:
        f.write(png)
    print("%s %d bytes" % (args.saida, len(png)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
