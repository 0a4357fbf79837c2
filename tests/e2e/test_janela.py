"""The program's window as the desktop sees it: the window manager's close button on
every screen, and one top-level window with the program's title under the library's
full-screen driver (the default on a display without XF86VidMode, such as this one) and
under its windowed driver; the end of the program when its X connection is lost."""

import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402
import janelas_x  # noqa: E402

TITULO = "Animação com Quatérnios"
# The widest bar of the playback below before its final frame wipes the bar (toca_com_final
# in test_sessao.py waits for 181).
BARRA_PERTO_DO_FIM = 181


class BaseJanela(H.TesteComTela):

    def setUp(self):
        super().setUp()
        self.x = janelas_x.Tela(self.xvfb.display)
        self.addCleanup(self.x.fecha)

    def janela_do_programa(self):
        """The program's top-level window that the screen shows: the only mapped child
        of the root, as on this display nothing else has a window."""
        r = H.sonda(lambda: [w for w in self.x.de_topo() if self.x.mapeada(w)],
                    lambda ws: len(ws) == 1, H.ESPERA, 0.01)
        if r is None:
            self.falha("no single mapped top-level window: %s" % self.x.de_topo())
        return r[0][0]

    def fecha_e_termina(self, depois=None):
        """The close message to the program's window; the run then ends with status 0 and
        prints nothing. depois(screenshot) judges each screen seen until it ends."""
        self.x.envia_fechar(self.janela_do_programa())
        fim = time.monotonic() + H.ESPERA
        while depois and self.prog.vivo() and time.monotonic() < fim:
            depois(self.foto())
        self.termina_com(0)
        self.assertEqual(self.prog.saida(), b"")

    def com_driver(self, driver):
        """A copy of the program and its datafile with an allegro.cfg choosing `driver`."""
        pasta = os.path.join(self.pasta, driver)
        os.mkdir(pasta)
        shutil.copy2(H.EXE, os.path.join(pasta, "quat"))
        shutil.copy2(H.dados_reais(), os.path.join(pasta, "quat.dat"))
        with open(os.path.join(pasta, "allegro.cfg"), "w") as f:
            f.write("[graphics]\ngfx_card = %s\n" % driver)
        return os.path.join(pasta, "quat")


class Fechar(BaseJanela):
    """The close button on each screen, reached as the sessions reach it."""

    def ate_a_ajuda(self):
        inicio = self.ate_o_editor()
        self.tecla("h")
        self.espera(lambda t: t.diferentes(inicio, H.AJUDA) > H.area(H.AJUDA) // 4, "help page 1")

    def ate_a_reproducao(self):
        # Three key poses on a line to the right: a playback of about 3 s.
        self.ate_o_editor()
        self.tecla("Return", *["d"] * 8, "Return", *["d"] * 8, "Return")
        self.espera(lambda t: H.largura_barra(t) > 0, "the playback's bar")

    def ate_o_menu(self):
        self.ate_a_reproducao()
        self.espera(lambda t: H.largura_barra(t) == 0, "the final frame, the bar wiped")
        self.espera_estavel("the menu")

    def test_fechar_em_cada_tela(self):
        telas = [
            ("the title", self.espera_titulo, None),
            ("the editor", self.ate_o_editor, None),
            ("the help", self.ate_a_ajuda, None),
            # The playback itself ends: its bar never comes near its full length, which it
            # reaches about two seconds after the bar is first seen.
            ("a playback", self.ate_a_reproducao,
             lambda t: self.confere(H.largura_barra(t) < BARRA_PERTO_DO_FIM,
                                    "the playback went on after the close message", t)),
            ("the menu", self.ate_o_menu, None),
        ]
        for nome, chega, depois in telas:
            with self.subTest(nome):
                self.inicia()
                chega()
                self.fecha_e_termina(depois)
                self.prog.fecha()
                self.prog = None


class UmaJanela(BaseJanela):
    """One top-level window, titled in both encodings, that closes, under each driver."""

    def test_uma_janela_com_titulo(self):
        for driver in (None, "XWIN"):
            with self.subTest(driver=driver or "default"):
                self.inicia(self.com_driver(driver) if driver else None)
                self.ate_o_editor()
                janelas = self.x.de_topo()
                self.confere(len(janelas) == 1, "top-level windows: %s" % janelas)
                janela = janelas[0]
                # WM_NAME in Latin-1 (the ICCCM's STRING), _NET_WM_NAME in UTF-8.
                self.assertEqual(self.x.propriedade(janela, "WM_NAME"),
                                 ("STRING", TITULO.encode("latin-1")))
                self.assertEqual(self.x.propriedade(janela, "_NET_WM_NAME"),
                                 ("UTF8_STRING", TITULO.encode("utf-8")))
                self.fecha_e_termina()
                self.prog.fecha()
                self.prog = None


class Protocolo(BaseJanela):
    """The window that the screen shows lists the close message, under each driver, as
    xprop reads it: a window manager asks only a window that lists it to close, and
    kills the client of one that does not. Under the full-screen driver only the
    library's 320x200 window inside the shown one listed it."""

    def test_janela_mostrada_aceita_fechar(self):
        for driver in (None, "XWIN"):
            with self.subTest(driver=driver or "default"):
                self.inicia(self.com_driver(driver) if driver else None)
                self.ate_o_editor()
                janela = self.janela_do_programa()
                r = subprocess.run(["xprop", "-display", self.xvfb.display, "-id", str(janela),
                                    "WM_PROTOCOLS"], capture_output=True, text=True, timeout=60)
                self.confere(r.returncode == 0 and "WM_DELETE_WINDOW" in r.stdout.split(),
                             "WM_PROTOCOLS of the window shown: %s" % (r.stdout + r.stderr).strip())
                self.fecha_e_termina()
                self.prog.fecha()
                self.prog = None


class ConexaoPerdida(BaseJanela):
    """A lost X connection ends the program at once, with status 1 and a message. The
    program used to print Xlib's "X connection to :N broken" and stay alive until killed.
    """

    def ignora_sigpipe(self):
        """The program ignores SIGPIPE: a write on the killed connection, which the
        server may meet while the program presents a picture, fails and reaches the
        handler, rather than killing the process with status -13."""
        with open("/proc/%d/status" % self.prog.proc.pid) as f:
            ignorados = next(int(l.split()[1], 16) for l in f if l.startswith("SigIgn:"))
        self.assertTrue(ignorados & (1 << (signal.SIGPIPE - 1)), "SIGPIPE is not ignored")

    def termina_pela_conexao(self):
        self.termina_com(1)
        self.assertIn("conexão com o servidor X foi perdida", self.prog.erros())

    def test_cliente_morto(self):
        # What xkill and a window manager's "force quit" do: the server closes the
        # program's connection. Under each driver, on the title and in the editor.
        for driver in (None, "XWIN"):
            exe = self.com_driver(driver) if driver else None
            for tela in ("title", "editor"):
                with self.subTest(driver=driver or "default", tela=tela):
                    self.inicia(exe)
                    if tela == "title":
                        self.espera_titulo()
                    else:
                        self.ate_o_editor()
                    self.ignora_sigpipe()
                    subprocess.run(["xkill", "-display", self.xvfb.display, "-id",
                                    str(self.janela_do_programa())], check=True, timeout=60,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    self.termina_pela_conexao()
                    self.prog.fecha()
                    self.prog = None

    def test_servidor_some(self):
        # The X server itself killed, on a display of this test alone, once the program's
        # window is on it.
        outro = H.Xvfb(memoria=False)
        self.addCleanup(outro.para)
        outro.inicia()
        self.prog = H.Programa(H.EXE, outro.env(), self.pasta)
        x = janelas_x.Tela(outro.display)
        try:
            r = H.sonda(lambda: [w for w in x.de_topo() if x.mapeada(w)], bool, H.ESPERA, 0.01)
        finally:
            x.fecha()
        self.assertIsNotNone(r, "no window on the display")
        outro.proc.kill()
        outro.proc.wait(10)
        self.termina_pela_conexao()


if __name__ == "__main__":
    H.principal()
