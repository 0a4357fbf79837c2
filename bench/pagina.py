"""Measures the page (make web) in headless Chromium, each figure printed beside its
floor, all in one run:

  - load: from the navigation to the first frame that shows the title, beside a floor
    page of the same served size (it fetches one file as large as the page's files that
    a load asks for, together) that draws one canvas frame;
  - key latency: from the keydown event to the first canvas draw that changes its
    pixels (Right and Left turning the letter in the editor, each after a random pause),
    beside a floor page that redraws a rectangle on keydown;
  - playback: frames presented a second and the playback's length (from the third Enter,
    and from each R, to the bar full), beside the desktop program's on a virtual display
    (bench/programa.py's measure);
  - CPU: all of the browser's processes during replays (2.5 s inside each, nothing asked
    of the page meanwhile), beside a floor page that puts one 640x480 ImageData every
    30 ms, over as many seconds;
  - size: each of the page's files, raw and compressed with gzip at level 6 (a static
    server's usual), and their sum against the 512 KB the page must stay under.

Times in the page are its own clock, performance.now(), read by a script installed
before the page's own (JS_MEDIDAS): it wraps the canvas's drawing calls and notes when
each returns.

Usage: /usr/bin/python3 bench/pagina.py --exe build-bench/quat --site build-web/site
                                        [--vezes N] [--vezes-cpu N] [--toques N] [--cargas N]
                                        [--semente N]
Exits 1 when something could not be measured.
"""

import argparse
import gzip
import os
import random
import shutil
import statistics
import sys
import tempfile
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(AQUI, "..", "tests", "navegador"))
sys.path.insert(0, AQUI)
import navegador as NV  # noqa: E402
from navegador import H  # noqa: E402
import programa as P  # noqa: E402

PISOS = os.path.join(AQUI, "pisos_web")
LIMITE = 30.0
TAMANHO_ALVO = 512 * 1024
PAUSA_MAX = 0.020
POSES = ["Return", "Right", "d", "Return", "Up", "w"]
CHEIA = 201
# The CPU of a playback is taken from 0.2 s after its key for 2.5 s, inside its 3 s.
INICIO_CPU = 0.2
JANELA_CPU = 2.5

# Installed before every page's scripts. Each return of putImageData, drawImage or
# fillRect on a canvas is a draw, timed; the first that leaves the title's rectangle
# more than half drawn is the title's (M.titulo). With M.barra the width of the bar in
# each full-frame putImageData is noted beside its time; with M.latencia each draw's
# pixels are hashed, and the first draw after a keydown whose hash differs from the one
# before the key is noted with the key's time (M.mudancas).
JS_MEDIDAS = """
(() => {
const M = window.__quatMedidas = {desenhos: 0, titulo: null, barra: false, barras: [],
                                  latencia: false, hash: null, armado: null, mudancas: [], teclas: []};
const R = CanvasRenderingContext2D.prototype;
function hashDe(d) {
    const p = new Uint32Array(d.buffer, d.byteOffset, d.byteLength >> 2);
    let h = 0x811c9dc5;
    for (let i = 0; i < p.length; i++) h = Math.imul(h ^ p[i], 16777619);
    return h >>> 0;
}
function cheio(a) { return a.length && a[0] instanceof ImageData && a[0].width === 640 && a[0].height === 480 && !a[1] && !a[2]; }
function depois(ctx, a) {
    const t = performance.now();
    M.desenhos++;
    if (ctx.canvas.width !== 640 || ctx.canvas.height !== 480) return;
    if (M.titulo === null) {
        const d = ctx.getImageData(111, 101, 418, 278).data;
        let n = 0;
        for (let i = 0; i < d.length; i += 4) if (d[i] || d[i+1] || d[i+2]) n++;
        if (n > 418 * 278 / 2) M.titulo = t;
    }
    if (M.barra && cheio(a)) {
        const d = a[0].data, y = 467;
        let w = 0;
        while (w < 248) {
            const k = 4 * (y * 640 + 392 + w);
            if (d[k] > 4 || Math.abs(d[k+1] - 161) > 4 || d[k+2] > 4) break;
            w++;
        }
        M.barras.push([t, w]);
    }
    if (M.latencia) {
        const h = hashDe(cheio(a) ? a[0].data : ctx.getImageData(0, 0, 640, 480).data);
        if (M.armado !== null && h !== M.armado[1]) { M.mudancas.push([M.armado[0], t]); M.armado = null; }
        M.hash = h;
    }
}
for (const nome of ['putImageData', 'drawImage', 'fillRect']) {
    const original = R[nome];
    R[nome] = function (...a) { const r = original.apply(this, a); depois(this, a); return r; };
}
addEventListener('keydown', e => {
    M.teclas.push([performance.now(), e.code]);
    if (M.latencia) M.armado = [performance.now(), M.hash];
}, true);
})();
"""


class Falha(Exception):
    pass


def ms(s):
    return s * 1000.0


def espera(condicao, o_que, limite=LIMITE, intervalo=0.005):
    fim = time.monotonic() + limite
    while True:
        v = condicao()
        if v:
            return v
        if time.monotonic() > fim:
            raise Falha("not seen within %.0f s: %s" % (limite, o_que))
        time.sleep(intervalo)


def medidas(nav, campo):
    return nav.script("return window.__quatMedidas.%s;" % campo)


def liga(nav, campo, valor):
    nav.script("window.__quatMedidas[arguments[0]] = arguments[1];", campo, valor)


class Pagina:
    """One browser with the measuring script, and the server of one folder."""

    def __init__(self, pasta):
        self.servidor = NV.Servidor(pasta)
        self.nav = NV.Navegador()
        self.nav.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": JS_MEDIDAS})

    def abre(self, pagina, query=""):
        self.nav.abre(self.servidor.url(query, pagina))

    def titulo(self):
        """Seconds from the navigation to the title's first frame."""
        return espera(lambda: medidas(self.nav, "titulo"), "the title's first frame") / 1000.0

    def fecha(self):
        self.nav.fecha()
        self.servidor.para()


def tamanhos(site):
    """[(path in the folder, raw bytes, gzip bytes)] of every file of the folder."""
    r = []
    for raiz, _, arquivos in os.walk(site):
        for a in sorted(arquivos):
            c = os.path.join(raiz, a)
            with open(c, "rb") as f:
                dados = f.read()
            r.append((os.path.relpath(c, site), len(dados), len(gzip.compress(dados, 6, mtime=0))))
    return sorted(r)


def pasta_de_pisos(total):
    """The floor pages in a folder of their own, the load's floor fetching a file that
    brings its served size to `total` bytes."""
    pasta = tempfile.mkdtemp(prefix="quat-pisos-")
    for a in os.listdir(PISOS):
        shutil.copy(os.path.join(PISOS, a), pasta)
    html = os.path.getsize(os.path.join(pasta, "piso_carga.html"))
    with open(os.path.join(pasta, "piso_carga.bin"), "wb") as f:
        f.write(random.Random(1).randbytes(max(0, total - html)))
    return pasta


def mede_cargas(pag, pisos, vezes):
    """Load times of the page and of the floor, loaded in turn."""
    da_pagina, do_piso = [], []
    for _ in range(vezes):
        pag.abre("index.html")
        da_pagina.append(pag.titulo())
        pisos.abre("piso_carga.html")
        do_piso.append(pisos.titulo())
    return da_pagina, do_piso


def ate_o_editor(pag):
    pag.abre("index.html")
    pag.titulo()
    quieto(pag.nav, "the title")
    pag.nav.teclas("space")
    espera(lambda: H.editor_em_repouso(pag.nav.tela()), "the editor at rest")


def quieto(nav, o_que, quieta=0.4):
    r = H.aquieta(nav.tela, quieta, LIMITE, 0.02)
    if r is None:
        raise Falha("the page did not settle: %s" % o_que)
    return r[0]


def mede_latencias(alvos, toques, semente):
    """Key latencies of each (Pagina, keys) in turn, each press after the same pause."""
    sorteio = random.Random(semente)
    for pag, _ in alvos:
        liga(pag.nav, "latencia", True)
    resultado = [[] for _ in alvos]
    for i in range(toques):
        pausa = sorteio.uniform(0.0, PAUSA_MAX)
        for (pag, teclas), lista in zip(alvos, resultado):
            antes = len(medidas(pag.nav, "mudancas"))
            time.sleep(pausa)
            pag.nav.teclas(teclas[i % len(teclas)], intervalo=0)
            m = espera(lambda: (lambda v: v[antes:] if len(v) > antes else None)(medidas(pag.nav, "mudancas")),
                       "the canvas changed after a key")
            lista.append((m[0][1] - m[0][0]) / 1000.0)
    return resultado


def mede_reproducoes(pag, vezes):
    """The editor with two key poses; then the third Enter and each R timed: [(length
    from the key to the bar full, frames a second between the first frame and the full
    bar, draws a second over the same)]."""
    nav = pag.nav
    nav.teclas(*POSES)
    quieto(nav, "the editor with two key poses")
    liga(nav, "barra", True)
    jogadas = []
    for vez in range(vezes + 1):
        n0 = len(medidas(nav, "barras"))
        k0 = len(medidas(nav, "teclas"))
        nav.teclas("Return" if vez == 0 else "r")
        vistas = espera(lambda: (lambda v: v if any(w == CHEIA for _, w in v) else None)(medidas(nav, "barras")[n0:]),
                        "the bar full")
        tecla = medidas(nav, "teclas")[k0][0]
        primeiro = next(t for t, w in vistas if 0 < w < CHEIA)
        cheia = next(t for t, w in vistas if w == CHEIA)
        quadros = len({w for t, w in vistas if primeiro <= t <= cheia and w})
        desenhos = len([t for t, w in vistas if primeiro <= t <= cheia])
        dur = (cheia - primeiro) / 1000.0
        jogadas.append(((cheia - tecla) / 1000.0, (quadros - 1) / dur, (desenhos - 1) / dur))
        quieto(nav, "the menu", 0.3)
    liga(nav, "barra", False)
    return jogadas


def cpu_em(nav, segundos):
    """CPU seconds of all the browser's processes over the next `segundos`, nothing
    asked of the page meanwhile: (CPU seconds, wall seconds)."""
    pids = nav.pids()
    c0, t0 = sum(cpu_de(p) for p in pids), time.monotonic()
    time.sleep(segundos)
    c1, t1 = sum(cpu_de(p) for p in pids), time.monotonic()
    return c1 - c0, t1 - t0


def cpu_das_reproducoes(pag, vezes):
    """From the menu: R, then the CPU over JANELA_CPU seconds well inside the playback's
    3, and the menu waited for; `vezes` times, summed."""
    cpu = parede = 0.0
    for _ in range(vezes):
        pag.nav.teclas("r")
        time.sleep(INICIO_CPU)
        c, t = cpu_em(pag.nav, JANELA_CPU)
        cpu, parede = cpu + c, parede + t
        espera(lambda: H.largura_barra(pag.nav.tela()) == CHEIA, "the replay's end")
        quieto(pag.nav, "the menu", 0.3)
    return cpu, parede


def cpu_de(pid):
    try:
        return P.cpu_segundos(pid)
    except OSError:
        return 0.0


def cpu_do_piso(pisos, segundos):
    pisos.abre("piso_cpu.html")
    espera(lambda: medidas(pisos.nav, "desenhos") > 3, "the floor drawing")
    return cpu_em(pisos.nav, segundos)


def desktop(exe, vezes):
    """bench/programa.py's playbacks of the desktop program: (lengths, intervals)."""
    xvfb = H.Xvfb(memoria=True).inicia()
    prog = teclado = None
    try:
        tela = xvfb.tela_mapeada()
        teclado = P.Teclado(xvfb.display)
        prog, _ = P.mede_inicio(exe, xvfb, tela)
        teclado.toca("space")
        P.espera_estavel(tela, H.TELA, "the editor")
        return P.mede_reproducoes(teclado, tela, vezes)
    finally:
        P.fecha_tudo((prog,), (teclado,), (xvfb,))


def linha(rotulo, valor, resto=""):
    print("%-38s %s%s" % (rotulo, valor, ("   " + resto) if resto else ""))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True, help="the desktop program")
    ap.add_argument("--site", required=True, help="the built page's folder")
    ap.add_argument("--vezes", type=int, default=3, help="replays measured after the first playback")
    ap.add_argument("--toques", type=int, default=100, help="key presses timed, to each page")
    ap.add_argument("--cargas", type=int, default=10, help="loads timed, of each page")
    ap.add_argument("--vezes-cpu", type=int, default=4, help="replays whose CPU is measured")
    ap.add_argument("--semente", type=int, default=1)
    args = ap.parse_args()
    try:
        site = NV.confere_site(os.path.abspath(args.site))
    except RuntimeError as e:
        sys.stderr.write("pagina.py: %s\n" % e)
        return 1
    arquivos = tamanhos(site)
    total = sum(a[1] for a in arquivos)
    pag = pisos = pasta_pisos = None
    try:
        # The bytes a load of the page is served: its files that the server was asked for.
        pag = Pagina(site)
        pag.abre("index.html")
        pag.titulo()
        pedidos = {p.split("?")[0][len(NV.PREFIXO):] or "index.html" for p in pag.servidor.pedidos}
        servidos = sum(a[1] for a in arquivos if a[0] in pedidos)
        pasta_pisos = pasta_de_pisos(servidos)
        pisos = Pagina(pasta_pisos)
        cargas, cargas_piso = mede_cargas(pag, pisos, args.cargas)
        ate_o_editor(pag)
        pisos.abre("piso_tecla.html")
        espera(lambda: medidas(pisos.nav, "desenhos") > 0, "the key floor drawn")
        latencias, latencias_piso = mede_latencias([(pag, ("Right", "Left")), (pisos, ("Right", "Left"))],
                                                   args.toques, args.semente)
        liga(pag.nav, "latencia", False)
        ate_o_editor(pag)
        jogadas = mede_reproducoes(pag, args.vezes)
        cpu, parede = cpu_das_reproducoes(pag, args.vezes_cpu)
        cpu_piso, parede_piso = cpu_do_piso(pisos, parede)
        duracoes_d, intervalos_d = desktop(os.path.abspath(args.exe), args.vezes)
    except (Falha, RuntimeError, P.Falha) as e:
        sys.stderr.write("pagina.py: %s\n" % e)
        return 1
    finally:
        for p in (pag, pisos):
            if p:
                p.fecha()
        if pasta_pisos:
            shutil.rmtree(pasta_pisos, ignore_errors=True)

    med = statistics.median
    linha("load: navigation to the title", "%7.1f ms" % ms(med(cargas)),
          "(p10 %.1f, p90 %.1f; %d bytes served; a floor page served as many, drawing one frame: %.1f ms, "
          "p10 %.1f, p90 %.1f; %d loads each)"
          % (ms(P.percentil(cargas, 10)), ms(P.percentil(cargas, 90)), servidos, ms(med(cargas_piso)),
             ms(P.percentil(cargas_piso, 10)), ms(P.percentil(cargas_piso, 90)), len(cargas)))
    linha("key to the changed canvas, median", "%7.2f ms" % ms(med(latencias)),
          "(p10 %.2f, p90 %.2f; floor page redrawing a rectangle: %.2f ms, p10 %.2f, p90 %.2f; %d presses)"
          % (ms(P.percentil(latencias, 10)), ms(P.percentil(latencias, 90)), ms(med(latencias_piso)),
             ms(P.percentil(latencias_piso, 10)), ms(P.percentil(latencias_piso, 90)), len(latencias)))
    fps_d = 1.0 / statistics.mean(intervalos_d)
    for i, (dur, fps, dps) in enumerate(jogadas):
        rotulo = "third Enter to the bar full" if i == 0 else "replay %d (R) to the bar full" % i
        desk = duracoes_d[i] if i < len(duracoes_d) else float("nan")
        linha(rotulo, "%7.3f s " % dur, "(desktop %.3f s; target 3.0 s +/- 5%%) %s"
              % (desk, P.marca(abs(dur - 3.0) <= 0.15)))
        linha("  frames a second, draws a second", "%7.2f    %.2f" % (fps, dps),
              "(desktop %.2f frames a second)" % fps_d)
    linha("CPU of the browser during playbacks", "%7.1f%% of one core" % (100 * cpu / parede),
          "(over %.1f s; floor page putting a 640x480 ImageData every 30 ms: %.1f%%)"
          % (parede, 100 * cpu_piso / parede_piso))
    gz = sum(a[2] for a in arquivos)
    for nome, raw, comprimido in arquivos:
        linha("  " + nome, "%9d bytes" % raw, "gzip %d bytes" % comprimido)
    linha("the page's files together", "%9d bytes" % total, "gzip %d bytes (target < %d) %s"
          % (gz, TAMANHO_ALVO, P.marca(gz < TAMANHO_ALVO)))
    print("machine: %s" % P.maquina())
    return 0


if __name__ == "__main__":
    sys.exit(main())
