"""The pointer, with the real program and XTest pointer events: without options a drag,
the other buttons and the wheel change no pixel (no cursor either); in study mode the
arcball's drags, a move, the wheel and the middle button pose and capture three keys,
and P saves the very floats that the arcball's formulas give; the ball, its arc and
the turn are drawn while the button is held and gone after; a press or a drag on the
bar, paused or at the menu, shows the very pixels that stepping to that frame shows."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402
from harness import f32  # noqa: E402

# Study mode's readout panel and the work area above it.
PAINEL = (7, 372, 634, 454)
ACIMA_DO_PAINEL = (7, 44, 634, 371)
# The arcball's colours as the X server shows them (6-bit palette values): the ball's
# circle, the arc and the turn's axis, the readout's lines of the turn.
BOLA = tuple(H.de6(v) for v in (38, 30, 50))
ARCO = tuple(H.de6(v) for v in (40, 0, 56))
ARCO_TEXTO = tuple(H.de6(v) for v in (52, 44, 63))
# Where the pointer waits when it must stay out of what a test compares: the arrow
# that study mode shows over the window hangs below and right of this point, in the
# band above the work area.
FORA = (628, 2)
SOB_A_FAIXA = (0, 44, 639, 479)
# The ball's radius, and the projection: a point at depth x is 15 * 35 / (30 - x)
# pixels a unit, the origin at column 320, row 240.
RAIO = 160.0
# Three key poses typed, as in the study-mode tests.
POSES_TECLAS = [
    ["a"] * 8 + ["Right"] * 3,
    ["d"] * 8 + ["w"] * 6 + ["Up"] * 2,
    ["d"] * 8 + ["x"] * 8 + ["Left"] * 2,
]


# ----------------------------------------------------------------------------------
# The arcball's formulas in double, operation for operation as quat/bola_giro.cpp and
# quat/quat_duplo.cpp evaluate them, and the projection of a position as
# render/projecao.cpp rounds it.


def ponto_na_bola(centro, sx, sy):
    u = (sx - centro[0]) / RAIO
    w = (centro[1] - sy) / RAIO
    r2 = u * u + w * w
    if r2 < 1.0:
        return (math.sqrt(1.0 - r2), u, w)
    r = math.sqrt(r2)
    return (0.0, u / r, w / r)


def giro_do_arco(a, b):
    return (a[0] * b[0] + a[1] * b[1] + a[2] * b[2],
            a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def produto(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz,
            aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw)


def normaliza(q):
    n = math.sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3])
    k = 1 / n
    return tuple(k * v for v in q)


def arrastada(ori, centro, de, para):
    """The float orientation a turn drag from screen point `de` to `para` gives."""
    q = produto(giro_do_arco(ponto_na_bola(centro, *de), ponto_na_bola(centro, *para)), normaliza(ori))
    return tuple(f32(v) for v in q)


def movida(pos, dx, dy):
    """The float position a move of (dx, dy) pixels from pos gives."""
    k = (30.0 - pos[0]) / 525.0
    return (pos[0], f32(pos[1] + dx * k), f32(pos[2] - dy * k))


def na_tela(pos):
    """The pixel of the position, as projeta_ponto gives it: the ball's centre."""
    dist = f32(30 - pos[0])
    u = f32(f32(pos[1] * 15) / dist)
    w = f32(f32(pos[2] * 15) / dist)
    return (int(320.0 + 35.0 * u), int(240.0 - 35.0 * w))


class Ponteiro(H.TesteComTela):

    def tearDown(self):
        for b in ("1", "2", "3"):
            try:
                self.xvfb.xdotool("mouseup", b)
            except Exception:
                pass
        try:
            self.xvfb.xdotool("keyup", "shift")
        except Exception:
            pass
        super().tearDown()

    def move(self, x, y):
        self.xvfb.xdotool("mousemove", str(x), str(y))

    def botao(self, acao, b):
        self.xvfb.xdotool(acao, str(b))

    def estudo_no_editor(self, args=()):
        self.inicia(args=["--estudo"] + list(args))
        self.espera_titulo()
        self.tecla("space")
        self.espera(lambda t: H.perto(t.caixa(H.VERMELHO, H.AREA), H.LETRA_REPOUSO, 2),
                    "study mode's editor with the letter at rest")
        return self.espera_estavel("study mode's editor")

    # ------------------------------------------------------------------------------

    def test_sem_opcoes_o_ponteiro_nada_faz(self):
        # Drags with each button, clicks and the wheel, then D: once D has moved the
        # letter every pointer event before it has been read, and A brings back the
        # editor at rest pixel for pixel: no turn, no move, no capture, no cursor.
        self.inicia()
        editor = self.ate_o_editor()
        editor = self.espera_estavel("the default editor")
        for b in ("1", "3", "2"):
            self.move(250, 240)
            self.botao("mousedown", b)
            self.move(330, 200)
            self.move(420, 300)
            self.botao("mouseup", b)
        for b in ("4", "4", "5", "2", "1"):
            self.botao("click", b)
        self.move(400, 467)
        self.botao("click", "1")
        self.tecla("d")
        self.espera(lambda t: t.caixa(H.VERMELHO, H.AREA)[0] > H.LETRA_REPOUSO[0] + 5,
                    "the letter one step right after D")
        self.tecla("a")
        depois = self.espera(lambda t: t.caixa(H.VERMELHO, H.AREA) == editor.caixa(H.VERMELHO, H.AREA),
                             "the letter back at rest after A")
        depois = self.espera_estavel("the editor after the pointer and D, A")
        self.confere(depois.rgb == editor.rgb, "the pointer changed the default program's screen "
                     "(%d pixels)" % depois.diferentes(editor), depois)
        self.tecla("Escape")
        self.termina_com(0)

    def test_tres_poses_pelo_ponteiro_e_gravadas(self):
        arquivo = os.path.join(self.pasta, "poses.txt")
        self.estudo_no_editor(["--poses", arquivo])

        # Key pose 1: a left drag across the letter, through a point on the way; while
        # it is held the ball, the arc and the turn in the readout; after it, none.
        ori = (1.0, 0.0, 0.0, 0.0)
        pos = (0.0, 0.0, 0.0)
        centro = na_tela(pos)
        self.move(240, 240)
        self.botao("mousedown", 1)
        self.move(330, 230)
        self.move(400, 240)
        segurado = self.espera(lambda t: t.conta(ARCO, ACIMA_DO_PAINEL) > 100
                               and t.conta(BOLA, ACIMA_DO_PAINEL) > 300
                               and t.conta(ARCO_TEXTO, PAINEL) > 100, "the ball, the arc and the turn's lines")
        segurado = self.espera_estavel("the turn held")
        self.confere(segurado.conta(ARCO, ACIMA_DO_PAINEL) > 100 and segurado.conta(BOLA, ACIMA_DO_PAINEL) > 300,
                     "the ball or the arc went while the button was held", segurado)
        self.botao("mouseup", 1)
        solto = self.espera(lambda t: t.conta(ARCO, H.TELA) + t.conta(BOLA, H.TELA) + t.conta(ARCO_TEXTO, H.TELA)
                            == 0, "the ball, the arc and the turn's lines gone after the release")
        self.confere(solto.diferentes(segurado, ACIMA_DO_PAINEL) > 0
                     and solto.conta(H.VERMELHO, ACIMA_DO_PAINEL) == segurado.conta(H.VERMELHO, ACIMA_DO_PAINEL),
                     "the letter changed at the release", solto)
        ori = arrastada(ori, centro, (240, 240), (400, 240))
        poses = []
        # The middle button captures, as Enter: the readout lists key pose 1.
        self.botao("click", 2)
        self.espera(lambda t: t.diferentes(solto, PAINEL) > 0, "key pose 1 in the readout after a middle click")
        poses.append((pos, ori))

        # Key pose 2: a right drag moves the letter, its centre following the pointer;
        # then a turn outside the circle, about the line of sight; Enter captures.
        antes = self.espera_estavel("the editor after capture 1")
        self.move(330, 250)
        self.botao("mousedown", 3)
        self.move(380, 220)
        self.move(430, 200)
        self.botao("mouseup", 3)
        pos = movida(pos, 100, -50)
        centro = na_tela(pos)
        self.espera(lambda t: t.diferentes(antes, ACIMA_DO_PAINEL) > 0, "the letter moved by the right button")
        self.espera_estavel("the letter moved")
        self.move(centro[0] - 200, centro[1])
        self.botao("mousedown", 1)
        self.move(centro[0] - 150, centro[1] + 180)
        self.move(centro[0], centro[1] + 200)
        self.espera(lambda t: t.conta(ARCO, ACIMA_DO_PAINEL) > 50, "the arc outside the circle")
        self.botao("mouseup", 1)
        solto = self.espera(lambda t: t.conta(ARCO, H.TELA) == 0, "the arc gone")
        ori = arrastada(ori, centro, (centro[0] - 200, centro[1]), (centro[0], centro[1] + 200))
        self.tecla("Return")
        self.espera(lambda t: t.diferentes(solto, PAINEL) > 0, "key pose 2 in the readout after Enter")
        poses.append((pos, ori))

        # Key pose 3: two notches of the wheel away (the editor's S, twice), a drag with
        # Shift and the left button moves, a small turn, and the middle button.
        antes = self.espera_estavel("the editor after capture 2")
        self.botao("click", 4)
        self.botao("click", 4)
        passo = f32(-0.6)
        pos = (f32(f32(pos[0] + passo) + passo), pos[1], pos[2])
        self.espera(lambda t: t.diferentes(antes, ACIMA_DO_PAINEL) > 0, "the letter away after the wheel")
        antes = self.espera_estavel("the letter away")
        self.xvfb.xdotool("keydown", "shift")
        self.move(300, 300)
        self.botao("mousedown", 1)
        self.move(240, 330)
        self.botao("mouseup", 1)
        self.xvfb.xdotool("keyup", "shift")
        pos = movida(pos, -60, 30)
        centro = na_tela(pos)
        self.espera(lambda t: t.diferentes(antes, ACIMA_DO_PAINEL) > 0, "the letter moved with Shift")
        antes = self.espera_estavel("the letter moved with Shift")
        self.confere(antes.conta(ARCO, H.TELA) == 0, "a move drew the arc", antes)
        self.move(centro[0] + 10, centro[1] + 10)
        self.botao("mousedown", 1)
        self.move(centro[0] + 50, centro[1] - 20)
        self.espera(lambda t: t.conta(ARCO, ACIMA_DO_PAINEL) > 20, "the arc of the last turn")
        self.botao("mouseup", 1)
        self.espera(lambda t: t.conta(ARCO, H.TELA) == 0, "the arc gone")
        ori = arrastada(ori, centro, (centro[0] + 10, centro[1] + 10), (centro[0] + 50, centro[1] - 20))
        poses.append((pos, ori))
        # The third capture starts the playback.
        self.botao("click", 2)
        self.espera(lambda t: H.largura_barra(t) == 201, "the playback's bar full")
        menu = self.espera_estavel("the menu")
        self.tecla("p")
        pedido = self.espera(lambda t: t.diferentes(menu, PAINEL) > 0, "the line asking for the set's name")
        pedido = self.espera_estavel("the line asking for the set's name")
        self.tecla("Return")
        self.espera(lambda t: t.diferentes(pedido, PAINEL) > 0 and os.path.exists(arquivo),
                    "the readout saying the set was saved")

        with open(arquivo) as f:
            linhas = [ln.split() for ln in f if ln.startswith("pose ")]
        self.assertEqual(len(linhas), 3, linhas)
        for k, (linha, (p, q)) in enumerate(zip(linhas, poses)):
            lidos = tuple(f32(float(v)) for v in linha[1:])
            self.assertEqual(lidos, tuple(p) + tuple(q),
                             "key pose %d: saved %s, the formulas give %s" % (k + 1, lidos, tuple(p) + tuple(q)))
        self.segura_ate("Escape", lambda t: H.largura_barra(t) == 0, "a fresh editor after Escape held", minimo=0.3)
        self.tecla("d")
        self.tecla("Escape")
        self.termina_com(0)

    def test_barra_em_pausa_e_no_fim_como_os_passos(self):
        # Paused at a quarter speed: the pointer over the bar at frame k, stepping there
        # with Right; back with Left; then a press elsewhere on the bar dragged to frame
        # k gives those very pixels. At the menu a press and a drag there open the
        # playback paused at frame k, the same pixels again, and Space goes on.
        editor = self.estudo_no_editor()
        anterior = editor
        for i, teclas in enumerate(POSES_TECLAS):
            self.tecla(*teclas)
            self.espera(lambda t: t.diferentes(anterior, ACIMA_DO_PAINEL) > 0, "key pose %d" % (i + 1))
            anterior = self.espera_estavel("the letter at key pose %d" % (i + 1))
            if i < 2:
                self.tecla("Return")
                anterior = self.espera(lambda t: t.diferentes(anterior, PAINEL) > 0, "capture %d" % (i + 1))
        self.tecla("Return", "minus", "minus")
        self.espera(lambda t: H.largura_barra(t) >= 41, "the playback's bar 41 wide")
        self.tecla("space")
        parada = self.espera_estavel("the paused playback", quieta=0.6)
        j = (H.largura_barra(parada) - 1) // 2
        k = j + 6
        # The arrow hangs below and right of its point: on the bar's last rows it
        # leaves the middle row, which tells the bar's length, to the bar.
        y = H.BARRA_Y2 - 1

        def coluna(f):
            return H.BARRA_X + 2 * f + 1
        # The pointer over frame k's column, not pressed: nothing changes but the arrow.
        self.move(coluna(k), y)
        parada = self.espera_estavel("the paused playback with the pointer over the bar")
        self.confere(H.largura_barra(parada) == 2 * j + 1, "the pointer over the bar moved the playback", parada)
        self.tecla(*["Right"] * 6)
        passos = self.espera(lambda t: H.largura_barra(t) == 2 * k + 1, "frame %d stepped to" % k)
        passos = self.espera_estavel("frame %d stepped to" % k)
        self.tecla(*["Left"] * 6)
        self.espera(lambda t: t.rgb == parada.rgb, "frame %d again after the steps back" % j)

        self.move(coluna(j - 10), y)
        self.botao("mousedown", 1)
        self.espera(lambda t: H.largura_barra(t) == 2 * (j - 10) + 1, "frame %d after the press" % (j - 10))
        self.move(coluna(k + 20), y - 30)
        self.move(coluna(k), y)
        self.botao("mouseup", 1)
        arrastada_ = self.espera(lambda t: H.largura_barra(t) == 2 * k + 1, "frame %d after the drag" % k)
        arrastada_ = self.espera_estavel("frame %d after the drag" % k)
        self.confere(arrastada_.rgb == passos.rgb, "the drag to frame %d differs from the steps there (%d pixels)"
                     % (k, arrastada_.diferentes(passos)), arrastada_)

        # Resumed to the end; at the menu the bar again.
        self.tecla("plus", "plus", "space")
        self.espera(lambda t: H.largura_barra(t) == 201, "the playback's bar full")
        self.espera_estavel("the menu")
        self.move(coluna(k + 30), y)
        self.botao("mousedown", 1)
        self.espera(lambda t: H.largura_barra(t) == 2 * (k + 30) + 1, "frame %d after a press at the menu" % (k + 30))
        self.move(coluna(k), y)
        self.botao("mouseup", 1)
        self.espera(lambda t: H.largura_barra(t) == 2 * k + 1, "frame %d after a drag at the menu" % k)
        # Back to the quarter speed that the steps were taken at, which the heading names.
        self.tecla("minus", "minus")
        self.espera(lambda t: t.rgb == passos.rgb, "frame %d, paused, as the steps showed it, after a drag at "
                    "the menu" % k)
        self.tecla("plus", "plus", "space")
        self.espera(lambda t: H.largura_barra(t) == 201, "the playback resumed to its end")
        self.move(*FORA)
        self.espera_estavel("the menu again")
        self.segura_ate("Escape", lambda t: t.diferentes(editor, SOB_A_FAIXA) == 0, "a fresh editor after Escape held",
                        minimo=0.3)
        self.tecla("d")
        self.espera(lambda t: t.diferentes(editor, SOB_A_FAIXA) > 0, "the editor answering D")
        self.tecla("Escape")
        self.termina_com(0)


if __name__ == "__main__":
    H.principal()
