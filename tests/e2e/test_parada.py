"""A playback stopped mid-way (SIGSTOP) for a second and continued (SIGCONT): it goes on
at its pace, one frame per 30 ms, and does not show the frames it missed in a rush."""

import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

# The bar's middle row in the screen file, from its first column to its end at frame 100.
LINHA_BARRA = (H.BARRA_X, (H.BARRA_Y1 + H.BARRA_Y2) // 2, H.BARRA_X + 200, (H.BARRA_Y1 + H.BARRA_Y2) // 2)
QUADRO_S = 0.030
# The frame at which the playback is stopped, and for how long.
QUADRO_PARADA = 30
PARADA_S = 1.0
# How long after it goes on the frames are watched: 100 ms is 3 frames and a bit.
JANELA_S = 0.1


def verde(pixel):
    """A pixel of the screen file (blue, green, red, unused) in the bar's colour."""
    b, g, r = pixel[0], pixel[1], pixel[2]
    return all(abs(v - c) <= H.TOLERANCIA for v, c in zip((r, g, b), H.VERDE))


class TestParada(H.TesteComTela):
    def quadro(self):
        """The playback frame the bar shows (2i + 1 pixels wide), None without a bar."""
        linha = self.xvfb.tela_mapeada().regiao(LINHA_BARRA)
        w = 0
        while w < len(linha) // 4 and verde(linha[4 * w:4 * w + 4]):
            w += 1
        return (w - 1) // 2 if w else None

    def test_depois_de_uma_parada_nao_corre(self):
        """Stopped once it shows frame 30 and continued a second later, the program has
        missed 33 frames. It then shows the next frame at once and every later one a
        whole 30 ms after the one before, at the soonest: a frame seen t seconds after
        the continue is at most 2 + t / 30 ms past the frame of the stop (one more for a
        copy cut by the stop and finished on the continue). A program that catches up
        shows some 36 frames in the first 100 ms, and the whole remaining bar in 0.2 s,
        far past that bound for the two seconds it allows."""
        self.inicia()
        self.ate_o_editor()
        # Three different orientations: case 3, 101 frames.
        for teclas in (("Return",), ("Right", "d", "Return"), ("Up", "w")):
            self.tecla(*teclas)
            self.espera_estavel("the editor after " + " ".join(teclas))
        self.tecla("Return")
        r = H.sonda(self.quadro, lambda q: q is not None and q >= QUADRO_PARADA, H.ESPERA, 0.001)
        if r is None:
            self.falha("the playback did not reach frame %d" % QUADRO_PARADA)
        pid = self.prog.proc.pid
        os.kill(pid, signal.SIGSTOP)
        try:
            time.sleep(PARADA_S)
            # What the display shows of the stopped program: its copies are all drawn by now.
            parado = H.aquieta(self.quadro, 0.1, H.ESPERA, 0.005)
            self.assertIsNotNone(parado, "the screen of the stopped program did not settle")
            q_parada = parado[0]
            self.assertLess(q_parada, 90, "the playback went too far before it was stopped")
            t_volta = time.monotonic()
        finally:
            os.kill(pid, signal.SIGCONT)

        vistos = []
        while True:
            q = self.quadro()
            t = time.monotonic() - t_volta
            if q is None:
                self.falha("the bar vanished after the continue (seen: %s)" % self.resumo(vistos))
            vistos.append((t, q))
            limite = q_parada + 2 + int(t / QUADRO_S)
            self.assertLessEqual(q, limite,
                                 "frame %d seen %.0f ms after the continue, after frame %d at the "
                                 "stop: a rush of the missed frames (seen: %s)"
                                 % (q, 1000 * t, q_parada, self.resumo(vistos)))
            if t > 2 * JANELA_S or q == 100:
                break
            time.sleep(0.001)
        novos = [(t, q) for t, q in vistos if q != q_parada]
        self.assertTrue(novos, "the playback did not go on within %.0f ms" % (2000 * JANELA_S))
        primeiro = novos[0][0]
        na_janela = {q for t, q in novos if t <= primeiro + JANELA_S}
        sys.stderr.write("stopped at frame %d; %d frames in the %.0f ms after it went on\n"
                         % (q_parada, len(na_janela), 1000 * JANELA_S))
        # And it ends with the whole bar, as any playback.
        fim = H.sonda(self.quadro, lambda q: q == 100, H.ESPERA, 0.005)
        self.assertIsNotNone(fim, "the playback did not end after the continue")

    @staticmethod
    def resumo(vistos):
        mudancas, antes = [], None
        for t, q in vistos:
            if q != antes:
                mudancas.append("%d@%.0fms" % (q, 1000 * t))
                antes = q
        return ", ".join(mudancas)


if __name__ == "__main__":
    H.principal()
