"""The installation of the Debian packages, scripts/instala-dependencias.sh, run for real
against stand-ins for the system's tools: a dpkg-query that reports the packages given
as missing, an id that tells root or not, a sudo that empties the environment as the
real one does, or none at all, and an apt-get that only writes down how it was called.
Nothing is installed and the real tools are never reached."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "instala-dependencias.sh")

# What the test tools, the pictures and the measurements need and running does not.
SO_PARA_TESTES = ("libgtest-dev", "googletest", "libbenchmark-dev", "python3", "xvfb",
                  "xdotool", "imagemagick", "x11-utils", "libxtst6", "appstream")

SU = ("su -c 'apt-get update && apt-get install -y --no-install-recommends "
      "googletest xdotool'")


class Dependencias(unittest.TestCase):

    def roda(self, *grupos, faltam=(), uid=0, sudo=None, dpkg=True, env=None):
        """Runs the script with PATH holding only the stand-ins. sudo: None for none,
        "aceita" for one that runs the command, "recusa" for one that refuses. Returns
        the exit status, the standard error, and the calls written down, one line each:
        "sudo", or "apt-get <DEBIAN_FRONTEND as apt-get saw it> <arguments>"."""
        pasta = tempfile.mkdtemp(prefix="quat-deps-")
        self.addCleanup(shutil.rmtree, pasta, True)
        registro = os.path.join(pasta, "chamadas")

        def falso(nome, corpo):
            caminho = os.path.join(pasta, nome)
            with open(caminho, "w") as f:
                f.write("#!/bin/sh\n" + corpo)
            os.chmod(caminho, 0o755)

        for real in ("grep", "cat", "env"):
            os.symlink(shutil.which(real), os.path.join(pasta, real))
        falso("id", "echo %d\n" % uid)
        falso("apt-get", 'echo "apt-get ${DEBIAN_FRONTEND:-(none)} $*" >> %s\n' % registro)
        if dpkg:
            falso("dpkg-query",
                  'for p; do :; done\n'
                  'case " %s " in *" $p "*) echo "no packages found matching $p" >&2;'
                  ' exit 1 ;; esac\n'
                  "echo 'install ok installed'\n" % " ".join(faltam))
        if sudo == "aceita":
            falso("sudo", 'echo sudo >> %s\nexec env -i PATH="$PATH" "$@"\n' % registro)
        elif sudo == "recusa":
            falso("sudo", 'echo sudo >> %s\necho "not in the sudoers file" >&2\nexit 1\n'
                  % registro)

        e = {"PATH": pasta}
        e.update(env or {})
        r = subprocess.run(["/bin/sh", SCRIPT] + list(grupos), env=e, capture_output=True,
                           text=True, timeout=60)
        chamadas = []
        if os.path.exists(registro):
            with open(registro) as f:
                chamadas = f.read().splitlines()
        return r.returncode, r.stderr, chamadas

    def test_instala_so_o_que_falta_sem_perguntas_com_ou_sem_sudo(self):
        instalacao = ["apt-get noninteractive update",
                      "apt-get noninteractive install -y --no-install-recommends "
                      "googletest xdotool"]
        for uid, sudo, esperadas in ((0, None, instalacao),
                                     (0, "aceita", instalacao),
                                     (1000, "aceita", ["sudo", instalacao[0],
                                                       "sudo", instalacao[1]])):
            with self.subTest(uid=uid, sudo=sudo):
                rc, erro, chamadas = self.roda("programa", "testes", uid=uid, sudo=sudo,
                                               faltam=("googletest", "xdotool"))
                self.assertEqual(rc, 0, erro)
                self.assertEqual(chamadas, esperadas)

    def test_nada_a_instalar(self):
        # Running the program asks for none of the test tools, even with all missing.
        for grupos, faltam in ((("programa", "testes"), ()),
                               (("programa",), SO_PARA_TESTES)):
            with self.subTest(grupos=grupos):
                rc, erro, chamadas = self.roda(*grupos, faltam=faltam)
                self.assertEqual((rc, chamadas), (0, []), erro)

    def test_sem_sudo_diz_o_comando_do_root(self):
        # Without sudo nothing is tried; sudo that refuses is tried once and no further.
        for sudo, esperadas in ((None, []), ("recusa", ["sudo"])):
            with self.subTest(sudo=sudo):
                rc, erro, chamadas = self.roda("programa", "testes", uid=1000, sudo=sudo,
                                               faltam=("googletest", "xdotool"))
                self.assertNotEqual(rc, 0)
                self.assertIn("Missing Debian packages: googletest xdotool\n", erro)
                self.assertIn(SU, erro)
                self.assertEqual(chamadas, esperadas)

    def test_sem_dpkg_query_ou_grupo_errado(self):
        rc, erro, chamadas = self.roda("programa", dpkg=False)
        self.assertEqual(rc, 1)
        self.assertIn("g++ make cmake pkg-config liballegro4-dev", erro)
        self.assertIn("make build QUAT_SEM_PACOTES=1", erro)

        rc, erro, chamadas = self.roda("programa", "testes", dpkg=False,
                                       env={"QUAT_SEM_PACOTES": "1"})
        self.assertEqual((rc, erro, chamadas), (0, "", []))

        rc, erro, chamadas = self.roda("programa", "teste", faltam=("xdotool",))
        self.assertEqual((rc, chamadas), (2, []))
        self.assertIn("unknown group 'teste'", erro)


if __name__ == "__main__":
    H.principal()
