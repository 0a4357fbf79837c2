"""The export's measurements for `make bench`, with no display, each beside its floor,
all in one run: the README's playback (the key poses of scripts/faz_figuras.py)

  - as a GIF: milliseconds a frame, and its size beside what `gifsicle -O3` makes of it
    and beside ImageMagick's optimised GIF of the same frames;
  - as PNG frames: milliseconds a frame, and their size in all beside ImageMagick's
    PNGs of the same frames (`convert x.gif -coalesce +adjoin f-%03d.png`);
  - as a CSV: the whole command beside the program's own `--help`.

A frame's cost is told apart from the start-up: the CSV of the same set, which starts
the same way but composes and encodes no frame and reads no datafile, is timed in turn
with the others, and the difference of the medians is divided by the 101 frames (so a
frame's figure carries a hundred-and-first of the datafile's reading). Composing a frame
alone is bench_quadro's compor_quadro, in the same run.

Usage: python3 bench/mede_exporta.py --exe build-bench/quat [--vezes N]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(AQUI, "..", "tests", "e2e"))
sys.path.insert(0, os.path.join(AQUI, "..", "scripts"))
import harness as H  # noqa: E402
import faz_figuras  # noqa: E402

N_QUADROS = 101
# Targets: a PNG frame's milliseconds; what gifsicle -O3 may still take off the GIF; the
# CSV against --help.
PNG_MS_ALVO = 3.0
GIFSICLE_ALVO = 0.005
CSV_RAZAO_ALVO = 1.5


def cronometra(args, env):
    inicio = time.perf_counter()
    r = subprocess.run(args, env=env, capture_output=True, text=True, timeout=300)
    fim = time.perf_counter()
    if r.returncode != 0:
        raise RuntimeError("%s ended with status %d: %s" % (" ".join(args), r.returncode, r.stderr))
    return fim - inicio


def marca(ok):
    return "ok" if ok else "OFF TARGET"


def tamanho_pngs(modelo):
    return sum(os.path.getsize(modelo % i) for i in range(N_QUADROS))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--exe", required=True)
    ap.add_argument("--vezes", type=int, default=9, help="runs of each command, in turn")
    args = ap.parse_args()
    exe = os.path.abspath(args.exe)
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    pasta = tempfile.mkdtemp(prefix="quat-bench-exporta-")
    try:
        poses = os.path.join(pasta, "poses.txt")
        H.escreve_poses(poses, H.poses_das_teclas(faz_figuras.TECLAS_DAS_POSES))
        gif, csv, png = (os.path.join(pasta, n) for n in ("r.gif", "r.csv", "q.png"))
        exporta = lambda saida: [exe, "--poses", poses, "--conjunto", "1", "--exporta", saida]  # noqa: E731
        comandos = {"gif": exporta(gif), "csv": exporta(csv), "png": exporta(png), "ajuda": [exe, "--help"]}
        tempos = {k: [] for k in comandos}
        for _ in range(args.vezes):
            for k, c in comandos.items():
                tempos[k].append(cronometra(c, env))
        m = {k: statistics.median(v) for k, v in tempos.items()}
        gif_quadro = (m["gif"] - m["csv"]) / N_QUADROS
        png_quadro = (m["png"] - m["csv"]) / N_QUADROS

        gifsicle = os.path.join(pasta, "o3.gif")
        subprocess.run(["gifsicle", "-O3", gif, "-o", gifsicle], check=True, timeout=600)
        pngs = [os.path.join(pasta, "q-%03d.png" % i) for i in range(N_QUADROS)]
        otimizado = os.path.join(pasta, "im.gif")
        subprocess.run([H.CONVERT, "-delay", "3", "-loop", "0"] + pngs + ["-layers", "Optimize", otimizado],
                       check=True, timeout=600)
        im_pngs = os.path.join(pasta, "im")
        os.mkdir(im_pngs)
        subprocess.run([H.CONVERT, gif, "-coalesce", "+adjoin", os.path.join(im_pngs, "f-%03d.png")],
                       check=True, timeout=600)
        nosso, o3, dele = os.path.getsize(gif), os.path.getsize(gifsicle), os.path.getsize(otimizado)
        png_nosso = tamanho_pngs(os.path.join(pasta, "q-%03d.png"))
        png_dele = tamanho_pngs(os.path.join(im_pngs, "f-%03d.png"))
    finally:
        shutil.rmtree(pasta, ignore_errors=True)

    ganho = (nosso - o3) / nosso
    print("export (median of %d runs of each, in turn, no display)" % args.vezes)
    print("GIF of the whole playback: %.1f ms; CSV (no frames composed, no datafile read): %.1f ms"
          % (m["gif"] * 1e3, m["csv"] * 1e3))
    print("per frame of the GIF (composing, reading the colours, encoding): %.3f ms" % (gif_quadro * 1e3))
    print("size of the GIF: %d bytes; gifsicle -O3 of it: %d bytes, %+.2f%% (target: takes off less than "
          "%.1f%%) %s" % (nosso, o3, 100.0 * (o3 - nosso) / nosso, 100 * GIFSICLE_ALVO,
                          marca(ganho < GIFSICLE_ALVO)))
    print("  ImageMagick's (-layers Optimize) of the same frames: %d bytes; ratio %.3f (target: at most 1.2)"
          % (dele, nosso / dele))
    print("PNG frames: %.1f ms in all, %.3f ms a frame (target at most %.1f ms) %s"
          % (m["png"] * 1e3, png_quadro * 1e3, PNG_MS_ALVO, marca(png_quadro * 1e3 <= PNG_MS_ALVO)))
    print("  their size: %d bytes; ImageMagick's PNGs of the same frames (convert -coalesce +adjoin): %d "
          "bytes; ratio %.3f (target: at most 1) %s"
          % (png_nosso, png_dele, png_nosso / png_dele, marca(png_nosso <= png_dele)))
    razao = m["csv"] / m["ajuda"]
    print("CSV: %.2f ms; the program's --help: %.2f ms; ratio %.2f (target at most %.1f) %s"
          % (m["csv"] * 1e3, m["ajuda"] * 1e3, razao, CSV_RAZAO_ALVO, marca(razao <= CSV_RAZAO_ALVO)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
