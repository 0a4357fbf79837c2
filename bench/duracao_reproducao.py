"""Measures how long a playback lasts on the screen: the real program under a private
virtual display, three key poses typed with the keyboard, the time from the third Enter
(and from each R) until the progress bar is full. A playback is 101 frames of 30 ms, so
the target is 3.0 s within 5%.

Usage: python3 bench/duracao_reproducao.py --exe build/quat [--vezes N]
Exits 1 when a playback lasts outside 2.85-3.15 s.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness as H  # noqa: E402

ALVO = 3.0
FOLGA = 0.05
# The bar of frame 100 spans columns 392..592.
BARRA_CHEIA = 201


def espera(xvfb, condicao, limite=30.0):
    fim = time.monotonic() + limite
    while time.monotonic() < fim:
        tela = xvfb.captura()
        if condicao(tela):
            return tela, time.monotonic()
    raise RuntimeError("the screen did not show what was expected")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--vezes", type=int, default=3, help="replays measured after the first playback")
    args = ap.parse_args()

    xvfb = H.Xvfb().inicia()
    prog = H.Programa(os.path.abspath(args.exe), xvfb.env(), os.getcwd())
    duracoes = []
    try:
        espera(xvfb, lambda t: t.conta(H.PRETO, H.TITULO, tol=0) < H.area(H.TITULO) // 2)
        xvfb.xdotool("key", "space")
        espera(xvfb, lambda t: t.conta(H.VERMELHO, H.AREA) > 0 and t.conta(H.BRANCO, H.TITULO) > 0)
        # Three different orientations: the general case, 101 frames and no final frame.
        xvfb.xdotool("key", "--delay", "30", "Return", "Right", "d", "Return", "Up", "w")
        time.sleep(0.3)
        for vez in range(args.vezes + 1):
            antes = time.monotonic()
            xvfb.xdotool("key", "Return" if vez == 0 else "r")
            # Wait until the bar of this playback has started from its first column...
            espera(xvfb, lambda t: 0 < H.largura_barra(t) < BARRA_CHEIA)
            _, depois = espera(xvfb, lambda t: H.largura_barra(t) == BARRA_CHEIA)
            duracoes.append(depois - antes)
            time.sleep(0.3)
        xvfb.xdotool("key", "Escape")
    finally:
        prog.fecha()
        xvfb.para()

    ok = True
    for i, d in enumerate(duracoes):
        dentro = abs(d - ALVO) <= ALVO * FOLGA
        ok = ok and dentro
        print("%-24s %.3f s   (alvo %.1f s +/- %d%%) %s"
              % ("primeira reprodução" if i == 0 else "repetição %d (R)" % i, d, ALVO,
                 FOLGA * 100, "ok" if dentro else "FORA"))
    print("máquina: %s, %d núcleos" % (os.uname().machine, os.cpu_count()))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
