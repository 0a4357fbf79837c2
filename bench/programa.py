"""Measures the whole program on a private virtual display, each figure printed beside
its target and what it is compared against, all in one run:

  - start-up: from starting the program until the title picture is on the screen,
    beside the same for a minimal program of the library, its mode, a palette and one
    rectangle (bench/inicio_minimo.cpp), started in turn; and the peak memory of each;
  - key latency: from a key press until the screen shows its effect (median, p10 and
    p90), each press after a random pause, beside the same measure of a floor program
    (bench/piso.cpp) on a display of its own, the presses to the two taken in turn;
  - idle CPU: the program in the editor, untouched for 10 s, against a loop without
    pacing measured the same way (one core, 100%);
  - playback length: from the third Enter (and from each R) until the progress bar is
    full; 101 frames of 30 ms, so 3.0 s within 5%;
  - frame intervals: the time between one frame of a playback and the next as the
    screen shows them (the bar grows by 2 pixels a frame), median, p10, p90 and range;
  - key latency during a study-mode playback (`estudo`), at 1x and at 1/4x: from a press
    of T until the trail shows or goes, beside the floor program pressed in turn;
  - idle CPU on every still screen (`cpu`), at scale 1 and at scale 3: the program's
    and its display server's, beside those of the floor program idling over the same
    seconds on a display of its own;
  - the enlarged window (`escalas`): key latency at scale 3 beside the floor program's
    at scale 3, which goes through the library's own conversion, and a study-mode
    playback's CPU (the program's and its display server's) at scales 1, 2 and 3.
  - pointer latency (`ponteiro`): in study mode's editor, with the left button held,
    from a motion of the pointer until the screen shows the letter turned (the work
    area above the pointer changed), beside the floor program's key latency, pressed
    in turn after the same pause.

The screen is read straight from the display's screen file, in well under a
millisecond for the rows that matter, so every time is known to about a millisecond.
The key presses go to the display through its XTest extension from this process
(libXtst, which xdotool brings), so that no process start-up is inside a timed one.

Usage: python3 bench/programa.py --exe build/quat --piso build-bench/bench/piso
                                 [--so inicio,base,estudo,cpu,escalas,ponteiro] [--vezes N]
                                 [--toques N] [--toques-estudo N] [--cpu-segundos S] [--escalas 1,3]
                                 [--semente N] [--minimo EXE] [--inicios N]
                                 [--reproducoes N]
--so runs only the parts named: `inicio` is the first item, `base` the ones after it
up to the last four, `estudo`, `cpu`, `escalas` and `ponteiro` one each.
Exits 1 when something could not be measured; a figure outside its target is marked,
not an error: the figures depend on the machine and on what else it is running.
"""

import argparse
import contextlib
import ctypes
import os
import random
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness as H  # noqa: E402

DURACAO_ALVO = 3.0
DURACAO_FOLGA = 0.05
CPU_ALVO = 3.0          # percent of one core
# Key to screen: the median and the 90th percentile, in seconds, and the program's median
# against the floor program's.
LATENCIA_ALVO = 0.002
LATENCIA_P90_ALVO = 0.003
RAZAO_PISO_ALVO = 1.3
# Before each press a pause drawn from 0 to 20 ms (seeded): presses a fixed time apart,
# a multiple of the 10 ms cycles of the program and of the library, all fall at one
# phase of both, and the spread of the latency looks far smaller than it is.
PAUSA_MAX = 0.020
CPU_SEGUNDOS = 10.0
# The middle row of the progress bar, and its last column in frame 100 (392 + 2 * 100).
BARRA_LINHA = (H.BARRA_X, (H.BARRA_Y1 + H.BARRA_Y2) // 2,
               H.BARRA_X + 200, (H.BARRA_Y1 + H.BARRA_Y2) // 2)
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

    def move(self, x, y):
        """The pointer to (x, y) of the screen, by XTest, sent at once."""
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.x11.XFlush(self.dpy)

    def botao(self, b, aperta):
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent(self.dpy, b, 1 if aperta else 0, 0)
        self.x11.XFlush(self.dpy)

    def fecha(self):
        if self.dpy:
            self.x11.XCloseDisplay(self.dpy)
            self.dpy = None


def cpu_segundos(pid):
    """CPU time of a process's live threads, in seconds, from the scheduler's own count
    in nanoseconds: the user and system times of /proc/PID/stat are whole ticks of
    10 ms, and an idle screen's 1.5% over 8 s is 12 of them, so one tick more or less
    moved a ratio to the floor by 8%."""
    total = 0
    pasta = "/proc/%d/task" % pid
    for tarefa in os.listdir(pasta):
        try:
            with open("%s/%s/schedstat" % (pasta, tarefa)) as f:
                total += int(f.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that ended between the listing and the read
    return total / 1e9


def despertares(pid):
    """Times the threads of a process have been put to sleep and woken again (their
    voluntary context switches): what an idle program costs is mostly how often it
    wakes, and that count, unlike the time each wake takes, does not move with what
    else the machine runs."""
    total = 0
    pasta = "/proc/%d/task" % pid
    for tarefa in os.listdir(pasta):
        try:
            with open("%s/%s/status" % (pasta, tarefa)) as f:
                for linha in f:
                    if linha.startswith("voluntary_ctxt_switches:"):
                        total += int(linha.split()[1])
        except FileNotFoundError:
            pass
    return total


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


def pico_de_memoria(pid):
    """The process's peak resident memory so far (VmHWM), in megabytes."""
    with open("/proc/%d/status" % pid) as f:
        for linha in f:
            if linha.startswith("VmHWM:"):
                return int(linha.split()[1]) / 1024.0
    return float("nan")


def mede_inicios(exe, minimo, vezes):
    """Starts of the program and of the minimal program (bench/inicio_minimo.cpp), in
    turn, each on a new display of its own (a window closed leaves its picture on the
    display's screen): for each, the seconds from the start to the title on the screen
    and its peak memory then."""
    tempos, picos = ([], []), ([], [])
    for _ in range(vezes):
        for i, e in enumerate((exe, minimo)):
            xvfb = prog = None
            try:
                xvfb = H.Xvfb(memoria=True).inicia()
                prog, t = mede_inicio(e, xvfb, xvfb.tela_mapeada())
                picos[i].append(pico_de_memoria(prog.proc.pid))
                tempos[i].append(t)
            finally:
                fecha_tudo((prog,), (), (xvfb,))
    return tempos, picos


def percentil(valores, p):
    """The p-th percentile (0 to 100) of the values, interpolated between neighbours."""
    v = sorted(valores)
    i = (len(v) - 1) * p / 100.0
    a = int(i)
    b = min(a + 1, len(v) - 1)
    return v[a] + (v[b] - v[a]) * (i - a)


def fecha_tudo(programas, teclados, telas):
    """Ends what a measurement started, whichever of it was started (None otherwise)."""
    for p in programas:
        if p:
            p.fecha()
    for t in teclados:
        if t:
            t.fecha()
    for x in telas:
        if x:
            x.para()


def mede_latencia(teclado, tela, nome, pausa, ret=H.AREA):
    """Seconds from sending the press of `nome`, `pausa` seconds after the screen
    settled, until the rectangle ret (by default the work area) changes."""
    espera_estavel(tela, ret, "the screen before a press", quieta=0.1)
    time.sleep(pausa)
    antes = tela.regiao(ret)
    t0 = time.monotonic()
    teclado.envia(nome, True)
    t1 = espera(lambda: tela.regiao(ret), lambda r: r != antes, "the answer to %s" % nome)
    teclado.envia(nome, False)
    return t1 - t0


def mede_latencias(alvos, toques, semente, ret=H.AREA):
    """Each press (Right and Left in turn, so the letter stays in view) to each of the
    alvos, (teclado, tela) pairs, in turn, so that all meet the machine alike. The same
    seeded pauses for each, drawn from 0 to PAUSA_MAX."""
    sorteio = random.Random(semente)
    latencias = [[] for _ in alvos]
    for i in range(toques):
        nome = "Right" if i % 2 == 0 else "Left"
        pausa = sorteio.uniform(0.0, PAUSA_MAX)
        for (teclado, tela), lista in zip(alvos, latencias):
            lista.append(mede_latencia(teclado, tela, nome, pausa, ret))
    return latencias


def barra_cheia(linha):
    """True when the last pixel of a sample of BARRA_LINHA (blue, green, red, unused) has
    the bar's colour."""
    return da_cor((linha[-2], linha[-3], linha[-4]), H.VERDE)


def mede_reproducoes(teclado, tela, vezes):
    """Three key poses with three different orientations (the general case: 101 frames
    and no final frame), then the time from the third Enter, and from each R, until the
    last column of the bar is drawn; and the intervals between the frames, each seen as
    a change of the bar's middle row."""
    for nome in ("Return", "Right", "d", "Return", "Up", "w"):
        teclado.toca(nome)
        time.sleep(0.03)
    espera_estavel(tela, H.AREA, "the editor with two key poses")
    barra = lambda: tela.regiao(BARRA_LINHA)  # noqa: E731
    duracoes, intervalos = [], []
    for vez in range(vezes + 1):
        atual = barra()
        t0 = time.monotonic()
        teclado.toca("Return" if vez == 0 else "r")
        # Every change of the row is a frame, the first one frame 0 (after the full bar
        # of the play before, for a replay), the last one the bar full.
        quadros = []
        while not quadros or not barra_cheia(atual):
            r = H.sonda(barra, lambda a: a != atual, 10, INTERVALO)
            if r is None:
                raise Falha("the screen did not show the next playback frame within 10 s")
            atual = r[0]
            quadros.append(r[1])
        duracoes.append(quadros[-1] - t0)
        intervalos += [b - a for a, b in zip(quadros, quadros[1:])]
        espera_estavel(tela, H.TELA, "the menu", quieta=0.3)
    return duracoes, intervalos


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
    return "%s, %d cores, Linux %s" % (modelo, os.cpu_count(), os.uname().release)


def marca(ok):
    return "ok" if ok else "OFF TARGET"


def ao_editor_estudo(prog, tela, teclado):
    """From study mode's title to its editor, Space pressed once the title is still;
    the check, for the waits after, that the program still runs."""
    def vivo():
        if not prog.vivo():
            raise Falha("the program ended in study mode: %s" % prog.erros()[-2000:])
    r = H.aquieta(lambda: tela.regiao(H.TITULO), 0.3, LIMITE, INTERVALO, vivo)
    if r is None or not r[0].strip(b"\0"):
        raise Falha("no title screen in study mode within %.0f s" % LIMITE)
    teclado.toca("space")
    espera_estavel(tela, H.TELA, "study mode's editor")
    return vivo


@contextlib.contextmanager
def estudo_e_piso(exe, piso_exe):
    """Study mode's editor on a private virtual display, and the floor program on
    another, each with its keyboard: (prog, tela, teclado, tela_piso, teclado_piso,
    vivo), vivo the check that the program still runs; all of it ended afterwards."""
    xvfb = xvfb_piso = prog = piso = teclado = teclado_piso = None
    try:
        xvfb = H.Xvfb(memoria=True).inicia()
        xvfb_piso = H.Xvfb(memoria=True).inicia()
        tela, tela_piso = xvfb.tela_mapeada(), xvfb_piso.tela_mapeada()
        teclado, teclado_piso = Teclado(xvfb.display), Teclado(xvfb_piso.display)
        prog = H.Programa(exe, xvfb.env(), os.getcwd(), ["--estudo"])
        piso = inicia_piso(piso_exe, xvfb_piso, tela_piso)
        vivo = ao_editor_estudo(prog, tela, teclado)
        yield prog, tela, teclado, tela_piso, teclado_piso, vivo
    finally:
        fecha_tudo((prog, piso), (teclado, teclado_piso), (xvfb, xvfb_piso))


def inicia_piso(piso, xvfb, tela):
    """Starts the floor program and waits until its blank work area is on the screen."""
    prog = H.Programa(piso, xvfb.env(), os.getcwd())

    def vivo():
        if not prog.vivo():
            raise Falha("the floor program ended: %s" % prog.erros()[-2000:])
    r = H.sonda(lambda: tela.pixel(*H.AREA[:2]), lambda p: da_cor(p, H.BRANCO), LIMITE,
                INTERVALO, vivo)
    if r is None:
        prog.fecha()
        raise Falha("the floor program showed nothing within %.0f s" % LIMITE)
    return prog


def ms(segundos):
    return segundos * 1e3


# ----------------------------------------------------------------------------------
# Key to screen during a study-mode playback

# The work area above the readout's panel, where the trail is drawn.
ACIMA_DO_PAINEL = (7, 44, 634, 371)
BARRA_Y = (H.BARRA_Y1 + H.BARRA_Y2) // 2
# Three key poses far apart, so that the trail lies mostly clear of the letters.
POSES_ESTUDO = [
    ["a"] * 8 + ["Right"] * 3,
    ["d"] * 8 + ["w"] * 6 + ["Up"] * 2,
    ["d"] * 8 + ["x"] * 8 + ["Left"] * 2,
]
# A press waits for the answer to the one before, for this long, and then for a pause
# drawn over one whole frame of the playback's speed, so that it falls at any phase of
# the frame's wait as well as of the 10 ms cycles.
FOLGA_ESTUDO = 0.040
# Presses stop at frame 85 of 100: at 1x that leaves 450 ms for the pause, the answer
# and the floor's press before the menu, which answers T too.
QUADRO_ULTIMO_TOQUE = 85
# Frame periods in seconds, by speed level (1x: 30 ms, each level down twice as long).
NIVEIS_ESTUDO = ((0, "1x", 0.030), (-2, "1/4x", 0.120))


def da_cor_bgrx(palavra, cor):
    """True when a 32-bit pixel of the screen file (blue, green, red, unused) has the
    colour."""
    return da_cor(((palavra >> 16) & 0xff, (palavra >> 8) & 0xff, palavra & 0xff), cor)


class Presenca:
    """Whether any pixel of a colour is in a rectangle of the screen file, told by a search
    for the exact pixel values the server stores for it (each within the tolerance of
    its 6-bit to 8-bit conversion), found once on the screen: a byte search of the
    rectangle takes a fraction of a millisecond, a per-pixel test of it several."""

    def __init__(self, tela, ret, cor):
        self.tela, self.ret, self.cor = tela, ret, cor
        self.padroes = []

    def aprende(self):
        """Looks for the colour's values on the screen now: True once some are known."""
        dados = self.tela.regiao(self.ret)
        for v in set(memoryview(dados).cast("I")):
            if da_cor_bgrx(v, self.cor):
                p = v.to_bytes(4, "little")
                if p not in self.padroes:
                    self.padroes.append(p)
        return bool(self.padroes)

    def ha(self):
        # By the green byte alone, then the whole pixel around it: a search for the
        # four bytes took 1.0 ms over the rectangle without the colour (the 0 of blue
        # and of the unused byte begin a partial match at every pixel), two polls'
        # interval, and added 0.9 ms to every answer measured; one byte takes 0.02 ms.
        dados = self.tela.regiao(self.ret)
        for p in self.padroes:
            verde = p[1:2]
            i = dados.find(verde)
            while i >= 0:
                if i % 4 == 1 and dados[i - 1:i + 3] == p:
                    return True
                i = dados.find(verde, i + 1)
        return False


def quadro_da_barra(tela):
    """The playback frame the bar shows (its width is 2 pixels a frame, 1 at frame 0), or
    None when there is no bar."""
    linha = tela.regiao((H.BARRA_X, BARRA_Y, H.BARRA_X + 200, BARRA_Y))
    w = 0
    for v in memoryview(linha).cast("I"):
        if not da_cor_bgrx(v, H.VERDE):
            break
        w += 1
    return (w - 1) // 2 if w else None


def poe_poses_estudo(teclado, tela):
    """The three key poses, each captured with Enter; the third Enter starts the playback."""
    for i, teclas in enumerate(POSES_ESTUDO):
        for nome in teclas:
            teclado.toca(nome)
            time.sleep(0.015)
        espera_estavel(tela, H.TELA, "the letter at key pose %d" % (i + 1), quieta=0.3)
        teclado.toca("Return")
        if i < 2:
            espera_estavel(tela, H.TELA, "the editor after capture %d" % (i + 1), quieta=0.3)


def espera_menu(tela, o_que):
    """Waits for the bar to be full and the screen still: the menu after a playback."""
    espera(lambda: quadro_da_barra(tela), lambda q: q == 100, "the bar full after %s" % o_que)
    espera_estavel(tela, H.TELA, "the menu after %s" % o_que, quieta=0.3)


def mede_estudo(exe, piso_exe, toques, semente):
    """Presses of T during study-mode playbacks, at each speed of NIVEIS_ESTUDO, each
    followed by one to the floor program after the same pause. A press's answer is the
    first poll in which the trail (its orange pixels above the readout) is there when it
    was not, or gone when it was: the playback's own frames only ever add to the trail
    while it shows, and draw none while it is hidden. Replays with R give the presses
    the playback time they need. Returns, for each speed, the latencies of the program,
    those of the floor, and the frame period seen on the bar."""
    with estudo_e_piso(exe, piso_exe) as (prog, tela, teclado, tela_piso, teclado_piso, vivo):
        poe_poses_estudo(teclado, tela)

        rastro = Presenca(tela, ACIMA_DO_PAINEL, H.LARANJA_RASTRO)
        r = H.sonda(rastro.aprende, bool, 10, 0.01, vivo)
        if r is None:
            raise Falha("no trail on the screen during the first playback")
        sorteio = random.Random(semente)
        # The trail is on when study mode starts, and stays as the presses leave it.
        ligado = True
        resultados = []
        primeira = True
        for nivel, _, periodo in NIVEIS_ESTUDO:
            latencias, do_piso, periodos = [], [], []
            while len(latencias) < toques:
                if not primeira:
                    espera_menu(tela, "a playback")
                    teclado.toca("r")
                # Right after the third Enter or R: down to this speed (the speed is
                # kept across replays, and stops at 1/4x).
                for _ in range(-nivel):
                    time.sleep(0.015)
                    teclado.toca("minus")
                # The new playback's first frames, not the full bar of the last.
                espera(lambda: quadro_da_barra(tela),
                       lambda q: q is not None and q < QUADRO_ULTIMO_TOQUE // 2,
                       "the playback's first frames")
                primeira = False
                inicio = None
                while True:
                    # Ready for a press: a frame of this playback before the last one
                    # pressed in, and the trail seen as the presses left it (it is empty
                    # for the first frames).
                    r = H.sonda(lambda: (quadro_da_barra(tela), rastro.ha()),
                                lambda a: a[0] is not None and (a[0] > QUADRO_ULTIMO_TOQUE
                                                                or a[1] == ligado),
                                LIMITE, INTERVALO, vivo)
                    if r is None:
                        raise Falha("the trail did not show as expected during a playback")
                    quadro = r[0][0]
                    if quadro > QUADRO_ULTIMO_TOQUE or len(latencias) >= toques:
                        break
                    if inicio is None:
                        inicio = (r[1], quadro)
                    pausa = sorteio.uniform(0.0, periodo)
                    time.sleep(FOLGA_ESTUDO + pausa)
                    t0 = time.monotonic()
                    teclado.envia("t", True)
                    t1 = espera(rastro.ha, lambda h: h != ligado, "the trail toggled by T", 5)
                    teclado.envia("t", False)
                    ligado = not ligado
                    q = quadro_da_barra(tela)
                    if q is not None and q > QUADRO_ULTIMO_TOQUE + 10:
                        raise Falha("a press of T was answered only near the playback's end")
                    latencias.append(t1 - t0)
                    do_piso.append(mede_latencia(teclado_piso, tela_piso, "t", pausa))
                    if q is not None and q > inicio[1]:
                        periodos.append((t1 - inicio[0]) / (q - inicio[1]))
            resultados.append((latencias, do_piso, statistics.median(periodos)))
        if not prog.vivo():
            raise Falha("the program ended during the study-mode presses: %s" % prog.erros()[-2000:])
        return resultados


# ----------------------------------------------------------------------------------
# Pointer to screen in study mode's editor

# The work area above the pointer, where every motion's turn changes the letter and the
# turn's axis, and where the display's own arrow, which it draws into its screen at
# once, never is: the frame is copied to the screen row after row, as the floor's is,
# and its readout's rows, 80% of the way down, came 0.3 ms after the floor's first row.
ACIMA_DO_PONTEIRO = (7, 44, 634, 240)
# The pointer held at the press point and moved in turn to two others, each turning the
# letter to another orientation; all three below ACIMA_DO_PONTEIRO.
PRESSAO = (300, 260)
ALVOS = ((340, 250), (360, 275))
# The pointer's target against the floor's key latency.
RAZAO_PONTEIRO_ALVO = 1.2


def mede_ponteiro(exe, piso_exe, toques, semente):
    """Motions of the pointer with the left button held in study mode's editor, each
    after the screen has been still for 100 ms and a seeded pause of 0 to PAUSA_MAX,
    each followed by a key press to the floor program after the same pause. Returns the
    latencies of the program and of the floor."""
    with estudo_e_piso(exe, piso_exe) as (prog, tela, teclado, tela_piso, teclado_piso, vivo):
        teclado.move(*PRESSAO)
        teclado.botao(1, True)
        espera_estavel(tela, H.TELA, "the arcball after the press")
        sorteio = random.Random(semente)
        latencias, do_piso = [], []
        for i in range(toques):
            pausa = sorteio.uniform(0.0, PAUSA_MAX)
            espera_estavel(tela, ACIMA_DO_PONTEIRO, "the letter before a motion", quieta=0.1)
            time.sleep(pausa)
            antes = tela.regiao(ACIMA_DO_PONTEIRO)
            t0 = time.monotonic()
            teclado.move(*ALVOS[i % 2])
            t1 = espera(lambda: tela.regiao(ACIMA_DO_PONTEIRO), lambda r: r != antes, "the turn after a motion")
            latencias.append(t1 - t0)
            do_piso.append(mede_latencia(teclado_piso, tela_piso, "t", pausa))
        teclado.botao(1, False)
        if not prog.vivo():
            raise Falha("the program ended during the motions: %s" % prog.erros()[-2000:])
        return latencias, do_piso


def imprime_ponteiro(latencias, do_piso):
    m, mp = statistics.median(latencias), statistics.median(do_piso)
    razao = m / mp
    print("pointer motion to the changed screen, study mode's arcball held (median, p10 and p90; the floor "
          "program's key press next, after the same pause)")
    print("  %6.2f ms (p10 %.2f, p90 %.2f; from %.2f to %.2f ms; %d motions)   floor %.2f ms (p10 %.2f, "
          "p90 %.2f)   ratio %.2f (target < %.1f) %s"
          % (ms(m), ms(percentil(latencias, 10)), ms(percentil(latencias, 90)), ms(min(latencias)),
             ms(max(latencias)), len(latencias), ms(mp), ms(percentil(do_piso, 10)),
             ms(percentil(do_piso, 90)), razao, RAZAO_PONTEIRO_ALVO, marca(razao < RAZAO_PONTEIRO_ALVO)))


# ----------------------------------------------------------------------------------
# Idle CPU on every still screen


class Vista:
    """The program's picture on a display n times its size, its window at the display's
    corner: pixel (x, y) of the 640x480 frame is at (n x, n y). Its samples are the
    frame's rows, one row of each block, enough to tell one still screen from another."""

    def __init__(self, tela, n):
        self.tela, self.n = tela, n

    def quadro(self):
        n = self.n
        return b"".join(self.tela.regiao((0, y, 640 * n - 1, y)) for y in range(0, 480 * n, n))

    def quadro_da_barra(self):
        n, w = self.n, 0
        linha = self.tela.regiao((H.BARRA_X * n, BARRA_Y * n, (H.BARRA_X + 200) * n, BARRA_Y * n))
        for v in memoryview(linha).cast("I")[::n]:
            if not da_cor_bgrx(v, H.VERDE):
                break
            w += 1
        return (w - 1) // 2 if w else None


def mede_cpu_telas(exe, piso_exe, n, segundos):
    """The program at scale n through every screen that waits for a key, each measured,
    once the screen has been still for half a second, for `segundos`: its CPU and its
    display server's, and over the same seconds those of the floor program at the same
    scale, idle all along on a display of its own. Returns a list of (screen, program,
    its server, floor, its server), in percent of one core."""
    tamanho = "%dx%dx24" % (640 * n, 480 * n)
    args = ["--escala", str(n)] if n > 1 else []
    xvfb = xvfb_piso = prog = piso = teclado = None
    linhas = []
    try:
        xvfb = H.Xvfb(tamanho, memoria=True).inicia()
        xvfb_piso = H.Xvfb(tamanho, memoria=True).inicia()
        vista, vista_piso = Vista(xvfb.tela_mapeada(), n), Vista(xvfb_piso.tela_mapeada(), n)
        teclado = Teclado(xvfb.display)
        piso = H.Programa(piso_exe, xvfb_piso.env(), os.getcwd(), args)
        r = H.sonda(vista_piso.quadro, lambda q: q.strip(b"\0"), LIMITE, 0.01)
        if r is None or not piso.vivo():
            raise Falha("the floor program showed nothing at scale %d: %s" % (n, piso.erros()[-2000:]))

        def vivo():
            if not prog.vivo():
                raise Falha("the program ended: %s" % prog.erros()[-2000:])

        def quieta(o_que):
            r = H.aquieta(vista.quadro, 0.5, LIMITE, 0.01, vivo)
            if r is None:
                raise Falha("%s did not settle within %.0f s" % (o_que, LIMITE))
            return r[0]

        def muda(nomes, o_que):
            antes = vista.quadro()
            for nome in nomes:
                teclado.toca(nome)
                time.sleep(0.015)
            if H.sonda(vista.quadro, lambda q: q != antes, LIMITE, 0.005, vivo) is None:
                raise Falha("the screen did not change for %s" % o_que)
            return quieta(o_que)

        def segura_ate(nome, igual, o_que):
            teclado.envia(nome, True)
            try:
                if H.sonda(vista.quadro, lambda q: q == igual, LIMITE, 0.005, vivo) is None:
                    raise Falha("%s did not come back with %s held" % (o_que, nome))
            finally:
                teclado.envia(nome, False)
            return quieta(o_que)

        def mede(tela):
            pids = (prog.proc.pid, xvfb.proc.pid, piso.proc.pid, xvfb_piso.proc.pid)
            d0 = [despertares(p) for p in (prog.proc.pid, piso.proc.pid)]
            c0, t0 = [cpu_segundos(p) for p in pids], time.monotonic()
            time.sleep(segundos)
            c1, t1 = [cpu_segundos(p) for p in pids], time.monotonic()
            d1 = [despertares(p) for p in (prog.proc.pid, piso.proc.pid)]
            linhas.append((tela,) + tuple(100.0 * (b - a) / (t1 - t0) for a, b in zip(c0, c1))
                          + tuple((b - a) / (t1 - t0) for a, b in zip(d0, d1)))

        def ate_a_reproducao(o_que):
            # The key poses of mede_reproducoes; the third Enter is left to the caller.
            for nome in ("Return", "Right", "d", "Return", "Up", "w"):
                teclado.toca(nome)
                time.sleep(0.03)
            quieta(o_que)

        for estudo in (False, True):
            prog = H.Programa(exe, xvfb.env(), os.getcwd(), args + (["--estudo"] if estudo else []))
            r = H.sonda(vista.quadro, lambda q: q.strip(b"\0"), LIMITE, 0.01, vivo)
            if r is None:
                raise Falha("no title screen at scale %d" % n)
            quieta("the title")
            if not estudo:
                mede("title")
            editor = muda(["space"], "the editor")
            mede("editor (study)" if estudo else "editor")
            if not estudo:
                muda(["h"], "the help page")
                mede("help (H in the editor)")
                segura_ate("F3", editor, "the editor")
                ate_a_reproducao("the editor with two key poses")
                teclado.toca("Return")
                espera(vista.quadro_da_barra, lambda q: q == 100, "the bar full")
                quieta("the menu")
                mede("menu after the playback")
            else:
                ate_a_reproducao("study mode's editor with two key poses")
                teclado.toca("Return")
                espera(vista.quadro_da_barra, lambda q: q is not None and q >= 20, "frame 20")
                teclado.toca("space")
                quieta("the paused playback")
                mede("paused playback (study)")
                teclado.toca("space")
                espera(vista.quadro_da_barra, lambda q: q == 100, "the bar full")
                menu = quieta("study mode's menu")
                mede("menu (study)")
                muda(["g"], "the speed plot")
                mede("speed plot (study)")
                teclado.toca("x")
                if H.sonda(vista.quadro, lambda q: q == menu, LIMITE, 0.005, vivo) is None:
                    raise Falha("the menu did not come back after the plot")
                muda(["h"], "help page 1")
                muda(["F4"], "study mode's help page")
                mede("study mode's help (F4)")
            prog.fecha()
            prog = None
        return linhas
    finally:
        fecha_tudo((prog, piso), (teclado,), (xvfb, xvfb_piso))



# ----------------------------------------------------------------------------------
# The enlarged window: key to screen at a scale beside the floor's, and a playback's CPU


def mede_latencias_escala(exe, piso_exe, n, toques, semente):
    """Key presses to the program at scale n and to the floor program at the same scale
    (which enlarges its frames and goes through the library's own conversion), in turn,
    each on a display of its own. A press's answer is the first change of the work
    area's middle row, one row of each block, which the letter crosses at rest: the
    whole enlarged area takes milliseconds to read."""
    tamanho = "%dx%dx24" % (640 * n, 480 * n)
    xvfb = xvfb_piso = prog = piso = teclado = teclado_piso = None
    linha = (H.AREA[0] * n, 240 * n, H.AREA[2] * n, 240 * n)
    try:
        xvfb = H.Xvfb(tamanho, memoria=True).inicia()
        xvfb_piso = H.Xvfb(tamanho, memoria=True).inicia()
        tela, tela_piso = xvfb.tela_mapeada(), xvfb_piso.tela_mapeada()
        teclado, teclado_piso = Teclado(xvfb.display), Teclado(xvfb_piso.display)
        prog = H.Programa(exe, xvfb.env(), os.getcwd(), ["--escala", str(n)])
        piso = H.Programa(piso_exe, xvfb_piso.env(), os.getcwd(), ["--escala", str(n)])
        for t, o_que in ((tela, "the program's title"), (tela_piso, "the floor program")):
            if H.sonda(lambda: t.regiao(linha), lambda r: r.strip(b"\0"), LIMITE, 0.01) is None:
                raise Falha("%s did not show at scale %d" % (o_que, n))
        teclado.toca("space")
        espera_estavel(tela, linha, "the editor at scale %d" % n)
        return mede_latencias([(teclado, tela), (teclado_piso, tela_piso)], toques, semente, linha)
    finally:
        fecha_tudo((prog, piso), (teclado, teclado_piso), (xvfb, xvfb_piso))


def mede_cpu_reproducao(exe, n, vezes, segundos=2.0):
    """A study-mode playback at scale n (the key poses of mede_reproducoes): the CPU of
    the program and of its display server over `segundos` from its 10th frame, in
    percent of one core, the median of `vezes` playbacks (the first, then replays)."""
    tamanho = "%dx%dx24" % (640 * n, 480 * n)
    args = (["--escala", str(n)] if n > 1 else []) + ["--estudo"]
    xvfb = prog = teclado = None
    medidas = []
    try:
        xvfb = H.Xvfb(tamanho, memoria=True).inicia()
        vista = Vista(xvfb.tela_mapeada(), n)
        teclado = Teclado(xvfb.display)
        prog = H.Programa(exe, xvfb.env(), os.getcwd(), args)

        def vivo():
            if not prog.vivo():
                raise Falha("the program ended at scale %d: %s" % (n, prog.erros()[-2000:]))
        if H.aquieta(vista.quadro, 0.3, LIMITE, 0.01, vivo) is None:
            raise Falha("no title at scale %d" % n)
        teclado.toca("space")
        H.aquieta(vista.quadro, 0.3, LIMITE, 0.01, vivo)
        for nome in ("Return", "Right", "d", "Return", "Up", "w"):
            teclado.toca(nome)
            time.sleep(0.03)
        H.aquieta(vista.quadro, 0.3, LIMITE, 0.01, vivo)
        for vez in range(vezes):
            teclado.toca("Return" if vez == 0 else "r")
            espera(vista.quadro_da_barra, lambda q: q is not None and 10 <= q < 20, "frame 10 at scale %d" % n)
            pids = (prog.proc.pid, xvfb.proc.pid)
            c0, t0 = [cpu_segundos(p) for p in pids], time.monotonic()
            time.sleep(segundos)
            c1, t1 = [cpu_segundos(p) for p in pids], time.monotonic()
            q = vista.quadro_da_barra()
            if q is None or q >= 100:
                raise Falha("the playback ended within the seconds measured")
            medidas.append(100.0 * (sum(c1) - sum(c0)) / (t1 - t0))
            espera(vista.quadro_da_barra, lambda q: q == 100, "the bar full at scale %d" % n)
            H.aquieta(vista.quadro, 0.3, LIMITE, 0.01, vivo)
        return statistics.median(medidas), medidas
    finally:
        fecha_tudo((prog,), (teclado,), (xvfb,))


# Key to screen at scale 3 against the floor's; a playback's CPU at scale 3 against scale 1.
RAZAO_PISO_ESCALA_ALVO = 1.0
RAZAO_CPU_ESCALA_ALVO = 2.5


def imprime_escalas(latencias, do_piso, n, cpus):
    m, mp = statistics.median(latencias), statistics.median(do_piso)
    print("key to the changed screen at scale %d, median  %.2f ms (p10 %.2f, p90 %.2f; %d presses); the floor "
          "program at scale %d (the library's conversion): %.2f ms (p10 %.2f, p90 %.2f); ratio %.2f (target at "
          "most %.1f) %s"
          % (n, ms(m), ms(percentil(latencias, 10)), ms(percentil(latencias, 90)), len(latencias), n, ms(mp),
             ms(percentil(do_piso, 10)), ms(percentil(do_piso, 90)), m / mp, RAZAO_PISO_ESCALA_ALVO,
             marca(m / mp <= RAZAO_PISO_ESCALA_ALVO)))
    um = cpus[0][1][0]
    for escala, (mediana, todas) in cpus:
        print("a study playback at scale %d: program and its X server %5.1f%% of one core (median of %d: %s); "
              "%.2f times scale 1%s"
              % (escala, mediana, len(todas), ", ".join("%.1f" % v for v in todas), mediana / um,
                 (" (target at most %.1f at scale 3) %s" % (RAZAO_CPU_ESCALA_ALVO,
                                                            marca(mediana / um <= RAZAO_CPU_ESCALA_ALVO)))
                 if escala == 3 else ""))


PARTES = ("inicio", "base", "estudo", "cpu", "escalas", "ponteiro")
# The start to the title against the minimal program's.
RAZAO_INICIO_ALVO = 1.3


def imprime_inicios(tempos, picos):
    (t, t_min), (m, m_min) = [statistics.median(v) for v in tempos], [statistics.median(v) for v in picos]
    print("start to the title on the screen   %6.1f ms   (median of %d starts, from %.1f to %.1f ms); the "
          "minimal program (bench/inicio_minimo), started in turn: %.1f ms (from %.1f to %.1f ms); ratio "
          "%.2f (target at most %.1f) %s"
          % (ms(t), len(tempos[0]), ms(min(tempos[0])), ms(max(tempos[0])), ms(t_min), ms(min(tempos[1])),
             ms(max(tempos[1])), t / t_min, RAZAO_INICIO_ALVO, marca(t / t_min <= RAZAO_INICIO_ALVO)))
    print("peak memory at the title           %6.1f MB   (VmHWM, median); the minimal program: %.1f MB, "
          "%.1f MB more" % (m, m_min, m - m_min))


def mede_base(args, exe):
    """The measurements of the program's default mode, printed."""
    xvfb = H.Xvfb(memoria=True).inicia()
    xvfb_piso = None
    prog = piso = teclado = teclado_piso = None
    try:
        xvfb_piso = H.Xvfb(memoria=True).inicia()
        tela, tela_piso = xvfb.tela_mapeada(), xvfb_piso.tela_mapeada()
        teclado, teclado_piso = Teclado(xvfb.display), Teclado(xvfb_piso.display)
        prog, _ = mede_inicio(exe, xvfb, tela)
        piso = inicia_piso(os.path.abspath(args.piso), xvfb_piso, tela_piso)
        teclado.toca("space")
        espera_estavel(tela, H.TELA, "the editor")
        latencias, do_piso = mede_latencias([(teclado, tela), (teclado_piso, tela_piso)],
                                             args.toques, args.semente)
        piso.fecha()
        piso = None
        time.sleep(1.0)
        cpu = uso_de_cpu(prog.proc.pid, CPU_SEGUNDOS)
        sem_ritmo = laco_sem_ritmo()
        duracoes, intervalos = mede_reproducoes(teclado, tela, args.vezes)
        if not prog.vivo():
            raise Falha("the program ended during the measurements: %s" % prog.erros()[-2000:])
    finally:
        fecha_tudo((prog, piso), (teclado, teclado_piso), (xvfb, xvfb_piso))

    lat, lat_piso = statistics.median(latencias), statistics.median(do_piso)
    p10, p90 = percentil(latencias, 10), percentil(latencias, 90)
    razao = lat / lat_piso
    print("key to the changed screen, median  %6.2f ms   (target < %.0f ms; %d presses, each after "
          "a pause of 0 to %.0f ms) %s"
          % (ms(lat), ms(LATENCIA_ALVO), len(latencias), ms(PAUSA_MAX), marca(lat < LATENCIA_ALVO)))
    print("  p10 and p90                      %6.2f and %.2f ms   (p90 target < %.0f ms; from %.2f to "
          "%.2f ms) %s"
          % (ms(p10), ms(p90), ms(LATENCIA_P90_ALVO), ms(min(latencias)), ms(max(latencias)),
             marca(p90 < LATENCIA_P90_ALVO)))
    print("  floor program (bench/piso)       %6.2f ms   (p10 %.2f, p90 %.2f ms); ratio %.2f "
          "(target < %.1f) %s"
          % (ms(lat_piso), ms(percentil(do_piso, 10)), ms(percentil(do_piso, 90)), razao,
             RAZAO_PISO_ALVO, marca(razao < RAZAO_PISO_ALVO)))
    print("CPU idle in the editor for %.0f s   %6.1f%% of one core   (target < %.0f%%; a loop without "
          "pacing, measured the same way: %.0f%%) %s"
          % (CPU_SEGUNDOS, cpu, CPU_ALVO, sem_ritmo, marca(cpu < CPU_ALVO)))
    for i, d in enumerate(duracoes):
        dentro = abs(d - DURACAO_ALVO) <= DURACAO_ALVO * DURACAO_FOLGA
        print("%-35s %6.3f s    (target %.1f s +/- %d%%) %s"
              % ("third Enter to the bar full" if i == 0 else "replay %d (R)" % i, d,
                 DURACAO_ALVO, DURACAO_FOLGA * 100, marca(dentro)))
    print("interval between frames on screen %6.2f ms   (p10 %.2f, p90 %.2f ms; from %.2f to %.2f ms; "
          "%d intervals; the beat: 30 ms)"
          % (ms(statistics.median(intervalos)), ms(percentil(intervalos, 10)),
             ms(percentil(intervalos, 90)), ms(min(intervalos)), ms(max(intervalos)),
             len(intervalos)))


def imprime_estudo(resultados):
    print("a press of T to the changed screen, during a study-mode playback "
          "(median, p10 and p90; the floor program pressed next, after the same pause)")
    for (_, nome, periodo), (lat, piso, visto) in zip(NIVEIS_ESTUDO, resultados):
        m, mp = statistics.median(lat), statistics.median(piso)
        razao = m / mp
        print("  at %-4s (frame of %3.0f ms; seen %5.1f ms)  %6.2f ms (p10 %.2f, p90 %.2f; from %.2f to "
              "%.2f ms; %d presses)   floor %.2f ms (p10 %.2f, p90 %.2f)   ratio %.2f (target < %.1f) %s"
              % (nome, ms(periodo), ms(visto), ms(m), ms(percentil(lat, 10)), ms(percentil(lat, 90)),
                 ms(min(lat)), ms(max(lat)), len(lat), ms(mp), ms(percentil(piso, 10)),
                 ms(percentil(piso, 90)), razao, RAZAO_PISO_ALVO, marca(razao < RAZAO_PISO_ALVO)))


# Idle CPU on a screen against the floor program's over the same seconds.
RAZAO_CPU_ALVO = 1.2


def imprime_cpu(por_escala, segundos):
    print("idle CPU on each screen, %.0f s each once the screen has been still for 0.5 s (%% of one core; "
          "target: at most %.1f times the floor program, measured over the same seconds)"
          % (segundos, RAZAO_CPU_ALVO))
    print("  %-6s %-31s %8s %8s %8s %8s %7s %17s" % ("scale", "screen", "program", "its X", "floor",
                                                     "its X", "ratio", "wake-ups/s"))
    print("  %-6s %-31s %8s %8s %8s %8s %7s %17s" % ("", "", "", "(Xvfb)", "(piso)", "(Xvfb)", "",
                                                     "program   floor"))
    soma_p = soma_m = 0.0
    for n, linhas in por_escala:
        for tela, p, px, m, mx, dp, dm in linhas:
            razao = p / m if m > 0 else float("inf")
            soma_p, soma_m = soma_p + p, soma_m + m
            print("  %-6d %-31s %7.1f%% %7.1f%% %7.1f%% %7.1f%% %7.2f %8.0f %7.0f  %s"
                  % (n, tela, p, px, m, mx, razao, dp, dm, marca(razao <= RAZAO_CPU_ALVO)))
    # One screen's ratio moves by a quarter from one run to the next, the floor's own
    # figure as much from one screen to the next: the sum over all of them is steadier.
    if soma_m > 0:
        print("  all screens together: program %.1f%%, floor %.1f%%, ratio %.2f %s"
              % (soma_p, soma_m, soma_p / soma_m, marca(soma_p / soma_m <= RAZAO_CPU_ALVO)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--piso", required=True, help="the floor program, bench/piso")
    ap.add_argument("--minimo", help="the minimal program of the start-up, bench/inicio_minimo "
                    "(by default beside the floor program)")
    ap.add_argument("--inicios", type=int, default=15, help="starts timed, of each program")
    ap.add_argument("--reproducoes", type=int, default=5,
                    help="study playbacks whose CPU is measured at each scale")
    ap.add_argument("--so", default=",".join(PARTES),
                    help="the parts to run, of %s (all by default)" % ",".join(PARTES))
    ap.add_argument("--vezes", type=int, default=3, help="replays measured after the first playback")
    ap.add_argument("--toques", type=int, default=120, help="key presses timed, to each program")
    ap.add_argument("--toques-estudo", type=int, default=60,
                    help="presses of T timed during study-mode playbacks, at each speed")
    ap.add_argument("--cpu-segundos", type=float, default=8.0,
                    help="seconds of CPU measured on each still screen")
    ap.add_argument("--escalas", default="1,3", help="window scales of the idle CPU on every screen")
    ap.add_argument("--semente", type=int, default=1, help="seed of the pauses before the presses")
    args = ap.parse_args()
    partes = [p for p in args.so.split(",") if p]
    if not partes or any(p not in PARTES for p in partes):
        ap.error("--so takes parts of %s" % ",".join(PARTES))
    exe, piso = os.path.abspath(args.exe), os.path.abspath(args.piso)
    try:
        escalas = [int(e) for e in args.escalas.split(",") if e]
    except ValueError:
        escalas = []
    if not escalas or any(not 1 <= e <= 4 for e in escalas):
        ap.error("--escalas takes scales from 1 to 4, separated by commas")

    minimo = os.path.abspath(args.minimo or os.path.join(os.path.dirname(piso), "inicio_minimo"))

    try:
        if "inicio" in partes:
            imprime_inicios(*mede_inicios(exe, minimo, args.inicios))
        if "base" in partes:
            mede_base(args, exe)
        if "estudo" in partes:
            imprime_estudo(mede_estudo(exe, piso, args.toques_estudo, args.semente))
        if "ponteiro" in partes:
            imprime_ponteiro(*mede_ponteiro(exe, piso, args.toques, args.semente))
        if "cpu" in partes:
            imprime_cpu([(n, mede_cpu_telas(exe, piso, n, args.cpu_segundos)) for n in escalas],
                        args.cpu_segundos)
        if "escalas" in partes:
            lat, lat_piso = mede_latencias_escala(exe, piso, 3, args.toques, args.semente)
            cpus = [(n, mede_cpu_reproducao(exe, n, args.reproducoes)) for n in (1, 2, 3)]
            imprime_escalas(lat, lat_piso, 3, cpus)
    except (Falha, subprocess.SubprocessError, RuntimeError) as e:
        sys.stderr.write("programa.py: %s\n" % e)
        return 1
    print("machine: %s" % maquina())
    return 0


if __name__ == "__main__":
    sys.exit(main())
