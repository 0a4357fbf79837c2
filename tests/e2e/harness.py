"""Machinery shared by the end-to-end tests: a private virtual X display, the program
under test, the keyboard, screenshots read back as pixels, the colours and rectangles of
the program's screen, the editor's key poses in its own floats for pose files, and
datafiles made on the spot for the start-up tests.

Every test file runs as `python3 test_x.py --exe <path to the program>`.  Each wait
polls screenshots until the screen shows what is expected or a bounded time runs out;
the program and the display are killed at the end whatever happens.
"""

import argparse
import math
import mmap
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

# Set by principal() from --exe.
EXE = None

# A sanitizer build starts and draws several times slower than a normal one, so every
# wait is generous; the polls themselves are fast, so a normal run never waits long.
ESPERA = float(os.environ.get("QUAT_E2E_ESPERA", "30"))

CONVERT = "/usr/bin/convert"
DAT = "/usr/bin/dat"

# Screen layout, both corners inclusive.
TELA = (0, 0, 639, 479)
AREA = (7, 44, 634, 454)           # work area, where the letter is drawn
TITULO = (111, 101, 528, 378)      # title picture
AJUDA = (111, 18, 528, 461)        # help pages
BARRA_X, BARRA_Y1, BARRA_Y2 = 392, 462, 473
FAIXA_BARRA = (0, 455, 639, 479)   # everything below the work area, bar included
# The centred letter at rest, as projected (its corners M[12] and M[2]).
LETRA_REPOUSO = (293, 196, 345, 284)


def de6(v):
    """8-bit screen value of a 6-bit palette component."""
    return v * 255 // 63


# Colours of the palette as the X server shows them.
PRETO = (0, 0, 0)
BRANCO = (de6(63), de6(63), de6(63))   # 255: the blank work area
VERMELHO = (de6(48), 0, 0)             # 4: the letter being posed, the imprints
VERDE = (0, de6(40), 0)                # 249: the moving letter, the progress bar
LARANJA_RASTRO = (de6(54), de6(27), 0)  # 33: study mode's trail
# The 6-bit to 8-bit conversion of the X server's colour emulation rounds either way.
TOLERANCIA = 4


def principal():
    """Entry point of a test file: takes --exe, hands the rest to unittest."""
    global EXE
    ap = argparse.ArgumentParser(add_help=False)
    ap.add_argument("--exe", required=True)
    args, resto = ap.parse_known_args()
    EXE = os.path.abspath(args.exe)
    if not os.access(EXE, os.X_OK):
        sys.stderr.write("program not found or not executable: %s\n" % EXE)
        sys.exit(2)
    unittest.main(argv=[sys.argv[0]] + resto, verbosity=2)


def pasta_do_exe():
    return os.path.dirname(os.path.realpath(EXE))


def dados_reais():
    """The datafile that the build puts beside the program."""
    return os.path.join(pasta_do_exe(), "quat.dat")


# ----------------------------------------------------------------------------------
# Screenshots


class Tela:
    """A screenshot: width, height and the RGB bytes, row by row."""

    def __init__(self, w, h, rgb):
        self.w, self.h, self.rgb = w, h, rgb

    def __eq__(self, outra):
        return (self.w, self.h, self.rgb) == (outra.w, outra.h, outra.rgb)

    __hash__ = None

    def pixel(self, x, y):
        i = (y * self.w + x) * 3
        return tuple(self.rgb[i:i + 3])

    def _linha(self, y, x1, x2):
        i = (y * self.w + x1) * 3
        return self.rgb[i:(y * self.w + x2 + 1) * 3]

    def mascaras(self, cor, ret=TELA, tol=TOLERANCIA):
        """For each row of ret: (y, an int with one 0x01 byte per pixel of the colour)."""
        x1, y1, x2, y2 = ret
        tabelas = [bytes(1 if abs(i - c) <= tol else 0 for i in range(256)) for c in cor]
        for y in range(y1, y2 + 1):
            linha = self._linha(y, x1, x2)
            m = -1
            for canal in range(3):
                m &= int.from_bytes(linha[canal::3].translate(tabelas[canal]), "big")
            yield y, m

    def conta(self, cor, ret=TELA, tol=TOLERANCIA):
        """Number of pixels of the colour in ret."""
        return sum(bin(m).count("1") for _, m in self.mascaras(cor, ret, tol))

    def caixa(self, cor, ret=TELA, tol=TOLERANCIA):
        """Bounding box (x1, y1, x2, y2) of the colour in ret, or None."""
        x1, _, x2, _ = ret
        n = x2 - x1 + 1
        cx1 = cy1 = cx2 = cy2 = None
        for y, m in self.mascaras(cor, ret, tol):
            if not m:
                continue
            b = m.to_bytes(n, "big")
            a, z = b.find(1), b.rfind(1)
            cx1 = a if cx1 is None else min(cx1, a)
            cx2 = z if cx2 is None else max(cx2, z)
            if cy1 is None:
                cy1 = y
            cy2 = y
        if cy1 is None:
            return None
        return (x1 + cx1, cy1, x1 + cx2, cy2)

    def recorte(self, ret):
        x1, y1, x2, y2 = ret
        return b"".join(self._linha(y, x1, x2) for y in range(y1, y2 + 1))

    def diferentes(self, outra, ret=TELA):
        """Number of pixels of ret that differ at all between the two screenshots."""
        x1, y1, x2, y2 = ret
        n = x2 - x1 + 1
        total = 0
        for y in range(y1, y2 + 1):
            a, b = self._linha(y, x1, x2), outra._linha(y, x1, x2)
            if a == b:
                continue
            m = 0
            for canal in range(3):
                m |= int.from_bytes(a[canal::3], "big") ^ int.from_bytes(b[canal::3], "big")
            total += n - m.to_bytes(n, "big").count(0)
        return total

    def diferentes_fora(self, outra, ret):
        """Differing pixels of the whole screen outside ret."""
        x1, y1, x2, y2 = ret
        faixas = [(0, 0, self.w - 1, y1 - 1), (0, y2 + 1, self.w - 1, self.h - 1),
                  (0, y1, x1 - 1, y2), (x2 + 1, y1, self.w - 1, y2)]
        return sum(self.diferentes(outra, f) for f in faixas if f[0] <= f[2] and f[1] <= f[3])

    def ppm(self):
        return b"P6\n%d %d\n255\n" % (self.w, self.h) + self.rgb

    def salva_png(self, caminho):
        subprocess.run([CONVERT, "ppm:-", "png:" + caminho], input=self.ppm(),
                       check=False, timeout=30, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)


def le_figura(caminho):
    """A picture file (the README's PNG screenshots) as a Tela, through ImageMagick."""
    r = subprocess.run([CONVERT, caminho, "-depth", "8", "ppm:-"], capture_output=True,
                       check=True, timeout=60)
    cabeca = r.stdout.split(b"\n", 3)
    w, h = (int(v) for v in cabeca[1].split())
    return Tela(w, h, cabeca[3][:w * h * 3])


def area(ret):
    return (ret[2] - ret[0] + 1) * (ret[3] - ret[1] + 1)


def perto(caixa, esperada, folga):
    """True when each side of the box lies within folga pixels of the expected one."""
    return caixa is not None and all(abs(a - b) <= folga for a, b in zip(caixa, esperada))


def editor_em_repouso(tela):
    """The editor just started: the work area blank but for the centred letter."""
    if not perto(tela.caixa(VERMELHO, AREA), LETRA_REPOUSO, 2):
        return False
    return tela.conta(BRANCO, AREA) + tela.conta(VERMELHO, AREA) == area(AREA)


def largura_barra(tela):
    """Width of the progress bar (its colour-249 columns in row 467 from column 392),
    0 when there is none."""
    y = (BARRA_Y1 + BARRA_Y2) // 2
    b = next(tela.mascaras(VERDE, (BARRA_X, y, 639, y)))[1]
    if not b:
        return 0
    s = b.to_bytes(640 - BARRA_X, "big")
    return s.index(0) if 0 in s else len(s)


# ----------------------------------------------------------------------------------
# Waiting on the screen: every wait of the tests and of the scripts is one of these two.


def sonda(captura, condicao, limite, intervalo, verifica=None):
    """Polls captura() until condicao(sample) holds: (that sample, the moment just before
    it was taken), or None after limite seconds. verifica() runs after each poll that
    missed, and stops the wait by raising."""
    fim = time.monotonic() + limite
    while True:
        agora = time.monotonic()
        amostra = captura()
        if condicao(amostra):
            return amostra, agora
        if verifica:
            verifica()
        if time.monotonic() > fim:
            return None
        time.sleep(intervalo)


def aquieta(captura, quieta, limite, intervalo, verifica=None):
    """Polls captura() until it has returned the same for `quieta` seconds: (that
    sample, the moment it first appeared), or None after limite seconds. verifica() as
    for sonda."""
    fim = time.monotonic() + limite
    atual, desde = captura(), time.monotonic()
    while True:
        time.sleep(intervalo)
        agora = time.monotonic()
        amostra = captura()
        if amostra != atual:
            atual, desde = amostra, agora
        elif agora - desde >= quieta:
            return atual, desde
        if verifica:
            verifica()
        if time.monotonic() > fim:
            return None


# ----------------------------------------------------------------------------------
# The virtual display


def _morre_com_o_pai():
    """Run in a child before exec: the child gets SIGKILL when the test process dies,
    so that neither a display nor the program outlives a test killed by a time-out."""
    import ctypes
    PR_SET_PDEATHSIG = 1
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
    except Exception:
        pass


# A key held longer than the server's auto-repeat delay (660 ms unless set) sends new
# presses. The tests hold keys only until the screen answers, which on a loaded machine
# or with a sanitized build can take longer; with the delay well above any such wait a
# hold is one press, and the one test about repeats asks for the server's own delay.
ATRASO_REPETICAO_MS = 3000


class TelaMapeada:
    """The virtual display's screen file, mapped: an XWD picture, that is a header of
    big-endian 32-bit fields, the colour table, then the pixels row after row, 32 bits
    each (blue, green, red, unused) at depth 24. Reading a rectangle of it takes well
    under a millisecond."""

    def __init__(self, caminho):
        with open(caminho, "rb") as f:
            self.mm = mmap.mmap(f.fileno(), 0, prot=mmap.PROT_READ)
        campo = struct.unpack(">25I", self.mm[:100])
        self.w, self.h = campo[4], campo[5]
        if campo[11] != 32 or campo[12] != self.w * 4 or campo[7] != 0:
            self.mm.close()
            raise RuntimeError("unexpected screen file layout: %d bits a pixel, %d bytes a line"
                               % (campo[11], campo[12]))
        # Pixels start after the header (its length is its first field) and the colours.
        self.inicio = campo[0] + 12 * campo[19]

    def regiao(self, ret):
        """The raw pixels of a rectangle, for comparing one moment with another."""
        x1, y1, x2, y2 = ret
        linha = self.w * 4
        return b"".join(self.mm[self.inicio + y * linha + x1 * 4:self.inicio + y * linha + (x2 + 1) * 4]
                        for y in range(y1, y2 + 1))

    def pixel(self, x, y):
        i = self.inicio + (y * self.w + x) * 4
        return self.mm[i + 2], self.mm[i + 1], self.mm[i]

    def tela(self):
        # The server draws into the file while it is read: a copy taken during a blit
        # can hold rows of two frames. Two copies in a row that agree almost always hold
        # one moment, but not when the server stops in the middle of a copy, as it can
        # on a loaded machine: a check of one screenshot that a torn one would fail
        # reads again before it fails.
        fim = self.inicio + self.w * self.h * 4
        px = self.mm[self.inicio:fim]
        for _ in range(100):
            outra = self.mm[self.inicio:fim]
            if outra == px:
                break
            px = outra
        rgb = bytearray(self.w * self.h * 3)
        rgb[0::3] = px[2::4]
        rgb[1::3] = px[1::4]
        rgb[2::3] = px[0::4]
        return Tela(self.w, self.h, bytes(rgb))

    def fecha(self):
        self.mm.close()


def termina_processo(proc):
    """A process we started asked to end (SIGTERM), killed when it has not within 10 s,
    and waited for; nothing for None or one already ended."""
    if proc and proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait(10)


class Xvfb:
    """A private X server on a display number the server picks itself, so that tests
    running in parallel never share one."""

    def __init__(self, tamanho="640x480x24", atraso_repeticao=ATRASO_REPETICAO_MS, memoria=False):
        """atraso_repeticao: the auto-repeat delay in ms, None for the server's own.
        memoria: the server keeps its screen in a file as well, which captura_rapida
        reads in a few milliseconds, fast enough to see every 30 ms playback frame."""
        self.tamanho = tamanho
        self.atraso_repeticao = atraso_repeticao
        self.proc = None
        self.display = None
        self._log = None
        self._pasta_tela = tempfile.mkdtemp(prefix="quat-xvfb-") if memoria else None
        self._tela_mapeada = None

    def inicia(self):
        leitura, escrita = os.pipe()
        self._log = tempfile.TemporaryFile()
        args = ["Xvfb", "-displayfd", str(escrita), "-screen", "0", self.tamanho,
                "-nolisten", "tcp", "-noreset"]
        if self.atraso_repeticao is not None:
            args += ["-ardelay", str(self.atraso_repeticao)]
        if self._pasta_tela:
            args += ["-fbdir", self._pasta_tela]
        try:
            self.proc = subprocess.Popen(
                args,
                pass_fds=(escrita,), stdin=subprocess.DEVNULL, preexec_fn=_morre_com_o_pai,
                stdout=subprocess.DEVNULL, stderr=self._log)
        finally:
            os.close(escrita)
        try:
            self.display = ":" + self._le_numero(leitura, time.monotonic() + ESPERA)
            # No window manager: keys go to the window under the pointer.
            self.xdotool("mousemove", "320", "240")
        except BaseException:
            self.para()
            raise
        finally:
            os.close(leitura)
        return self

    def _le_numero(self, leitura, limite):
        """The display number that the server writes, one line, once it is ready."""
        numero = b""
        while not numero.endswith(b"\n"):
            resta = limite - time.monotonic()
            if resta <= 0 or self.proc.poll() is not None:
                raise RuntimeError("Xvfb did not start: %s" % self.log())
            pronto, _, _ = select.select([leitura], [], [], resta)
            if pronto:
                bloco = os.read(leitura, 64)
                if not bloco:
                    raise RuntimeError("Xvfb did not start: %s" % self.log())
                numero += bloco
        return numero.decode().strip()

    def log(self):
        if not self._log:
            return ""
        self._log.seek(0)
        return self._log.read().decode(errors="replace")[-2000:]

    def env(self):
        e = dict(os.environ)
        e["DISPLAY"] = self.display
        e.pop("XAUTHORITY", None)
        return e

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + list(args), env=self.env(), check=True, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def xdotool_sem_esperar(self, *args):
        """xdotool started and left running, for a test that watches the screen while
        the key goes in; the caller waits for it."""
        return subprocess.Popen(["xdotool"] + list(args), env=self.env(),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def tela_mapeada(self):
        """The server's screen file, mapped into this process (memoria=True)."""
        if self._tela_mapeada is None:
            self._tela_mapeada = TelaMapeada(os.path.join(self._pasta_tela, "Xvfb_screen0"))
        return self._tela_mapeada

    def captura_rapida(self):
        """The whole screen from the server's screen file, in a few milliseconds."""
        return self.tela_mapeada().tela()

    def janelas(self):
        """Geometry (w, h, x, y) of the root's children as xwininfo reports them."""
        r = subprocess.run(["xwininfo", "-root", "-children", "-display", self.display],
                           env=self.env(), capture_output=True, text=True, timeout=30)
        geo = []
        for linha in r.stdout.splitlines():
            for palavra in linha.split():
                if "x" in palavra and palavra.count("+") == 2 and palavra[0].isdigit():
                    wh, x, y = palavra.split("+")
                    w, h = wh.split("x")
                    geo.append((int(w), int(h), int(x), int(y)))
        return geo

    def para(self):
        termina_processo(self.proc)
        self.proc = None
        if self._log:
            self._log.close()
            self._log = None
        if self._tela_mapeada:
            self._tela_mapeada.fecha()
            self._tela_mapeada = None
        if self._pasta_tela:
            shutil.rmtree(self._pasta_tela, ignore_errors=True)
            self._pasta_tela = None


# ----------------------------------------------------------------------------------
# The program


class Programa:
    """One run of the program, its standard output and error kept in files."""

    def __init__(self, exe, env, cwd, args=()):
        self.saida_f = tempfile.TemporaryFile()
        self.erro_f = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([exe] + list(args), cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                     stdout=self.saida_f, stderr=self.erro_f,
                                     preexec_fn=_morre_com_o_pai)
        self.rc = None

    def vivo(self):
        return self.proc.poll() is None

    def espera_fim(self, limite=ESPERA):
        """Exit status, or None when the program is still running after limite seconds
        (it is then killed)."""
        try:
            self.rc = self.proc.wait(limite)
        except subprocess.TimeoutExpired:
            self.mata()
            return None
        return self.rc

    def mata(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(10)
        self.rc = self.proc.returncode

    def _le(self, f):
        f.seek(0)
        return f.read()

    def saida(self):
        return self._le(self.saida_f)

    def erros(self):
        return self._le(self.erro_f).decode(errors="replace")

    def fecha(self):
        self.mata()
        self.saida_f.close()
        self.erro_f.close()


def roda_ate_o_fim(exe, env, cwd, limite=ESPERA):
    """Runs the program to its end: (status, stdout bytes, stderr text); status None
    when it had to be killed."""
    p = Programa(exe, env, cwd)
    try:
        rc = p.espera_fim(limite)
        return rc, p.saida(), p.erros()
    finally:
        p.fecha()


# ----------------------------------------------------------------------------------
# The base of the tests that drive the program on a display


# Keys that a test may have left held when it failed; released at the end of each test.
TECLAS_SEGURAVEIS = ("Escape", "F3", "Return", "Right", "Left", "Up", "Down")


class TesteComTela(unittest.TestCase):
    """One virtual display for the test class, one program run per test method."""

    xvfb = None
    # The display's auto-repeat delay in ms; None for the server's own.
    atraso_repeticao = ATRASO_REPETICAO_MS
    # The display's size and depth, as Xvfb takes it.
    tamanho_tela = "640x480x24"

    @classmethod
    def setUpClass(cls):
        cls.xvfb = Xvfb(tamanho=cls.tamanho_tela, atraso_repeticao=cls.atraso_repeticao, memoria=True)
        cls.addClassCleanup(cls.xvfb.para)
        cls.xvfb.inicia()

    def setUp(self):
        self.prog = None
        self.ultima = None
        self.n_fotos = 0
        self.pasta = tempfile.mkdtemp(prefix="quat-e2e-")
        self.addCleanup(shutil.rmtree, self.pasta, True)

    def tearDown(self):
        for tecla in TECLAS_SEGURAVEIS:
            try:
                self.xvfb.xdotool("keyup", tecla)
            except Exception:
                pass
        if self.prog:
            self.prog.fecha()

    # -- program

    def inicia(self, exe=None, cwd=None, args=()):
        """Starts the program (the one under test unless another path is given)."""
        if self.prog:
            self.prog.fecha()
        self.prog = Programa(exe or EXE, self.xvfb.env(), cwd or self.pasta, args)
        return self.prog

    def termina_com(self, status, limite=ESPERA):
        rc = self.prog.espera_fim(limite)
        if rc is None:
            self.falha("the program did not end within %.0f s" % limite)
        if rc != status:
            self.falha("exit status %s, expected %s; standard error:\n%s"
                       % (rc, status, self.prog.erros()[-3000:]))

    # -- keyboard

    def tecla(self, *nomes, intervalo_ms=12):
        self.xvfb.xdotool("key", "--delay", str(intervalo_ms), *nomes)

    def segura_ate(self, nome, condicao, descricao, limite=ESPERA, minimo=0.0):
        """Holds a key down until the screen meets the condition and at least `minimo`
        seconds have passed, then lets it go; returns the screen that met it."""
        self.xvfb.xdotool("keydown", nome)
        try:
            inicio = time.monotonic()
            tela = self.espera(condicao, descricao, limite)
            while time.monotonic() - inicio < minimo:
                time.sleep(0.01)
            return tela
        finally:
            self.xvfb.xdotool("keyup", nome)

    # -- screen

    def foto(self):
        """The screen now, read from the display's screen file in a few milliseconds, so
        that a poll sees every 30 ms playback frame even on a loaded machine."""
        self.ultima = self.xvfb.captura_rapida()
        return self.ultima

    def espera(self, condicao, descricao, limite=ESPERA, vivo=True):
        """Polls screenshots until condicao(screenshot) is true; returns that screenshot.
        Fails (saving the last screenshot) on time-out or when the program has ended."""
        def verifica():
            if vivo and self.prog is not None and not self.prog.vivo():
                self.falha("the program ended (status %s) while waiting for: %s; "
                           "standard error:\n%s" % (self.prog.proc.returncode, descricao,
                                                    self.prog.erros()[-3000:]))
        r = sonda(self.foto, condicao, limite, 0.01, verifica)
        if r is None:
            self.falha("not seen within %.0f s: %s" % (limite, descricao))
        return r[0]

    def espera_estavel(self, descricao, quieta=0.4, limite=ESPERA):
        """Waits until the screen stays the same for `quieta` seconds."""
        def verifica():
            if self.prog is not None and not self.prog.vivo():
                self.falha("the program ended (status %s) while waiting for: %s"
                           % (self.prog.proc.returncode, descricao))
        r = aquieta(self.foto, quieta, limite, 0.02, verifica)
        if r is None:
            self.falha("the screen did not settle within %.0f s: %s" % (limite, descricao))
        return r[0]

    def espera_titulo(self):
        """Waits for the title screen: something drawn, the same over a few polls."""
        def desenhado(t):
            return t.conta(PRETO, TITULO, tol=0) < area(TITULO) // 2
        self.espera(desenhado, "the title screen")
        return self.espera_estavel("the title screen", quieta=0.3)

    def salva_foto(self, tela=None, nome=None):
        """Saves a screenshot as PNG in the directory the test runs from; returns it."""
        tela = tela or self.ultima
        if tela is None:
            return None
        pasta = os.path.join(os.getcwd(), "e2e-telas")
        os.makedirs(pasta, exist_ok=True)
        self.n_fotos += 1
        nome = nome or "%s-%d" % (self.id().split(".", 1)[-1], self.n_fotos)
        caminho = os.path.join(pasta, nome + ".png")
        tela.salva_png(caminho)
        return caminho

    def falha(self, mensagem):
        caminho = self.salva_foto()
        if caminho:
            mensagem += "\n(screenshot: %s)" % caminho
        self.fail(mensagem)

    def confere(self, condicao, mensagem, tela=None):
        """assertTrue that saves the screenshot it was judged on."""
        if not condicao:
            if tela is not None:
                self.ultima = tela
            self.falha(mensagem)

    # -- what is on the screen

    editor_em_repouso = staticmethod(editor_em_repouso)

    def ate_o_editor(self):
        """From the start: the title, a space, the editor at rest; returns that screen."""
        self.espera_titulo()
        self.tecla("space")
        return self.espera(self.editor_em_repouso, "the editor with the letter at rest")

    def editor_vivo(self, inicio):
        """The editor answers: D moves the letter one step right, A brings it back to
        the screen `inicio`, each seen on the screen."""
        def movida(t):
            c = t.caixa(VERMELHO, AREA)
            return c is not None and c[0] > LETRA_REPOUSO[0] + 5
        self.tecla("d")
        self.espera(movida, "the letter one step to the right after D")
        self.tecla("a")
        self.espera(lambda t: t.rgb == inicio.rgb, "the letter back at rest after A")

    def recomeca(self, inicio=None, minimo=0.3):
        """Leaves the menu with Escape held, until a fresh editor shows (exactly the
        screen `inicio` when given, else the letter at rest) and for `minimo` seconds at
        least, then lets it go and sees the editor answer D and A. A key that the editor
        takes with Escape up ends the hold, and D is sent after the release, so from
        here on a tap of Escape ends the program however soon it comes. Returns the
        fresh editor's screen."""
        def pronto(t):
            return self.editor_em_repouso(t) if inicio is None else t.rgb == inicio.rgb
        tela = self.segura_ate("Escape", pronto, "a fresh editor after Escape held at the menu "
                               "(imprints and bar gone, letter at rest)", minimo=minimo)
        self.editor_vivo(tela)
        return tela


# ----------------------------------------------------------------------------------
# The editor's poses in single precision, as app/editor.cpp makes them from its keys:
# each sum and product rounded to a float, so that a pose file holds the very floats
# the editor captures.


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def mult_quat(a, b):
    """quat/algebra.cpp's MultQuat, operation for operation."""
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    k1 = f32(f32(aw + ax) * f32(bw + bx))
    k2 = f32(f32(az - ay) * f32(by - bz))
    k3 = f32(f32(ax - aw) * f32(by + bz))
    k4 = f32(f32(ay + az) * f32(bx - bw))
    k5 = f32(f32(ax + az) * f32(bx + by))
    k6 = f32(f32(ax - az) * f32(bx - by))
    k7 = f32(f32(aw + ay) * f32(bw - bz))
    k8 = f32(f32(aw - ay) * f32(bw + bz))

    def soma(*t):
        s = t[0]
        for v in t[1:]:
            s = f32(s + v)
        return s
    return (f32(k2 + f32(0.5 * soma(-k5, -k6, k7, k8))),
            f32(k1 - f32(0.5 * soma(k5, k6, k7, k8))),
            f32(-k3 + f32(0.5 * soma(k5, -k6, k7, -k8))),
            f32(-k4 + f32(0.5 * soma(k5, -k6, -k7, k8))))


def poses_das_teclas(teclas):
    """The three (position, orientation) the editor captures after the keys."""
    a = f32(math.pi / 24)
    c, s = f32(math.cos(a)), f32(math.sin(a))
    cm, sm = f32(math.cos(-a)), f32(math.sin(-a))
    giros = {"Right": (c, 0, 0, s), "Left": (cm, 0, 0, sm), "Up": (cm, 0, sm, 0), "Down": (c, 0, s, 0)}
    passo = f32(0.6)
    movimentos = {"s": (0, -passo), "c": (0, passo), "a": (1, -passo), "d": (1, passo),
                  "x": (2, -passo), "w": (2, passo)}
    pos, ori, poses = [0.0, 0.0, 0.0], (1.0, 0.0, 0.0, 0.0), []
    for grupo in teclas:
        for t in grupo:
            if t in giros:
                ori = mult_quat(giros[t], ori)
            else:
                eixo, d = movimentos[t]
                pos[eixo] = f32(pos[eixo] + d)
        poses.append((tuple(pos), ori))
    return poses


def escreve_poses(caminho, poses, conjuntos_antes=0):
    """A pose file: conjuntos_antes sets of other poses, then these three. repr of the
    float's value reads back as that same float."""
    with open(caminho, "w") as f:
        f.write("quat-poses 1\n")
        for k in range(conjuntos_antes):
            f.write('conjunto "outro %d"\n' % k)
            for i in range(3):
                f.write("pose %d 0 0  1 0 0 0\n" % i)
        f.write('conjunto "teste"\n')
        for pos, ori in poses:
            f.write("pose %s  %s\n" % (" ".join(repr(v) for v in pos), " ".join(repr(v) for v in ori)))


# ----------------------------------------------------------------------------------
# Datafiles and pictures made for the start-up tests


def escreve_pcx(caminho, w, h, pixel, paleta):
    """Writes an 8-bit PCX picture: pixel(x, y) gives the colour index, paleta the 256
    (r, g, b) 6-bit entries."""
    bpl = w + (w & 1)
    cab = struct.pack("<BBBBHHHHHH48sBBHHHH54s", 10, 5, 1, 8, 0, 0, w - 1, h - 1, 72, 72,
                      bytes(48), 0, 1, bpl, 1, w, h, bytes(54))
    corpo = bytearray()
    for y in range(h):
        linha = [pixel(x, y) for x in range(w)] + [0] * (bpl - w)
        i = 0
        while i < bpl:
            v, n = linha[i], 1
            while i + n < bpl and n < 63 and linha[i + n] == v:
                n += 1
            if n > 1 or v >= 0xC0:
                corpo += bytes((0xC0 | n, v))
            else:
                corpo.append(v)
            i += n
    pal = bytearray([12])
    for r, g, b in paleta:
        pal += bytes((r * 4, g * 4, b * 4))
    with open(caminho, "wb") as f:
        f.write(cab + bytes(corpo) + bytes(pal))


# Palette of the made datafiles: the program's four fixed entries and a few marker
# colours, each far from every other.
PALETA_TESTE = [(0, 0, 0)] * 256
PALETA_TESTE[4] = (48, 0, 0)
PALETA_TESTE[249] = (0, 40, 0)
PALETA_TESTE[255] = (63, 63, 63)
MARCAS = {
    "azul": (40, (0, 0, 63)),
    "amarelo": (41, (63, 63, 0)),
    "magenta": (42, (63, 0, 63)),
    "ciano": (43, (0, 63, 63)),
    "laranja": (44, (63, 32, 0)),
    "cinza": (45, (32, 32, 32)),
    "rosa": (46, (63, 40, 40)),
}
for _n, (_i, _c) in MARCAS.items():
    PALETA_TESTE[_i] = _c


def indice(nome):
    return MARCAS[nome][0]


def rgb(nome):
    return tuple(de6(v) for v in MARCAS[nome][1])


def monta_dat(destino, objetos, compressao="-c0"):
    """Builds a datafile with the library's archiver: objetos is a list of
    (type, picture path), added in that order."""
    if os.path.exists(destino):
        os.remove(destino)
    for tipo, figura in objetos:
        args = [DAT, "-a", "-t", tipo]
        if tipo == "BMP":
            args += ["-bpp", "8"]
        args += ["-n0", "-s1", compressao, destino, figura]
        r = subprocess.run(args, capture_output=True, text=True, timeout=60)
        if r.returncode != 0 or not os.path.exists(destino):
            raise RuntimeError("dat failed: %s %s" % (r.stdout, r.stderr))
