"""Start-up, title screen and shutdown of the program, run on a private virtual display:
the title and the editor that follows it, the ways out with Escape, the datafile found
beside the executable's real path, and the refusal of datafiles that cannot be used."""

import ctypes
import os
import random
import shutil
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402


def mensagem_de_erro(pasta):
    """What the program prints when the datafile beside it in `pasta` cannot be used."""
    return ("Erro ao rodar %s!\n\n" % os.path.join(os.path.realpath(pasta), "quat.dat")).encode()


def le(caminho):
    with open(caminho, "rb") as f:
        return f.read()


def pinta_por_cima(display, ret, cor):
    """Fills ret with the colour straight on the display, over every window, as another
    client of the X server: no window is mapped or moved, so nobody is asked to repaint."""
    x11 = ctypes.CDLL("libX11.so.6")
    p, janela, n = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint
    x11.XOpenDisplay.restype = p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = janela
    x11.XDefaultRootWindow.argtypes = [p]
    x11.XCreateGC.restype = p
    x11.XCreateGC.argtypes = [p, janela, ctypes.c_ulong, p]
    x11.XSetSubwindowMode.argtypes = [p, p, ctypes.c_int]
    x11.XSetForeground.argtypes = [p, p, ctypes.c_ulong]
    x11.XFillRectangle.argtypes = [p, janela, p, ctypes.c_int, ctypes.c_int, n, n]
    x11.XSync.argtypes = [p, ctypes.c_int]
    x11.XFreeGC.argtypes = [p, p]
    x11.XCloseDisplay.argtypes = [p]
    tela = x11.XOpenDisplay(display.encode())
    if not tela:
        raise RuntimeError("cannot open the display %s" % display)
    try:
        raiz = x11.XDefaultRootWindow(tela)
        gc = x11.XCreateGC(tela, raiz, 0, None)
        x11.XSetSubwindowMode(tela, gc, 1)   # IncludeInferiors: over the windows too
        x11.XSetForeground(tela, gc, (cor[0] << 16) | (cor[1] << 8) | cor[2])
        x1, y1, x2, y2 = ret
        x11.XFillRectangle(tela, raiz, gc, x1, y1, x2 - x1 + 1, y2 - y1 + 1)
        x11.XSync(tela, 0)
        x11.XFreeGC(tela, gc)
    finally:
        x11.XCloseDisplay(tela)


class Titulo(H.TesteComTela):
    """The title screen of the real datafile and the two ways out with Escape."""

    def test_titulo_depois_editor_depois_escape(self):
        # The title covers its rectangle over the background until a key, which gives
        # the blank work area with the centred letter; Escape in the editor ends with 0.
        self.inicia()
        titulo = self.espera_titulo()

        janelas = [g for g in self.xvfb.janelas() if g[:2] == (640, 480)]
        self.confere(janelas and all(g[2:] == (0, 0) for g in janelas),
                     "no 640x480 window at (0,0): %s" % self.xvfb.janelas(), titulo)

        # Repainted, not drawn once: another client paints over the title and a margin of
        # 10 pixels around it, inside the work area. (Covering the window with another
        # one and uncovering it would not tell: the library redraws an exposed window
        # from its own copy of the screen, which brings back a title drawn only once.)
        # The title comes back; the margin, which the title screen never draws, stays
        # painted, so the paint did reach the window.
        x1, y1, x2, y2 = H.TITULO
        com_margem = (x1 - 10, y1 - 10, x2 + 10, y2 + 10)
        magenta = (255, 0, 255)
        pinta_por_cima(self.xvfb.display, com_margem, magenta)
        self.espera(lambda t: t.diferentes(titulo, H.TITULO) == 0
                    and t.conta(magenta, com_margem) >= H.area(com_margem) - H.area(H.TITULO),
                    "the title drawn again over the paint, the margin still painted")

        self.tecla("space")
        editor = self.espera(self.editor_em_repouso, "the editor with the letter at rest")

        # The title was only inside its rectangle: around the work area nothing changed,
        # and inside the rectangle it hid what the editor now shows.
        self.confere(editor.diferentes_fora(titulo, H.AREA) == 0,
                     "the screen outside the work area changed when the title went", editor)
        # (The picture may share colours with the work area; a quarter is well above the
        # letter's few hundred pixels.)
        mudou = editor.diferentes(titulo, H.TITULO)
        self.confere(mudou >= H.area(H.TITULO) // 4,
                     "only %d of the title's %d pixels changed" % (mudou, H.area(H.TITULO)),
                     editor)

        # The space had no meaning in the editor: the letter did not move.
        self.espera_estavel("the editor at rest")
        self.confere(self.editor_em_repouso(self.ultima), "the letter moved after a space")

        self.tecla("Escape")
        self.termina_com(0)
        self.assertEqual(self.prog.saida(), b"")

    def test_escape_no_titulo_termina_na_hora(self):
        # The key that ends the title is the editor's first: Escape ends the run with 0.
        self.inicia()
        self.espera_titulo()
        self.tecla("Escape")
        self.termina_com(0)


class DadosFeitos(H.TesteComTela):
    """Datafiles packed here with the library's archiver from pictures of one marker
    colour each, so that where each picture lands on the screen can be told exactly."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if not os.access(H.DAT, os.X_OK):
            raise unittest.SkipTest("the datafile archiver %s is not installed" % H.DAT)
        cls.figuras = tempfile.mkdtemp(prefix="quat-e2e-figuras-")
        cls.addClassCleanup(shutil.rmtree, cls.figuras, True)

    def figura(self, nome, w, h, cor, uteis=None, cor_fora="magenta"):
        """A picture w x h of one marker colour; with `uteis` (uw, uh), only its top-left
        uw x uh pixels have that colour and the rest is `cor_fora`, which the program
        must never show."""
        caminho = os.path.join(self.figuras, "%s-%dx%d.pcx" % (nome, w, h))
        if not os.path.exists(caminho):
            uw, uh = uteis or (w, h)
            dentro, fora = H.indice(cor), H.indice(cor_fora)
            H.escreve_pcx(caminho, w, h, lambda x, y: dentro if x < uw and y < uh else fora,
                          H.PALETA_TESTE)
        return caminho

    def fundo(self, w=640, h=480):
        """The background: grey around the work area, orange inside it."""
        caminho = os.path.join(self.figuras, "fundo-%dx%d.pcx" % (w, h))
        if not os.path.exists(caminho):
            x1, y1, x2, y2 = H.AREA
            cinza, laranja, magenta = H.indice("cinza"), H.indice("laranja"), H.indice("magenta")

            def pixel(x, y):
                if x >= 640 or y >= 480:
                    return magenta
                return laranja if x1 <= x <= x2 and y1 <= y <= y2 else cinza
            H.escreve_pcx(caminho, w, h, pixel, H.PALETA_TESTE)
        return caminho

    def paleta(self):
        return self.figura("paleta", 8, 8, "azul")

    def objetos(self, titulo=(418, 278), fundo=(640, 480), ajuda1=(418, 444),
                ajuda2=(418, 444), margem=0):
        """The five objects in the program's order; pictures `margem` pixels larger than
        asked, the extra right and bottom strips in magenta."""
        def maior(wh):
            return wh[0] + margem, wh[1] + margem
        return [
            ("BMP", self.figura("titulo", *maior(titulo), "azul", uteis=titulo)),
            ("BMP", self.fundo(*maior(fundo))),
            ("BMP", self.figura("ajuda1", *maior(ajuda1), "ciano", uteis=ajuda1)),
            ("BMP", self.figura("ajuda2", *maior(ajuda2), "rosa", uteis=ajuda2)),
            ("PAL", self.paleta()),
        ]

    def pasta_com(self, objetos, compressao="-c0"):
        """A folder with a copy of the program and a datafile of these objects."""
        pasta = tempfile.mkdtemp(prefix="quat-e2e-dat-", dir=self.pasta)
        shutil.copy2(H.EXE, os.path.join(pasta, "quat"))
        H.monta_dat(os.path.join(pasta, "quat.dat"), objetos, compressao)
        return pasta

    def so_a_cor(self, tela, nome, ret):
        """The marker colour fills ret exactly: its box is ret and it has every pixel."""
        cor = H.rgb(nome)
        return tela.caixa(cor, H.TELA) == ret and tela.conta(cor, ret) == H.area(ret)

    def test_cada_figura_no_seu_lugar(self):
        # Larger pictures than needed: only the top-left part of each is shown, the title
        # at (111,101)-(528,378) and the help pages at (111,18)-(528,461), over the
        # background, which fills the rest of the screen.
        pasta = self.pasta_com(self.objetos(margem=12))
        self.inicia(os.path.join(pasta, "quat"))
        magenta = H.rgb("magenta")

        titulo = self.espera(lambda t: self.so_a_cor(t, "azul", H.TITULO),
                             "the blue title picture exactly over (111,101)-(528,378)")
        cinza, laranja = H.rgb("cinza"), H.rgb("laranja")
        fora_da_area = H.area(H.TELA) - H.area(H.AREA)
        self.confere(titulo.conta(cinza) == fora_da_area, "background missing around the work area",
                     titulo)
        self.confere(titulo.conta(laranja) == H.area(H.AREA) - H.area(H.TITULO),
                     "background missing inside the work area", titulo)

        self.tecla("space")
        editor = self.espera(self.editor_em_repouso, "the editor, work area blanked")
        self.confere(editor.conta(cinza) == fora_da_area, "background changed in the editor", editor)

        self.tecla("h")
        ajuda = self.espera(lambda t: self.so_a_cor(t, "ciano", H.AJUDA),
                            "help page 1 exactly over (111,18)-(528,461)")
        self.confere(ajuda.diferentes_fora(editor, H.AJUDA) == 0,
                     "the help viewer drew outside its page", ajuda)
        self.tecla("F2")
        self.espera(lambda t: self.so_a_cor(t, "rosa", H.AJUDA), "help page 2 in the same place")
        self.tecla("F1")
        self.espera(lambda t: self.so_a_cor(t, "ciano", H.AJUDA), "help page 1 again")
        self.confere(self.ultima.conta(magenta) == 0, "a part of a picture beyond its size shows")

        self.segura_ate("F3", lambda t: t.rgb == editor.rgb, "the editor as it was before H")
        self.tecla("Escape")
        self.termina_com(0)

    def test_arquivo_comprimido_e_aceito(self):
        # A datafile is a datafile whether its objects are stored plain, compressed one
        # by one or compressed as a whole: each shows the title and the run ends with 0.
        for compressao in ("-c1", "-c2"):
            with self.subTest(compressao=compressao):
                pasta = self.pasta_com(self.objetos(), compressao)
                self.inicia(os.path.join(pasta, "quat"))
                self.espera(lambda t: self.so_a_cor(t, "azul", H.TITULO),
                            "the title of a datafile packed with dat %s" % compressao)
                self.tecla("Escape")
                self.termina_com(0)
                self.prog.fecha()
                self.prog = None

    def test_dados_inutilizaveis(self):
        # Every datafile the program cannot use gives the one message on standard output
        # and status 1, never a crash.
        base = self.objetos()
        titulo, fundo, ajuda1, ajuda2, paleta = base
        reais = le(H.dados_reais())
        aleatorio = random.Random(20240531)
        menores = self.objetos

        casos = [
            ("absent", None),
            ("empty file", b""),
            ("truncated to 4 bytes", reais[:4]),
            ("truncated to 12 bytes", reais[:12]),
            ("truncated to 100 bytes", reais[:100]),
            ("truncated to half", reais[:len(reais) // 2]),
            ("all but the last byte", reais[:-1]),
            ("random bytes", bytes(aleatorio.randrange(256) for _ in range(5000))),
            ("random bytes after a datafile header",
             reais[:12] + bytes(aleatorio.randrange(256) for _ in range(5000))),
            ("a directory", "diretorio"),
            # Opened for reading, it would block the program for ever, without a window.
            ("a FIFO with no writer", "fifo"),
            ("four objects, no palette", [titulo, fundo, ajuda1, ajuda2]),
            ("a palette where the background belongs", [titulo, paleta, ajuda1, ajuda2, paleta]),
            ("a picture where the palette belongs", [titulo, fundo, ajuda1, ajuda2, ajuda2]),
            ("title 417 wide", menores(titulo=(417, 278))),
            ("title 277 high", menores(titulo=(418, 277))),
            ("background 639 wide", menores(fundo=(639, 480))),
            ("background 479 high", menores(fundo=(640, 479))),
            ("help page 1 443 high", menores(ajuda1=(418, 443))),
            ("help page 2 417 wide", menores(ajuda2=(417, 444))),
        ]
        comprimido = os.path.join(self.pasta, "comprimido.dat")
        H.monta_dat(comprimido, base, "-c2")
        bytes_comprimidos = le(comprimido)
        casos.append(("compressed as a whole, truncated to half",
                      bytes_comprimidos[:len(bytes_comprimidos) // 2]))

        pasta = os.path.join(self.pasta, "sozinho")
        os.mkdir(pasta)
        exe = os.path.join(pasta, "quat")
        shutil.copy2(H.EXE, exe)
        dat = os.path.join(pasta, "quat.dat")
        for nome, conteudo in casos:
            with self.subTest(nome):
                if os.path.isdir(dat):
                    os.rmdir(dat)
                elif os.path.exists(dat):
                    os.remove(dat)
                if conteudo == "diretorio":
                    os.mkdir(dat)
                elif conteudo == "fifo":
                    os.mkfifo(dat)
                elif isinstance(conteudo, list):
                    H.monta_dat(dat, conteudo)
                elif conteudo is not None:
                    with open(dat, "wb") as f:
                        f.write(conteudo)
                rc, saida, erros = H.roda_ate_o_fim(exe, self.xvfb.env(), self.pasta)
                self.assertEqual((rc, saida), (1, mensagem_de_erro(pasta)),
                                 "standard error:\n%s" % erros[-3000:])

    def test_mensagem_da_pasta_real_por_um_atalho(self):
        # Started through a link from a folder that has a datafile, the program looks
        # beside its real file, where there is none, and names that path.
        real = os.path.join(self.pasta, "real")
        atalho = os.path.join(self.pasta, "atalho")
        os.mkdir(real)
        os.mkdir(atalho)
        shutil.copy2(H.EXE, os.path.join(real, "quat"))
        os.symlink(os.path.join(real, "quat"), os.path.join(atalho, "quat"))
        shutil.copy2(H.dados_reais(), os.path.join(atalho, "quat.dat"))
        rc, saida, erros = H.roda_ate_o_fim(os.path.join(atalho, "quat"), self.xvfb.env(),
                                            self.pasta)
        self.assertEqual((rc, saida), (1, mensagem_de_erro(real)), erros[-3000:])


class Caminhos(H.TesteComTela):
    """Where the datafile is looked for, and a start without a display."""

    def test_por_um_atalho_em_outra_pasta(self):
        # Program and datafile in one folder, a link to the program in another, run by a
        # relative path from a third: the datafile is found and the title shows.
        a, b, c = (os.path.join(self.pasta, n) for n in ("a", "b", "c"))
        for p in (a, b, c):
            os.mkdir(p)
        shutil.copy2(H.EXE, os.path.join(a, "quat"))
        shutil.copy2(H.dados_reais(), os.path.join(a, "quat.dat"))
        os.symlink(os.path.join(a, "quat"), os.path.join(b, "quat"))
        self.inicia(os.path.join("..", "b", "quat"), cwd=c)
        self.ate_o_editor()
        self.tecla("Escape")
        self.termina_com(0)
        self.assertEqual(self.prog.saida(), b"")

    def pasta_longa(self, comprimento):
        """A new folder whose real path is `comprimento` bytes long, made of names of at
        most 200 bytes."""
        pasta = os.path.realpath(tempfile.mkdtemp(prefix="longa-", dir=self.pasta))
        while len(pasta) < comprimento:
            falta = comprimento - len(pasta) - 1
            nome = "p" * min(200, falta if falta <= 200 else falta - 2)
            pasta = os.path.join(pasta, nome)
            os.mkdir(pasta)
        self.assertEqual(len(pasta), comprimento)
        return pasta

    def test_pasta_de_caminho_longo(self):
        # Folders of 300, 1000 and 3000 bytes, past the 256 of a fixed buffer and the last
        # past the 1023 that the library's own executable name keeps: the datafile beside
        # the program is found, and without it the message names its whole path.
        for comprimento in (300, 1000, 3000):
            with self.subTest(comprimento=comprimento):
                pasta = self.pasta_longa(comprimento)
                exe = os.path.join(pasta, "quat")
                shutil.copy2(H.EXE, exe)
                shutil.copy2(H.dados_reais(), os.path.join(pasta, "quat.dat"))
                self.inicia(exe)
                self.ate_o_editor()
                self.tecla("Escape")
                self.termina_com(0)
                self.assertEqual(self.prog.saida(), b"")

                os.remove(os.path.join(pasta, "quat.dat"))
                rc, saida, erros = H.roda_ate_o_fim(exe, self.xvfb.env(), self.pasta)
                self.assertEqual((rc, saida), (1, mensagem_de_erro(pasta)), erros[-3000:])

    def test_pasta_alem_de_4096_bytes(self):
        # The program's folder 4,500 bytes long, past the 4,096 at which the system's link
        # to the executable fails, made and filled relative to a folder of 2,500 bytes,
        # the current one, which holds a decoy quat.dat. With the datafile beside it the
        # program starts, the decoy a file of zeros; without it, the decoy the real
        # datafile, the message names the datafile that is missing and the decoy is not
        # read. The program read the current folder's file instead: the first run printed
        # "Erro ao rodar quat.dat!", the second started from the decoy.
        meio = self.pasta_longa(2500)
        partes = ["q" * 199] * 10
        relativa = os.path.join(*partes)
        longa = os.path.join(meio, relativa)
        self.assertGreater(len(longa), 4096)
        fd = os.open(meio, os.O_RDONLY | os.O_DIRECTORY)
        try:
            for nome in partes:
                os.mkdir(nome, dir_fd=fd)
                dentro = os.open(nome, os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
                os.close(fd)
                fd = dentro

            def copia(origem, nome, modo):
                with open(origem, "rb") as o, open(nome, "wb", opener=lambda n, f: os.open(
                        n, f, modo, dir_fd=fd)) as d:
                    shutil.copyfileobj(o, d)
            copia(H.EXE, "quat", 0o755)
            copia(H.dados_reais(), "quat.dat", 0o644)
            exe = os.path.join(relativa, "quat")
            isca = os.path.join(meio, "quat.dat")

            with open(isca, "wb") as f:
                f.write(bytes(len(le(H.dados_reais()))))
            self.inicia(exe, cwd=meio)
            self.ate_o_editor()
            self.tecla("Escape")
            self.termina_com(0)
            self.assertEqual(self.prog.saida(), b"")

            os.unlink("quat.dat", dir_fd=fd)
            shutil.copy2(H.dados_reais(), isca)
            rc, saida, erros = H.roda_ate_o_fim(exe, self.xvfb.env(), meio)
            esperada = ("Erro ao rodar %s/quat.dat!\n\n" % os.path.join(os.path.realpath(meio),
                                                                      relativa)).encode()
            self.assertEqual((rc, saida), (1, esperada), erros[-3000:])
        finally:
            os.close(fd)

    def test_pasta_com_cerquilha(self):
        # The library reads a path "A#B" as the object B inside the datafile A. Beside each
        # folder, a file named like its part before the '#' holds, as the objects after
        # the '#', a datafile whose sixth object has the type FF FF FF FF, on which the
        # loader crashes; the program still starts from the datafile beside it.
        def objeto(tipo, conteudo, nome):
            nome = nome.encode()
            return (b"prop" + b"NAME" + struct.pack(">i", len(nome)) + nome + tipo +
                    struct.pack(">ii", len(conteudo), len(conteudo)) + conteudo)
        reais = le(H.dados_reais())
        n = struct.unpack(">i", reais[8:12])[0]
        mau = struct.pack(">i", n + 1) + reais[12:] + struct.pack(">iii", -1, 0, 0)
        for pasta, isca, dentro in (("x#y", "x", ["y", "quat.dat"]),
                                    ("a#b#c", "a", ["b#c", "quat.dat"])):
            with self.subTest(pasta=pasta):
                base = tempfile.mkdtemp(prefix="cerquilha-", dir=self.pasta)
                conteudo = mau
                for nome in reversed(dentro):
                    conteudo = struct.pack(">i", 1) + objeto(b"FILE", conteudo, nome)
                with open(os.path.join(base, isca), "wb") as f:
                    f.write(b"slh.ALL." + conteudo)
                os.mkdir(os.path.join(base, pasta))
                exe = os.path.join(base, pasta, "quat")
                shutil.copy2(H.EXE, exe)
                shutil.copy2(H.dados_reais(), os.path.join(base, pasta, "quat.dat"))
                self.inicia(exe)
                self.ate_o_editor()
                self.tecla("Escape")
                self.termina_com(0)
                self.assertEqual(self.prog.saida(), b"")

    def test_sem_tela(self):
        # No display at all: a message on standard error and status 1, not a crash.
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        rc, saida, erros = H.roda_ate_o_fim(H.EXE, env, self.pasta)
        self.assertEqual(rc, 1, "standard error:\n%s" % erros[-3000:])
        self.assertTrue(erros.strip(), "nothing on standard error")


if __name__ == "__main__":
    H.principal()
