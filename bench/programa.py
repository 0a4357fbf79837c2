"""Measures the whole program on a private virtual display, each figure printed beside
its target and what it is compared against, all in one run:

  - start-up: from starting the program until the title picture is on the screen;
  - key latency: from a key press until the screen shows its effect (median);
  - idle CPU: the program in the editor, untouched for 10 s, against a loop without
    pacing measured the same way (one core, 100%);
  - playback length: from the third Enter (and from each R) until the progress bar is
    full; 101 frames of 30 ms, so 3.0 s within 5%.

The screen is read straight from the display's screen file, in well under a
millisecond for the rows that matter, so every time is known to about a millisecond.
The key presses go to the display through its XTest extension from this process
(libXtst, which xdotool brings), so that no process start-up is inside a timed one.

Usage: python3 bench/programa.py --exe build/quat [--vezes N] [--toques N]
Exits 1 when something could not be measured; a figure outside its target is marked,
not an error: the figures depend on the machine and on what else it is running.
"""

import argparse
import ctypes
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness as H  # noqa: E402

DURACAO_ALVO = 3.0
DURACAO_FOLGA = 0.05
CPU_ALVO = 3.0          # percent of one core
LATENCIA_ALVO = 0.030   # seconds
CPU_SEGUNDOS = 10.0
# Last column of the bar of frame 100 (392 + 2 * 100), in its middle row.
BARRA_FIM = (H.BARRA_X + 200, (H.BARRA_Y1 + H.BARRA_Y2) // 2)
# Every wait gives up after this long.
LIMITE = 30.0


class Falha(Exception):
    pass


def da_cor(rgb, cor):
    return all(abs(a - b) <= H.TOLERANCIA for a, b in zip(rgb, cor))


# The screen file is polled every half millisecond: a poll of a rectangle takes less.
INTERVALO = 0.0005


def espera(captura, condicao, o_que, limite=LIMITE):
    """Polls captura() until condicao(sample); returns the moment that sample was taken."""
    r = H.sonda(captura, condicao, limite, INTERVALO)
    if r is None:
        raise Falha("the screen did not show %s within %.0f s" % (o_que, limite))
    return r[1]


def espera_estavel(tela, ret, o_que, quieta=0.4, limite=LIMITE):
    """Polls ret until it has not changed for `quieta` seconds. Returns the final content
    and the time at which it first appeared."""
    r = H.aquieta(lambda: tela.regiao(ret), quieta, limite, INTERVALO)
    if r is None:
        raise Falha("%s did not settle within %.0f s" % (o_que, limite))
    return r


class Teclado:
    """A connection of this process to the display, for key presses timed to the
    moment they are sent."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise Falha("cannot open display %s" % display)

    def envia(self, nome, aperta):
        codigo = self.x11.XKeysymToKeycode(self.dpy, self.x11.XStringToKeysym(nome.encode()))
        if not codigo:
            raise Falha("no key code for %s" % nome)
        self.xtst.XTestFakeKeyEvent(self.dpy, codigo, 1 if aperta else 0, 0)
        self.x11.XFlush(self.dpy)

    def toca(self, nome):
        self.envia(nome, True)
        self.envia(nome, False)

    def fecha(self):
        if self.dpy:
            self.x11.XCloseDisplay(self.dpy)
            self.dpy = None


def cpu_segundos(pid):
    """User and system CPU time of a process, all its threads, in seconds."""
    with open("/proc/%d/stat" % pid) as f:
        campos = f.read().rsplit(")", 1)[1].split()
    return (int(campos[11]) + int(campos[12])) / os.sysconf("SC_CLK_TCK")


def uso_de_cpu(pid, segundos):
    """Percent of one core used by the process over the next `segundos`."""
    c0, t0 = cpu_segundos(pid), time.monotonic()
    time.sleep(segundos)
    c1, t1 = cpu_segundos(pid), time.monotonic()
    return 100.0 * (c1 - c0) / (t1 - t0)


def mede_inicio(exe, xvfb, tela):
    """Seconds from starting the program until the title is on the screen: the moment
    the title rectangle first shows what it shows once all is still (and drawn: the
    display's own screen is black)."""
    t0 = time.monotonic()
    prog = H.Programa(exe, xvfb.env(), os.getcwd())

    def vivo():
        if not prog.vivo():
            raise Falha("no title screen: %s" % prog.erros()[-2000:])
    try:
        while True:
            r = H.aquieta(lambda: tela.regiao(H.TITULO), 0.5, t0 + LIMITE - time.monotonic(),
                          INTERVALO, vivo)
            if r is None:
                raise Falha("no title screen within %.0f s" % LIMITE)
            if r[0].strip(b"\0"):
                return prog, r[1] - t0
    except Falha:
        prog.fecha()
        raise


def mede_latencias(teclado, tela, toques):
    """Each press (Right and Left in turn, so the letter stays in view): seconds from
    sending the key press until the work area changes. The presses are 0.1 s apart and
    so fall at every phase of the program's 10 ms passes."""
    latencias = []
    for i in range(toques):
        nome = "Right" if i % 2 == 0 else "Left"
        antes = tela.regiao(H.AREA)
        t0 = time.monotonic()
        teclado.envia(nome, True)
        t1 = espera(lambda: tela.regiao(H.AREA), lambda r: r != antes, "the answer to %s" % nome)
        teclado.envia(nome, False)
        latencias.append(t1 - t0)
        espera_estavel(tela, H.AREA, "the editor", quieta=0.1)
    return latencias


def mede_reproducoes(teclado, tela, vezes):
    """Three key poses with three different orientations (the general case: 101 frames
    and no final frame), then the time from the third Enter, and from each R, until the
    last column of the bar is drawn."""
    for nome in ("Return", "Right", "d", "Return", "Up", "w"):
        teclado.toca(nome)
        time.sleep(0.03)
    espera_estavel(tela, H.AREA, "the editor with two key poses")
    duracoes = []
    for vez in range(vezes + 1):
        fim_da_barra = lambda: tela.pixel(*BARRA_FIM)  # noqa: E731
        t0 = time.monotonic()
        teclado.toca("Return" if vez == 0 else "r")
        if vez > 0:
            # A replay starts from a bar one column wide.
            espera(fim_da_barra, lambda p: not da_cor(p, H.VERDE), "the replay's bar starting again",
                   limite=10)
        t1 = espera(fim_da_barra, lambda p: da_cor(p, H.VERDE), "a full progress bar")
        duracoes.append(t1 - t0)
        espera_estavel(tela, H.TELA, "the menu", quieta=0.3)
    return duracoes


def laco_sem_ritmo():
    """The same measure of a loop that never waits: one core, about 100%."""
    p = subprocess.Popen(["sh", "-c", "while :; do :; done"])
    try:
        time.sleep(0.2)
        return uso_de_cpu(p.pid, 2.0)
    finally:
        p.kill()
        p.wait()


def maquina():
    modelo = "?"
    try:
        with open("/proc/cpuinfo") as f:
            for linha in f:
                if linha.startswith("model name"):
                    modelo = linha.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return "%s, %d núcleos, Linux %s" % (modelo, os.cpu_count(), os.uname().release)


def marca(ok):
    return "ok" if ok else "FORA DO ALVO"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--vezes", type=int, default=3, help="replays measured after the first playback")
    ap.add_argument("--toques", type=int, default=30, help="key presses timed")
    args = ap.parse_args()
    exe = os.path.abspath(args.exe)

    xvfb = H.Xvfb(memoria=True).inicia()
    tela = prog = teclado = None
    try:
        tela = xvfb.tela_mapeada()
        teclado = Teclado(xvfb.display)
        prog, inicio = mede_inicio(exe, xvfb, tela)
        teclado.toca("space")
        espera_estavel(tela, H.TELA, "the editor")
        latencias = mede_latencias(teclado, tela, args.toques)
        time.sleep(1.0)
        cpu = uso_de_cpu(prog.proc.pid, CPU_SEGUNDOS)
        sem_ritmo = laco_sem_ritmo()
        duracoes = mede_reproducoes(teclado, tela, args.vezes)
        if not prog.vivo():
            raise Falha("the program ended during the measurements: %s" % prog.erros()[-2000:])
    except (Falha, subprocess.SubprocessError, RuntimeError) as e:
        sys.stderr.write("programa.py: %s\n" % e)
        return 1
    finally:
        if prog:
            prog.fecha()
        if teclado:
            teclado.fecha()
        xvfb.para()

    lat = statistics.median(latencias)
    print("início até o título na tela       %6.0f ms" % (inicio * 1e3))
    print("tecla até a tela mudar (mediana)  %6.1f ms   (alvo < %.0f ms; %d toques, de %.1f a %.1f ms) %s"
          % (lat * 1e3, LATENCIA_ALVO * 1e3, len(latencias), min(latencias) * 1e3,
             max(latencias) * 1e3, marca(lat < LATENCIA_ALVO)))
    print("CPU no editor parado por %.0f s    %6.1f%% de um núcleo   (alvo < %.0f%%; um laço sem "
          "ritmo, medido igual: %.0f%%) %s"
          % (CPU_SEGUNDOS, cpu, CPU_ALVO, sem_ritmo, marca(cpu < CPU_ALVO)))
    for i, d in enumerate(duracoes):
        dentro = abs(d - DURACAO_ALVO) <= DURACAO_ALVO * DURACAO_FOLGA
        print("%-34s %6.3f s    (alvo %.1f s +/- %d%%) %s"
              % ("terceiro Enter até a barra cheia" if i == 0 else "repetição %d (R)" % i, d,
                 DURACAO_ALVO, DURACAO_FOLGA * 100, marca(dentro)))
    print("máquina: %s" % maquina())
    return 0


if __name__ == "__main__":
    sys.exit(main())
