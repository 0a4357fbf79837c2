"""Makes the documentation's pictures from the real program: it runs under a private
virtual display, one fixed session is typed with the keyboard, and screenshots of the
moments worth showing are saved into the given folder; the playback's GIF is the
program's own export of the same key poses, made with no display at all:

    titulo.png       the title screen
    ajuda1.png       help page 1 (H in the editor)
    ajuda2.png       help page 2 (F2)
    editor.png       the editor with two key poses imprinted and the letter at the third,
                     just before the Enter that starts the playback
    reproducao.png   frame 75 of 0..100 of the playback, the bar three quarters long
    reproducao.gif   the whole playback, one picture per frame, looping (--exporta)
    estudo.png       study mode (--estudo), the same key poses: the playback paused at
                     frame 70 with the readout, the trail and the letter of the common
                     method (C)
    estudo_paineis.png
                     the same paused frame in four panes (S twice): the program's
                     letter, per-pair slerp's, squad's and the Euler angles'
    estudo_grafico.png
                     study mode's speed plot (G) after that playback
    estudo_vista.png study mode's quaternion view (V) after that playback, turned by
                     one press of Left
    estudo_arco.png  study mode's arcball: a drag with the left button in progress, the
                     ball, the arc from the press, the turn's axis and its readout
    estudo_tudo.png  study mode's whole-path view (Z) at the end of a playback round a
                     circle of radius 46, from a pose file of one set (CAMINHO_GRANDE)
    estudo_nota.png  study mode's note panel: set 2 of the ready-made lesson (its key 2
                     in the editor) at the end of its playback

The session: space ends the title; H, F2 and F3 held page through the help and leave it;
then three key poses along an arch:
    A x14, X x4, Right x3            left and low, spun 45 degrees; Enter
    D x14, W x10, Left x5, Up x2     in the middle and high, spun back, tilted; Enter
    D x14, X x10, C x6, Left x4, Down x3
                                     right, low and nearer, spun and tilted the other way
and the third Enter. All three orientations differ, so the playback is the general one:
101 frames of 30 ms, the bar ending full. At the end Escape held gives a fresh editor
and Escape ends the program. The same three poses, in the editor's own floats, go into
a pose file, and `quat --poses FILE --conjunto 1 --exporta reproducao.gif` writes the
GIF with DISPLAY unset. Then the program runs again with --estudo: the same key
poses; the third Enter followed by - twice (a quarter of the speed) and C; Space pauses
the playback, Right and Left step it to frame 70; S twice shows four panes, S once more
the one view; + twice and Space let it finish; G
shows the plot, a key hides it; V shows the quaternion view, Left turns it, a key hides
it; Escape held and Escape end the program. Last, study mode once more: the pointer
pressed left of the letter at rest and dragged up and to its right, through three points
on the way, and the picture taken with the button still held; then released, and Escape.

Every picture is of the program in one language, --lingua's (Portuguese unless asked).

Usage: python3 scripts/faz_figuras.py --exe build/quat --pasta docs [--lingua en]
Exits 1 with a message on the first thing that does not turn out as expected; the
program and the display are stopped whatever happens.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness as H  # noqa: E402

# Thirds of the work area that the three key poses fall into.
ESQUERDA = (7, 44, 255, 454)
MEIO = (256, 44, 383, 454)
DIREITA = (384, 44, 634, 454)
# Below the work area from the bar's first column: only the bar is green there.
REGIAO_BARRA = (H.BARRA_X, 455, 639, 479)
# A movement step is 0.6 unit.
PASSO = 0.6
# Frames of the general playback: bar widths 1, 3, ..., 201 (frame i is 2i+1 wide).
N_QUADROS = 101
LARGURAS = [2 * i + 1 for i in range(N_QUADROS)]
# The still for the README: frame 75. With these key poses the motion passes the second
# one between frames 48 and 49, where the moving letter hides its imprint; at 75 it
# stands clear of all three (checked when the still is taken).
QUADRO_DA_FOTO = 75
# A replay draws the very same frames, so a frame missed on a loaded machine is taken
# from a replay; this many plays at most.
MAX_REPRODUCOES = 4
# Between keys typed in one go; the program takes one key a pass, 100 passes a second.
INTERVALO_MS = "12"
# The screen unchanged this long: the typed keys have all been worked off.
QUIETA = 0.4
# What a run writes into the folder.
FIGURAS = ("titulo.png", "ajuda1.png", "ajuda2.png", "editor.png", "reproducao.png",
           "reproducao.gif", "estudo.png", "estudo_paineis.png", "estudo_grafico.png", "estudo_vista.png", "estudo_arco.png",
           "estudo_tudo.png", "estudo_nota.png")
# The drag of the arcball's picture: the press, then the points the pointer passes, in
# the 640x480 screen of the virtual display.
ARRASTO_FIGURA = [(236, 282), (280, 262), (330, 240), (372, 220), (404, 206)]
# The arc's violet, as the X server shows it: the picture is taken once it is drawn.
ARCO = tuple(H.de6(v) for v in (40, 0, 56))
# A set whose second key position lies past the third, 0.12 off their line: the circle
# through the three has a radius of 46, and the run goes almost all round it, out of
# the work area but for its ends.
CAMINHO_GRANDE = """quat-poses 1
conjunto "Raio 46"
pose  0 -5 0   1 0 0 0
pose  0 6 0.12   0.965925826 0 0 0.258819045
pose  0 5 0   0.866025404 0 0 0.5
"""
# The frame of study mode's picture, paused and stepped to.
QUADRO_ESTUDO = 70
# GIF delay in hundredths of a second: one playback frame lasts 30 ms.
ATRASO_GIF = "3"
# The three key poses of the session, each typed from where the one before left the
# letter.
TECLAS_DAS_POSES = [
    ["a"] * 14 + ["x"] * 4 + ["Right"] * 3,
    ["d"] * 14 + ["w"] * 10 + ["Left"] * 5 + ["Up"] * 2,
    ["d"] * 14 + ["x"] * 10 + ["c"] * 6 + ["Left"] * 4 + ["Down"] * 3,
]


def coluna(passos_d, passos_c):
    """Screen column of the letter's centre after that many steps right (D) and nearer
    (C): the view puts y at 320 + 35 * 15 * y / (30 - x)."""
    return 320 + 35 * 15 * passos_d * PASSO / (30 - passos_c * PASSO)


class Falha(Exception):
    pass


class Sessao:
    """The program on its display, the keyboard, and the waits on the screen."""

    def __init__(self, xvfb, prog):
        self.xvfb, self.prog = xvfb, prog

    def tela(self):
        return self.xvfb.captura_rapida()

    def teclas(self, *nomes):
        self.xvfb.xdotool("key", "--delay", INTERVALO_MS, *nomes)

    def _vivo(self, descricao):
        if not self.prog.vivo():
            saida = self.prog.saida().decode(errors="replace")[-1000:]
            raise Falha("the program ended (status %s) while waiting for %s; its output:\n%s%s"
                        % (self.prog.proc.returncode, descricao, saida, self.prog.erros()[-2000:]))

    def espera(self, condicao, descricao, limite=H.ESPERA):
        r = H.sonda(self.tela, condicao, limite, 0.01, lambda: self._vivo(descricao))
        if r is None:
            raise Falha("not seen within %.0f s: %s" % (limite, descricao))
        return r[0]

    def estavel(self, descricao, limite=H.ESPERA):
        r = H.aquieta(self.tela, QUIETA, limite, 0.02, lambda: self._vivo(descricao))
        if r is None:
            raise Falha("the screen did not settle within %.0f s: %s" % (limite, descricao))
        return r[0]

    def segura_ate(self, nome, condicao, descricao):
        self.xvfb.xdotool("keydown", nome)
        try:
            return self.espera(condicao, descricao)
        finally:
            self.xvfb.xdotool("keyup", nome)

    def pose(self, teclas, regiao, centro, descricao):
        """Types the keys and waits for the letter to stand still in regiao with its
        centre column near `centro`; a turned letter's box is off its centre by a few
        pixels, hence the 10 of slack."""
        self.teclas(*teclas)

        def pronta(t):
            c = t.caixa(H.VERMELHO, regiao)
            return c is not None and abs((c[0] + c[2]) / 2 - centro) <= 10
        self.espera(pronta, descricao)
        tela = self.estavel(descricao)
        if not pronta(tela):
            raise Falha("%s: the letter is at %s" % (descricao, tela.caixa(H.VERMELHO, regiao)))
        return tela


class Figuras:
    """The pictures written so far into the folder pasta; main checks them all at the end."""

    def __init__(self, pasta):
        self.pasta = pasta
        self.feitos = []

    def caminho(self, nome):
        """The path the picture nome is written to, noted among the pictures made."""
        c = os.path.join(self.pasta, nome)
        self.feitos.append(c)
        return c

    def guarda(self, tela, nome):
        salva_png(tela, self.caminho(nome))


def salva_png(tela, caminho):
    # -strip leaves out the time chunks, so that a picture made again from the same
    # screen is the same file.
    subprocess.run([H.CONVERT, "ppm:-", "-strip", "png:" + caminho], input=tela.ppm(),
                   check=True, timeout=60, stdout=subprocess.DEVNULL)


def quadro_inteiro(tela, largura):
    """The bar is exactly frame (largura-1)/2's rectangle and nothing else is green
    below the work area."""
    esperada = (H.BARRA_X, H.BARRA_Y1, H.BARRA_X + largura - 1, H.BARRA_Y2)
    return tela.caixa(H.VERDE, REGIAO_BARRA) == esperada


def assiste(sessao, quadros, descricao):
    """Polls one playback until its bar is full, keeping in `quadros` a screen for each
    bar width not yet kept. A frame lasts 30 ms and a poll about 7 ms: a new width is
    kept once two polls in a row show the same screen, so that a screen read while the
    server was still writing the frame is never kept."""
    fim = time.monotonic() + H.ESPERA
    comecou = False
    while True:
        tela = sessao.tela()
        w = H.largura_barra(tela)
        if 0 < w < LARGURAS[-1]:
            comecou = True
        if w and w not in quadros:
            for _ in range(3):
                outra = sessao.tela()
                if outra.rgb == tela.rgb:
                    if quadro_inteiro(tela, w):
                        quadros[w] = tela
                    break
                if H.largura_barra(outra) != w:
                    break
                tela = outra
        if comecou and w == LARGURAS[-1]:
            return
        sessao._vivo(descricao)
        if time.monotonic() > fim:
            raise Falha("%s: the full bar not seen within %.0f s" % (descricao, H.ESPERA))


def faz_gif(exe, destino, pasta_tmp, lingua):
    """The program's export of the session's key poses, with no display: one GIF frame
    per playback frame, delay 3, looping, the full 640x480 screen in the program's own
    colours, each frame after the first stored as the rectangle that changed."""
    poses = os.path.join(pasta_tmp, "poses.txt")
    H.escreve_poses(poses, H.poses_das_teclas(TECLAS_DAS_POSES))
    tmp = os.path.join(pasta_tmp, "reproducao.gif")
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    r = subprocess.run([exe, "--lingua", lingua, "--poses", poses, "--conjunto", "1", "--exporta", tmp], env=env,
                       capture_output=True, text=True, timeout=300)
    if r.returncode != 0 or r.stdout.split() != [tmp]:
        raise Falha("the export ended with status %d: %s%s" % (r.returncode, r.stdout, r.stderr))
    r = subprocess.run(["/usr/bin/identify", "-format", "%T\n", tmp], capture_output=True,
                       text=True, timeout=120, check=True)
    atrasos = r.stdout.split()
    if len(atrasos) != N_QUADROS or set(atrasos) != {ATRASO_GIF}:
        raise Falha("the GIF has %d frames with delays %s, expected %d of %s"
                    % (len(atrasos), sorted(set(atrasos)), N_QUADROS, ATRASO_GIF))
    shutil.move(tmp, destino)


def poe_as_chaves(sessao):
    """The three key poses along the arch, the third posed but not yet captured; returns
    the screen."""
    sessao.pose(TECLAS_DAS_POSES[0], ESQUERDA, coluna(-14, 0),
                "the first pose: left, low, spun 45 degrees")
    sessao.teclas("Return")
    sessao.estavel("the screen after the first capture")
    sessao.pose(TECLAS_DAS_POSES[1], MEIO, coluna(0, 0),
                "the second pose: middle, high, spun back, tilted")
    sessao.teclas("Return")
    sessao.estavel("the screen after the second capture")
    editor = sessao.pose(TECLAS_DAS_POSES[2], DIREITA, coluna(14, 6),
                         "the third pose: right, low, nearer, spun, tilted")
    for regiao in (ESQUERDA, MEIO, DIREITA):
        if editor.conta(H.VERMELHO, regiao) == 0:
            raise Falha("the editor does not show a red letter in %s" % (regiao,))
    return editor


def telas_do_editor(sessao, figuras):
    """The title, the two help pages, and the editor with the key poses of the session:
    titulo.png, ajuda1.png, ajuda2.png and editor.png; returns the editor at rest and
    the editor posed."""
    # The title: drawn, and the same over a few polls.
    sessao.espera(lambda t: t.conta(H.PRETO, H.TITULO, tol=0) < H.area(H.TITULO) // 2,
                  "the title screen")
    figuras.guarda(sessao.estavel("the title screen"), "titulo.png")

    sessao.teclas("space")
    inicio = sessao.espera(H.editor_em_repouso, "the editor with the letter at rest")
    inicio = sessao.estavel("the editor at rest")

    sessao.teclas("h")
    sessao.espera(lambda t: t.diferentes(inicio, H.AJUDA) > H.area(H.AJUDA) // 4,
                  "help page 1 after H")
    pagina1 = sessao.estavel("help page 1")
    figuras.guarda(pagina1, "ajuda1.png")
    sessao.teclas("F2")
    sessao.espera(lambda t: t.diferentes(pagina1, H.AJUDA) > 1000, "help page 2 after F2")
    figuras.guarda(sessao.estavel("help page 2"), "ajuda2.png")
    sessao.segura_ate("F3", lambda t: t.rgb == inicio.rgb, "the editor again after F3 held")

    editor = poe_as_chaves(sessao)
    figuras.guarda(editor, "editor.png")
    return inicio, editor


def sessao_completa(sessao, figuras):
    inicio, editor = telas_do_editor(sessao, figuras)
    quadros = {}
    largura = LARGURAS[QUADRO_DA_FOTO]
    sessao.teclas("Return")
    assiste(sessao, quadros, "the playback")
    jogadas = 1
    while largura not in quadros and jogadas < MAX_REPRODUCOES:
        sessao.estavel("the last frame of a playback")
        sessao.teclas("r")
        assiste(sessao, quadros, "a replay")
        jogadas += 1
    if largura not in quadros:
        raise Falha("frame %d of the playback not caught in %d plays" % (QUADRO_DA_FOTO, jogadas))

    foto = quadros[largura]
    if foto.conta(H.VERDE, H.AREA) == 0:
        raise Falha("no moving letter in frame %d of the playback" % QUADRO_DA_FOTO)
    # The editor's last screen shows exactly the three imprints in red.
    if foto.conta(H.VERMELHO, H.AREA) != editor.conta(H.VERMELHO, H.AREA):
        raise Falha("the moving letter covers part of a key pose imprint in frame %d"
                    % QUADRO_DA_FOTO)
    figuras.guarda(foto, "reproducao.png")

    # A fresh editor, then the end of the program.
    sessao.estavel("the last frame of the playback")
    sessao.segura_ate("Escape", lambda t: t.rgb == inicio.rgb, "a clean editor after Escape held")
    sessao.estavel("the fresh editor")
    sessao.teclas("Escape")
    rc = sessao.prog.espera_fim(H.ESPERA)
    if rc != 0:
        raise Falha("the program ended with status %s after Escape in the editor" % rc)


def ao_editor_estudo(sessao):
    """From study mode's title, Space once it is still, to its editor at rest."""
    sessao.espera(lambda t: t.conta(H.PRETO, H.TITULO, tol=0) < H.area(H.TITULO) // 2,
                  "study mode's title screen")
    sessao.estavel("study mode's title screen")
    sessao.teclas("space")
    sessao.espera(lambda t: H.perto(t.caixa(H.VERMELHO, H.AREA), H.LETRA_REPOUSO, 2),
                  "study mode's editor with the letter at rest")
    sessao.estavel("study mode's editor")


def sessao_estudo(sessao, figuras):
    """Study mode: the same key poses, the playback paused at QUADRO_ESTUDO, the plot."""
    ao_editor_estudo(sessao)
    poe_as_chaves(sessao)
    sessao.teclas("Return", "minus", "minus", "c")
    alvo = 2 * QUADRO_ESTUDO + 1
    sessao.espera(lambda t: H.largura_barra(t) >= alvo - 20, "the slowed playback near frame %d"
                  % QUADRO_ESTUDO)
    sessao.teclas("space")
    tela = sessao.estavel("the paused playback")
    for _ in range(N_QUADROS):
        w = H.largura_barra(tela)
        if w == alvo:
            break
        sessao.teclas("Right" if w < alvo else "Left")
        sessao.espera(lambda t: H.largura_barra(t) != w, "a step of the paused playback")
        tela = sessao.estavel("the stepped playback")
    if H.largura_barra(tela) != alvo:
        raise Falha("the paused playback did not reach frame %d" % QUADRO_ESTUDO)
    figuras.guarda(tela, "estudo.png")
    # Four panes, the dividers' navy across the work area; then the one view again.
    sessao.teclas("s", "s")
    sessao.espera(lambda t: t.diferentes(tela, (7, 207, 634, 208)) > 600, "four panes after S twice")
    figuras.guarda(sessao.estavel("four panes"), "estudo_paineis.png")
    sessao.teclas("s")
    sessao.espera(lambda t: t.rgb == tela.rgb, "the one view again after S")

    sessao.teclas("plus", "plus", "space")
    sessao.espera(lambda t: H.largura_barra(t) == LARGURAS[-1], "the end of the playback")
    fim = sessao.estavel("the last frame of study mode's playback")
    sessao.teclas("g")
    sessao.espera(lambda t: t.diferentes(fim, (7, 44, 634, 371)) > 3000, "the speed plot after G")
    figuras.guarda(sessao.estavel("the speed plot"), "estudo_grafico.png")
    sessao.teclas("x")
    sessao.espera(lambda t: t.rgb == fim.rgb, "the plot hidden by a key")
    sessao.teclas("v")
    vista = sessao.espera(lambda t: t.diferentes(fim, (7, 44, 634, 371)) > 3000,
                          "the quaternion view after V")
    vista = sessao.estavel("the quaternion view")
    sessao.teclas("Left")
    sessao.espera(lambda t: t.rgb != vista.rgb, "the quaternion view turned by Left")
    figuras.guarda(sessao.estavel("the turned quaternion view"), "estudo_vista.png")
    sessao.teclas("x")
    sessao.espera(lambda t: t.rgb == fim.rgb, "the view hidden by a key")
    sessao.segura_ate("Escape", lambda t: H.largura_barra(t) == 0, "the editor after Escape held")
    sessao.estavel("study mode's fresh editor")
    sessao.teclas("2")
    sessao.espera(lambda t: H.largura_barra(t) == LARGURAS[-1], "the end of the playback of set 2")
    figuras.guarda(sessao.estavel("set 2 with its note panel"), "estudo_nota.png")
    sessao.segura_ate("Escape", lambda t: H.largura_barra(t) == 0, "the editor after Escape held")
    inicio = sessao.estavel("study mode's fresh editor")
    sessao.teclas("d")
    sessao.espera(lambda t: t.rgb != inicio.rgb, "the letter moved by D")
    sessao.teclas("a", "Escape")
    rc = sessao.prog.espera_fim(H.ESPERA)
    if rc != 0:
        raise Falha("study mode ended with status %s after Escape in the editor" % rc)


def sessao_arco(sessao, figuras):
    """Study mode's arcball: a drag in progress, the button held for the picture."""
    ao_editor_estudo(sessao)
    (x, y), caminho = ARRASTO_FIGURA[0], ARRASTO_FIGURA[1:]
    sessao.xvfb.xdotool("mousemove", str(x), str(y))
    sessao.xvfb.xdotool("mousedown", "1")
    try:
        for x, y in caminho:
            sessao.xvfb.xdotool("mousemove", str(x), str(y))
        sessao.espera(lambda t: t.conta(ARCO, (7, 44, 634, 371)) > 100, "the arc of the drag")
        figuras.guarda(sessao.estavel("the drag held"), "estudo_arco.png")
    finally:
        sessao.xvfb.xdotool("mouseup", "1")
    sessao.espera(lambda t: t.conta(ARCO, H.TELA) == 0, "the ball gone after the release")


def sessao_caminho_inteiro(sessao, figuras):
    """Study mode with CAMINHO_GRANDE played at once, at 4x; Z at its end."""
    sessao.espera(lambda t: t.conta(H.PRETO, H.TITULO, tol=0) < H.area(H.TITULO) // 2,
                  "study mode's title screen")
    sessao.estavel("study mode's title screen")
    sessao.teclas("space", "plus", "plus")
    sessao.espera(lambda t: H.largura_barra(t) == LARGURAS[-1], "the end of the playback")
    fim = sessao.estavel("the last frame of the playback")
    sessao.teclas("z")
    sessao.espera(lambda t: t.diferentes(fim, (7, 44, 634, 371)) > 1000, "the whole-path view after Z")
    figuras.guarda(sessao.estavel("the whole-path view"), "estudo_tudo.png")
    sessao.segura_ate("Escape", lambda t: H.largura_barra(t) == 0, "the editor after Escape held")
    sessao.estavel("study mode's fresh editor")
    sessao.teclas("Escape")
    rc = sessao.prog.espera_fim(H.ESPERA)
    if rc != 0:
        raise Falha("study mode ended with status %s after Escape in the editor" % rc)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--exe", required=True, help="the program")
    ap.add_argument("--pasta", required=True, help="folder the pictures are written to")
    ap.add_argument("--lingua", default="pt", help="the program's --lingua (pt, the default, or en)")
    args = ap.parse_args()
    exe = os.path.abspath(args.exe)
    if not os.access(exe, os.X_OK):
        sys.stderr.write("faz_figuras: program not found or not executable: %s\n" % exe)
        return 1
    os.makedirs(args.pasta, exist_ok=True)

    comeco = time.monotonic()
    pasta_tmp = tempfile.mkdtemp(prefix="quat-figuras-")
    xvfb = prog = None
    figuras = Figuras(args.pasta)
    try:
        xvfb = H.Xvfb(memoria=True).inicia()
        lingua = ["--lingua", args.lingua]
        prog = H.Programa(exe, xvfb.env(), pasta_tmp, lingua)
        sessao_completa(Sessao(xvfb, prog), figuras)
        prog.fecha()
        prog = H.Programa(exe, xvfb.env(), pasta_tmp, lingua + ["--estudo"])
        sessao_estudo(Sessao(xvfb, prog), figuras)
        prog.fecha()
        prog = H.Programa(exe, xvfb.env(), pasta_tmp, lingua + ["--estudo"])
        sessao_arco(Sessao(xvfb, prog), figuras)
        prog.fecha()
        poses = os.path.join(pasta_tmp, "caminho_grande.txt")
        with open(poses, "w") as f:
            f.write(CAMINHO_GRANDE)
        prog = H.Programa(exe, xvfb.env(), pasta_tmp, lingua + ["--estudo", "--poses", poses, "--conjunto", "1"])
        sessao_caminho_inteiro(Sessao(xvfb, prog), figuras)
        faz_gif(exe, figuras.caminho("reproducao.gif"), pasta_tmp, args.lingua)
    except (Falha, RuntimeError, OSError, subprocess.SubprocessError) as e:
        sys.stderr.write("faz_figuras: %s\n" % e)
        return 1
    finally:
        if prog:
            prog.fecha()
        if xvfb:
            for tecla in ("F3", "Escape"):
                try:
                    xvfb.xdotool("keyup", tecla)
                except Exception:
                    pass
            xvfb.para()
        shutil.rmtree(pasta_tmp, ignore_errors=True)

    esperados = [os.path.join(args.pasta, n) for n in FIGURAS]
    for caminho in esperados:
        if (caminho not in figuras.feitos or not os.path.isfile(caminho)
                or os.path.getsize(caminho) == 0):
            sys.stderr.write("faz_figuras: %s was not written\n" % caminho)
            return 1
    for caminho in esperados:
        print("%-28s %7d bytes" % (caminho, os.path.getsize(caminho)))
    print("%.1f s" % (time.monotonic() - comeco))
    return 0


if __name__ == "__main__":
    sys.exit(main())
