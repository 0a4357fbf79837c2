"""The export's measurements for `make bench`, with no display: the README's playback
(the key poses of scripts/faz_figuras.py) exported as a GIF, in milliseconds a frame,
and the GIF's size beside ImageMagick's optimised GIF of the same frames.

A frame's cost is told apart from the start-up: the same command writing the CSV, which
loads the same datafile and records the same play but composes and encodes no frame,
is timed in turn with the GIF's, and the difference of the medians is divided by the
101 frames. Composing a frame alone is bench_quadro's compor_quadro, in the same run.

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


def roda(exe, poses, saida, env):
    inicio = time.perf_counter()
    r = subprocess.run([exe, "--poses", poses, "--conjunto", "1", "--exporta", saida], env=env,
                       capture_output=True, text=True, timeout=300)
    fim = time.perf_counter()
    if r.returncode != 0:
        raise RuntimeError("the export ended with status %d: %s" % (r.returncode, r.stderr))
    return fim - inicio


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
        gif, csv = os.path.join(pasta, "r.gif"), os.path.join(pasta, "r.csv")
        t_gif, t_csv = [], []
        for _ in range(args.vezes):
            t_gif.append(roda(exe, poses, gif, env))
            t_csv.append(roda(exe, poses, csv, env))
        m_gif, m_csv = statistics.median(t_gif), statistics.median(t_csv)
        por_quadro = (m_gif - m_csv) / N_QUADROS

        roda(exe, poses, os.path.join(pasta, "q.png"), env)
        pngs = [os.path.join(pasta, "q-%03d.png" % i) for i in range(N_QUADROS)]
        otimizado = os.path.join(pasta, "im.gif")
        subprocess.run([H.CONVERT, "-delay", "3", "-loop", "0"] + pngs + ["-layers", "Optimize", otimizado],
                       check=True, timeout=600)
        nosso, dele = os.path.getsize(gif), os.path.getsize(otimizado)
    finally:
        shutil.rmtree(pasta, ignore_errors=True)

    print("export (median of %d runs of each, no display)" % args.vezes)
    print("GIF of the whole playback: %.1f ms; CSV (no frames composed): %.1f ms" % (m_gif * 1e3, m_csv * 1e3))
    print("per frame of the GIF (composing, reading the colours, encoding): %.3f ms" % (por_quadro * 1e3))
    print("size of the GIF: %d bytes; ImageMagick's (-layers Optimize) of the same frames: %d bytes; "
          "ratio %.3f (target: at most 1.2)" % (nosso, dele, nosso / dele))
    return 0


if __name__ == "__main__":
    sys.exit(main())
