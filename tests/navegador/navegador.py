"""Machinery of the page's tests and measurements: the built page served by a local
static server on a free port, headless Chromium driven through chromedriver (Debian's
python3-selenium, which only /usr/bin/python3 sees), the page's canvas read back as a
harness.Tela, the program's keys sent as the browser's own key events, touches on the
page, and the requests and downloads the page makes.

Every test file runs as `/usr/bin/python3 test_x.py --exe <desktop program> --site
<the built page's folder>`: the desktop program is what the page is compared with.
"""

import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
FONTE = os.path.dirname(os.path.dirname(AQUI))
sys.path.insert(0, os.path.join(FONTE, "tests", "e2e"))
sys.path.insert(0, os.path.join(FONTE, "scripts"))
import harness as H  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# The site is served one folder down, so that a request for anything outside its folder
# on the same host reaches the server and is seen.
PREFIXO = "/quat/"
# Set by principal() from --site.
SITE = None
# An unfocused or hidden page's timers are slowed to once a second without these.
ARGS_CHROMIUM = [
    "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
    "--no-default-browser-check", "--disable-extensions", "--disable-sync",
    "--disable-component-update", "--disable-background-networking",
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
    "--disable-backgrounding-occluded-windows", "--disable-features=Translate,MediaRouter",
    "--remote-debugging-port=0",
    # Every host but this one's loopback address fails to resolve: a request elsewhere is
    # still seen by the page's network events, and never leaves the machine.
    "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1",
]
# A 1000x800 window holds the 640x480 canvas once, at scale 1.
JANELA = (1000, 800)


# The status of a run whose tests passed but for some skipped, which ctest then reports
# as skipped (SKIP_RETURN_CODE), not as passed.
PULADO = 77


def principal():
    """Entry point of a test file: takes --exe and --site, hands the rest to unittest."""
    global SITE
    import argparse
    import unittest
    ap = argparse.ArgumentParser(add_help=False)
    ap.add_argument("--exe", required=True)
    ap.add_argument("--site", required=True)
    args, resto = ap.parse_known_args()
    H.EXE = os.path.abspath(args.exe)
    SITE = os.path.abspath(args.site)
    if not os.access(H.EXE, os.X_OK):
        sys.stderr.write("program not found or not executable: %s\n" % H.EXE)
        sys.exit(2)
    r = unittest.main(argv=[sys.argv[0]] + resto, verbosity=2, exit=False).result
    if not r.wasSuccessful():
        sys.exit(1)
    sys.exit(PULADO if r.skipped else 0)


def confere_site(site=None):
    """The built page's folder, or an error saying how to build it: a page that is not
    there fails its tests, never skips them."""
    site = site or SITE
    if not site or not os.path.isfile(os.path.join(site, "index.html")):
        raise RuntimeError("the page is not built: no index.html in %s (make web builds it)" % site)
    return site


# ----------------------------------------------------------------------------------
# The static server


class Servidor:
    """The site's folder served under PREFIXO on 127.0.0.1 at a port the system picks;
    every path asked for is noted, and anything outside PREFIXO is a 404."""

    def __init__(self, site=None):
        """site: the folder served, the built page's (SITE, checked) unless given."""
        self.site = site or confere_site()
        self.pedidos = []
        servidor = self

        class Pedido(http.server.SimpleHTTPRequestHandler):
            extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                                  **{".wasm": "application/wasm", ".js": "text/javascript",
                                     ".mo": "application/octet-stream"})

            def send_head(self):
                servidor.pedidos.append(self.path)
                if not self.path.startswith(PREFIXO):
                    self.send_error(404)
                    return None
                return super().send_head()

            def translate_path(self, caminho):
                caminho = "/" + caminho[len(PREFIXO):] if caminho.startswith(PREFIXO) else caminho
                return super().translate_path(caminho)

            def end_headers(self):
                # Every load of the page is a fresh one: nothing comes from the cache.
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Pedido, directory=self.site))
        self.httpd.daemon_threads = True
        self.porta = self.httpd.server_address[1]
        self.fio = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.fio.start()

    def origem(self):
        return "http://127.0.0.1:%d" % self.porta

    def url(self, query="", pagina="index.html"):
        return "%s%s%s%s" % (self.origem(), PREFIXO, pagina, "?" + query if query else "")

    def para(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


def query_de(args):
    """The page's query for the desktop's command line: --estudo is `estudo`, and an
    option with a value `name=value`."""
    partes, i = [], 0
    while i < len(args):
        nome = args[i][2:]
        if "=" in nome:
            partes.append(nome)
            i += 1
        elif i + 1 < len(args) and not args[i + 1].startswith("--"):
            partes.append("%s=%s" % (nome, args[i + 1]))
            i += 2
        else:
            partes.append(nome)
            i += 1
    return "&".join(partes)


# ----------------------------------------------------------------------------------
# Keys: xdotool's names, as the desktop's tests type them, to the DOM's key events.
# (key, code, Windows virtual key code, text, shift held)


def _teclas():
    t = {}
    for c in "abcdefghijklmnopqrstuvwxyz":
        t[c] = (c, "Key" + c.upper(), ord(c.upper()), c, False)
    for c in "0123456789":
        t[c] = (c, "Digit" + c, ord(c), c, False)
    for i in range(1, 13):
        t["F%d" % i] = ("F%d" % i, "F%d" % i, 111 + i, "", False)
    t.update({
        "space": (" ", "Space", 32, " ", False),
        "Return": ("Enter", "Enter", 13, "\r", False),
        "Escape": ("Escape", "Escape", 27, "", False),
        "BackSpace": ("Backspace", "Backspace", 8, "", False),
        "Tab": ("Tab", "Tab", 9, "", False),
        "Delete": ("Delete", "Delete", 46, "", False),
        "Left": ("ArrowLeft", "ArrowLeft", 37, "", False),
        "Up": ("ArrowUp", "ArrowUp", 38, "", False),
        "Right": ("ArrowRight", "ArrowRight", 39, "", False),
        "Down": ("ArrowDown", "ArrowDown", 40, "", False),
        "Prior": ("PageUp", "PageUp", 33, "", False),
        "Next": ("PageDown", "PageDown", 34, "", False),
        "minus": ("-", "Minus", 189, "-", False),
        "plus": ("+", "Equal", 187, "+", True),
        "equal": ("=", "Equal", 187, "=", False),
        "period": (".", "Period", 190, ".", False),
        "comma": (",", "Comma", 188, ",", False),
    })
    return t


TECLAS = _teclas()
SHIFT = ("Shift", "ShiftLeft", 16, "", False)


# ----------------------------------------------------------------------------------
# The browser


def _pids_descendentes(pid):
    """pid and every process below it, from /proc."""
    filhos = {}
    for nome in os.listdir("/proc"):
        if not nome.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % nome) as f:
                campos = f.read().rsplit(")", 1)[1].split()
            filhos.setdefault(int(campos[1]), []).append(int(nome))
        except OSError:
            continue
    todos, fila = [], [pid]
    while fila:
        p = fila.pop()
        todos.append(p)
        fila += filhos.get(p, [])
    return todos


# The canvas's pixels: a hash of them, and when it is not the one given (the last
# read's), the RGB bytes in base64 as well. Moving 1.2 MB through chromedriver takes some
# 80 ms and the hash 5, so a poll of a screen that has not changed is quick.
JS_TELA = """
const c = document.getElementById('tela');
if (!c || c.width !== 640 || c.height !== 480) return null;
const d = c.getContext('2d').getImageData(0, 0, 640, 480).data;
const p = new Uint32Array(d.buffer), n = p.length;
let h = 0x811c9dc5;
for (let i = 0; i < n; i++) h = Math.imul(h ^ p[i], 16777619);
h = h >>> 0;
if (h === arguments[0]) return [h];
const rgb = new Uint8Array(n * 3);
for (let i = 0, j = 0; i < n; i++, j += 3) { rgb[j] = d[4*i]; rgb[j+1] = d[4*i+1]; rgb[j+2] = d[4*i+2]; }
let s = '';
for (let i = 0; i < rgb.length; i += 32768) s += String.fromCharCode.apply(null, rgb.subarray(i, i + 32768));
return [h, btoa(s)];
"""


class Navegador:
    """One headless Chromium, started by this process (so that it dies with it) with a
    profile of its own, and chromedriver attached to it."""

    def __init__(self, lingua="pt-BR", toque=False, janela=JANELA):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        self.pasta = tempfile.mkdtemp(prefix="quat-navegador-")
        self.perfil = os.path.join(self.pasta, "perfil")
        self.baixados = os.path.join(self.pasta, "baixados")
        os.makedirs(self.baixados)
        self.proc = self.driver = None
        self._log = tempfile.TemporaryFile()
        self.eventos = []
        # The last canvas read: (its hash, its Tela).
        self._ultima = None
        try:
            self.proc = subprocess.Popen(
                [CHROMIUM] + ARGS_CHROMIUM + ["--user-data-dir=" + self.perfil, "--lang=" + lingua,
                                              "--window-size=%d,%d" % janela, "about:blank"],
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self._log,
                preexec_fn=H._morre_com_o_pai, env=self._env(lingua))
            porta = self._porta_devtools()
            op = webdriver.ChromeOptions()
            op.debugger_address = "127.0.0.1:%d" % porta
            op.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
            self.driver = webdriver.Chrome(
                service=Service(CHROMEDRIVER, popen_kw={"preexec_fn": H._morre_com_o_pai}), options=op)
            self.driver.set_script_timeout(60)
            self.cdp("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": self.baixados})
            # Headless Chromium's navigator.languages ignores --lang: the languages are
            # set on the tab, for every page it loads.
            self.cdp("Emulation.setUserAgentOverride",
                     {"userAgent": self.script("return navigator.userAgent;"),
                      "acceptLanguage": "%s,%s" % (lingua, lingua.split("-")[0])})
            if toque:
                self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        except BaseException:
            self.fecha()
            raise

    def _env(self, lingua):
        e = dict(os.environ)
        e.pop("DISPLAY", None)
        e["LANGUAGE"] = lingua.replace("-", "_")
        return e

    def _porta_devtools(self):
        arquivo = os.path.join(self.perfil, "DevToolsActivePort")
        fim = time.monotonic() + H.ESPERA
        while time.monotonic() < fim:
            if self.proc.poll() is not None:
                raise RuntimeError("chromium ended at start-up: %s" % self.log())
            try:
                with open(arquivo) as f:
                    linha = f.readline().strip()
                if linha:
                    return int(linha)
            except (OSError, ValueError):
                pass
            time.sleep(0.05)
        raise RuntimeError("chromium did not open its DevTools port: %s" % self.log())

    def log(self):
        self._log.seek(0)
        return self._log.read().decode(errors="replace")[-2000:]

    def cdp(self, comando, params=None):
        return self.driver.execute_cdp_cmd(comando, params or {})

    def script(self, js, *args):
        return self.driver.execute_script(js, *args)

    def abre(self, url):
        self.driver.get(url)

    def pids(self):
        """Every process of the browser: the one started and all below it."""
        return _pids_descendentes(self.proc.pid)

    # -- the canvas

    def tela(self):
        """The canvas now as a Tela, or None while the page has no 640x480 canvas."""
        r = self.script(JS_TELA, self._ultima[0] if self._ultima else -1)
        if r is None:
            return None
        if len(r) == 2:
            self._ultima = (r[0], H.Tela(640, 480, base64.b64decode(r[1])))
        return self._ultima[1]

    # -- keys

    def _evento(self, tipo, tecla, modificadores=0):
        key, code, vk, texto, _ = tecla
        ev = {"type": tipo, "key": key, "code": code, "windowsVirtualKeyCode": vk,
              "nativeVirtualKeyCode": vk, "modifiers": modificadores}
        if tipo == "keyDown" and texto:
            ev["text"] = ev["unmodifiedText"] = texto
        elif tipo == "keyDown":
            ev["type"] = "rawKeyDown"
        self.cdp("Input.dispatchKeyEvent", ev)

    def aperta(self, nome):
        """The key down (with Shift down first for a character typed with it)."""
        t = TECLAS[nome]
        if t[4]:
            self._evento("keyDown", SHIFT, 8)
        self._evento("keyDown", t, 8 if t[4] else 0)

    def solta(self, nome):
        t = TECLAS[nome]
        self._evento("keyUp", t, 8 if t[4] else 0)
        if t[4]:
            self._evento("keyUp", SHIFT)

    def teclas(self, *nomes, intervalo=0.012):
        """Each key pressed and let go, as xdotool's `key --delay 12` types them."""
        for nome in nomes:
            self.aperta(nome)
            self.solta(nome)
            time.sleep(intervalo)

    # -- touch

    def centro(self, seletor):
        """The centre of an element in the viewport's CSS pixels, or None when the
        element is not there or not shown."""
        return self.script("""
            const e = document.querySelector(arguments[0]);
            if (!e) return null;
            const r = e.getBoundingClientRect();
            if (r.width === 0 || r.height === 0) return null;
            return [r.left + r.width / 2, r.top + r.height / 2];""", seletor)

    def toca_inicio(self, x, y):
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})

    def toca_fim(self):
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    # -- the page's controls

    def clica(self, seletor):
        from selenium.webdriver.common.by import By
        self.driver.find_element(By.CSS_SELECTOR, seletor).click()

    def escolhe_arquivo(self, seletor, caminho):
        """The file given to the page's file input, as a user's pick of it (the input
        itself may be hidden behind its label)."""
        raiz = self.cdp("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        no = self.cdp("DOM.querySelector", {"nodeId": raiz, "selector": seletor})["nodeId"]
        self.cdp("DOM.setFileInputFiles", {"nodeId": no, "files": [os.path.abspath(caminho)]})

    # -- what the page did

    def le_eventos(self):
        """The DevTools events of the page logged since the last call, added to
        self.eventos: (method, params)."""
        for e in self.driver.get_log("performance"):
            m = json.loads(e["message"])["message"]
            self.eventos.append((m.get("method"), m.get("params", {})))
        return self.eventos

    def pedidos(self):
        """Every URL the page has asked for."""
        return [p["request"]["url"] for m, p in self.le_eventos() if m == "Network.requestWillBeSent"]

    def fecha(self):
        if self.driver:
            try:
                self.driver.quit()
            except Exception:
                pass
            self.driver = None
        H.termina_processo(self.proc)
        self.proc = None
        if self._log:
            self._log.close()
            self._log = None
        shutil.rmtree(self.pasta, ignore_errors=True)


# ----------------------------------------------------------------------------------
# The program in the page


# Run in the page before its own scripts: every uncaught error and rejected promise is
# kept, so that a program that dies in the page ends the wait as a dead process does.
JS_ANTES = """
window.__quatErros = [];
window.addEventListener('error', e => window.__quatErros.push(String(e.message || e)));
window.addEventListener('unhandledrejection', e => window.__quatErros.push(String(e.reason)));
"""
# What the page's record of the program (window.quat) says: its exit status once it has
# ended, else null; its lines of standard output and error; and the page's errors kept.
JS_ESTADO = """
const q = window.quat || {};
return [typeof q.terminou === 'number' ? q.terminou : null, q.saida || [], q.erros || [],
        window.__quatErros || []];
"""


class ProcessoPagina:
    """What harness.Programa's users read of a process: its return code."""
    returncode = None


class ProgramaPagina:
    """The program in a page of one browser, in the shape of harness.Programa: started
    by loading the page with the command line's query; it has ended when the page
    says so, or when the page has an uncaught error."""

    def __init__(self, nav, servidor, args=(), query=None):
        self.nav, self.servidor = nav, servidor
        self.proc = ProcessoPagina()
        self.erros_js = []
        self.linhas_saida, self.linhas_erro = [], []
        if not getattr(nav, "_antes", False):
            nav.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": JS_ANTES})
            nav._antes = True
        nav.abre(servidor.url(query_de(list(args)) if query is None else query))

    def _estado(self):
        try:
            status, self.linhas_saida, self.linhas_erro, erros = self.nav.script(JS_ESTADO)
        except Exception as e:  # the page crashed or the browser went
            self.erros_js.append(str(e))
            return "crash"
        self.erros_js = erros
        if status is not None:
            return status
        return "error in the page" if erros else None

    def vivo(self):
        st = self._estado()
        if st is not None and self.proc.returncode is None:
            self.proc.returncode = st
        return st is None

    def espera_fim(self, limite=H.ESPERA):
        fim = time.monotonic() + limite
        while time.monotonic() < fim:
            if not self.vivo():
                return self.proc.returncode
            time.sleep(0.02)
        return None

    def saida(self):
        return "".join(l + "\n" for l in self.linhas_saida).encode()

    def erros(self):
        return "".join(l + "\n" for l in self.linhas_erro + self.erros_js)

    def fecha(self):
        pass


def sessao_de(nav, prog):
    """faz_figuras' Sessao on the page: the same steps and waits, the screen read from
    the canvas and the keys sent as the browser's."""
    import faz_figuras as F

    class SessaoPagina(F.Sessao):
        def __init__(self):
            super().__init__(None, prog)

        def tela(self):
            t = nav.tela()
            # Until the program presents its first frame, a black screen.
            return t or H.Tela(640, 480, bytes(640 * 480 * 3))

        def teclas(self, *nomes):
            nav.teclas(*nomes)

        def segura_ate(self, nome, condicao, descricao):
            nav.aperta(nome)
            try:
                return self.espera(condicao, descricao)
            finally:
                nav.solta(nome)

    return SessaoPagina()


class TesteComPagina(H.TesteComTela):
    """A virtual display for the desktop program, as harness.TesteComTela gives it, and
    for each test method the page served afresh and one browser."""

    lingua = "pt-BR"
    toque = False

    def setUp(self):
        super().setUp()
        self.servidor = Servidor()
        self.addCleanup(self.servidor.para)
        self.nav = Navegador(lingua=self.lingua, toque=self.toque)
        self.addCleanup(self.nav.fecha)
        self.pagina = None

    def abre_pagina(self, args=(), query=None):
        self.pagina = ProgramaPagina(self.nav, self.servidor, args, query)
        return self.pagina

    def sessao_pagina(self):
        return sessao_de(self.nav, self.pagina)

    def foto_pagina(self):
        t = self.nav.tela()
        if t is not None:
            self.ultima = t
        return t or H.Tela(640, 480, bytes(640 * 480 * 3))

    def espera_pagina(self, condicao, descricao, limite=H.ESPERA):
        """As harness's espera, on the canvas; fails when the page's program has ended."""
        def verifica():
            if self.pagina is not None and not self.pagina.vivo():
                self.falha("the page's program ended (%s) while waiting for: %s\n%s"
                           % (self.pagina.proc.returncode, descricao, self.pagina.erros()))
        r = H.sonda(self.foto_pagina, condicao, limite, 0.01, verifica)
        if r is None:
            self.falha("not seen on the page within %.0f s: %s" % (limite, descricao))
        return r[0]

    def toca_arquivo_na_pagina(self, query, arquivo):
        """The page opened with the query, the pose file picked in it once its title
        shows, and Space once the title is still again: the file's set plays."""
        def titulo(t):
            return t.conta(H.PRETO, H.TITULO, tol=0) < H.area(H.TITULO) // 2
        self.abre_pagina(query=query)
        self.espera_pagina(titulo, "the title")
        self.nav.escolhe_arquivo(SELETOR_ABRE_POSES, arquivo)
        self.espera_pagina(titulo, "the title with the file")
        self.estavel_pagina("the title with the file")
        self.nav.teclas("space")

    def baixado(self, antes, sufixo):
        """The file of the name ending in sufixo that the browser has downloaded whole
        since the listing antes: its path."""
        fim = time.monotonic() + H.ESPERA
        while time.monotonic() < fim:
            novos = [n for n in os.listdir(self.nav.baixados) if n not in antes and n.endswith(sufixo)]
            if novos:
                return os.path.join(self.nav.baixados, novos[0])
            time.sleep(0.05)
        self.falha("no %s downloaded within %.0f s: %s" % (sufixo, H.ESPERA, os.listdir(self.nav.baixados)))

    def estavel_pagina(self, descricao, quieta=0.4, limite=H.ESPERA):
        r = H.aquieta(self.foto_pagina, quieta, limite, 0.02)
        if r is None:
            self.falha("the page did not settle within %.0f s: %s" % (limite, descricao))
        return r[0]


# ----------------------------------------------------------------------------------
# The progress bar as the page shows it, sampled in the page at every frame the
# browser paints (about 60 a second, so each time is known to some 17 ms): each change
# of its width, with the moment performance.now() gives, in window.__quatBarra.
JS_SONDA_BARRA = """
const c = document.getElementById('tela'), x = c.getContext('2d');
const v = arguments[0], y = arguments[1], x0 = arguments[2];
window.__quatBarra = [];
let antes = -1;
function perto(a, b) { return Math.abs(a - b) <= 4; }
function passo() {
    const d = x.getImageData(x0, y, 640 - x0, 1).data;
    let w = 0;
    while (w < 640 - x0 && perto(d[4*w], v[0]) && perto(d[4*w+1], v[1]) && perto(d[4*w+2], v[2])) w++;
    if (w !== antes) { window.__quatBarra.push([performance.now() / 1000, w]); antes = w; }
    requestAnimationFrame(passo);
}
requestAnimationFrame(passo);
"""


def sonda_barra(nav):
    """Starts the page's sampling of the progress bar (JS_SONDA_BARRA)."""
    nav.script(JS_SONDA_BARRA, list(H.VERDE), (H.BARRA_Y1 + H.BARRA_Y2) // 2, H.BARRA_X)


def barras(nav):
    """The bar's widths seen so far in the page: [(seconds, width)]."""
    return [tuple(p) for p in nav.script("return window.__quatBarra || [];")]


def seletor_tecla(nome):
    """The CSS selector of the on-screen key that sends the key named as xdotool names it:
    the page's bar of keys (#toque) marks each with the DOM code of the key it sends."""
    return '#toque button[data-codigo="%s"]' % TECLAS_NA_TELA.get(nome, TECLAS[nome][1])


# The page's controls for its files: the download of the saved pose file, and the
# picker of a pose file to open.
SELETOR_BAIXA_POSES = "#baixa"
SELETOR_ABRE_POSES = "#abre"
# The on-screen keys for + and -, the keypad's.
TECLAS_NA_TELA = {"plus": "NumpadAdd", "minus": "NumpadSubtract"}

