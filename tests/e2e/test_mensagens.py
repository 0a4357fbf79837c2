"""What the program writes on standard output and error, in Portuguese and with
--lingua en: a bad option and the usage, --help, a bad pose file, an export into a
missing folder, a set the file lacks, a damaged datafile. Each case runs with no
display at all: the Portuguese output byte for byte as it always was, the English one
the same message in English, with no Portuguese word left in it."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

# Every option of the command line, which each usage names.
OPCOES = ("--estudo", "--escala", "--poses", "--conjunto", "--comparar", "--exporta", "--lingua", "--ajuda",
          "--help", "--area", "--grafico", "--vista-quat")

# Portuguese words of the messages that no English one has. An option's name (--conjunto)
# and a value the command line takes (nenhum) are not words of the text; neither are the
# pose file's keywords, which no case here quotes.
PORTUGUES = re.compile(r"(?<![\w-])(não|arquivos?|pastas?|conjuntos?|falta|foi|possível|gravar|ou|uso|"
                       r"erro|rodar|há|esperava|números|modo|saída|língua|desconhecida)(?!\w)",
                       re.IGNORECASE)

BOM = 'quat-poses 1\nconjunto "a"\n' + "pose 0 0 0  1 0 0 0\n" * 3
# Line 4 has six numbers.
RUIM = 'quat-poses 1\nconjunto "a"\npose 0 0 0 1 0 0 0\npose 0 0 0 1 0 0\n'
# Line 3's number has a decimal comma.
VIRGULA = 'quat-poses 1\nconjunto "a"\npose 0 1,5 0 1 0 0 0\n'


def roda(exe, args, cwd):
    """The program with no display: (status, stdout, stderr)."""
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    p = subprocess.run([exe] + args, cwd=cwd, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=H.ESPERA * 2)
    return p.returncode, p.stdout.decode(), p.stderr.decode()


class Mensagens(unittest.TestCase):

    def setUp(self):
        self.pasta = os.path.realpath(tempfile.mkdtemp(prefix="quat-e2e-"))
        self.addCleanup(shutil.rmtree, self.pasta, True)

    def escreve(self, nome, texto):
        caminho = os.path.join(self.pasta, nome)
        with open(caminho, "w") as f:
            f.write(texto)
        return caminho

    def programa_com_dados_estragados(self):
        """A copy of the program beside the build's catalogues and an empty datafile of
        each language: the language is found, its datafile cannot be loaded."""
        pasta = os.path.join(self.pasta, "sozinho")
        os.mkdir(pasta)
        exe = os.path.join(pasta, "quat")
        shutil.copy2(H.EXE, exe)
        os.symlink(os.path.join(H.pasta_do_exe(), "locale"), os.path.join(pasta, "locale"))
        for dat in ("quat.dat", "quat-en.dat"):
            open(os.path.join(pasta, dat), "w").close()
        return exe, pasta

    def confere_ingles(self, texto, descricao):
        self.assertTrue(texto, descricao)
        achadas = PORTUGUES.findall(texto)
        self.assertEqual(achadas, [], "%s: Portuguese words in the English text:\n%s" % (descricao, texto))

    def test_cada_mensagem_nas_duas_linguas(self):
        bom = self.escreve("um.txt", BOM)
        ruim = self.escreve("aula.txt", RUIM)
        virgula = self.escreve("virgula.txt", VIRGULA)
        saida = os.path.join(self.pasta, "missing", "x.gif")
        exe, sozinho = self.programa_com_dados_estragados()
        _, uso_pt, _ = roda(H.EXE, ["--help"], self.pasta)
        _, uso_en, _ = roda(H.EXE, ["--lingua", "en", "--help"], self.pasta)

        # (what, program, arguments, status, Portuguese stderr, English stderr); a bad
        # command line is followed by the usage --help prints, but for an unknown method.
        casos = [
            ("an unknown option", H.EXE, ["--x"], 2,
             "quat: opção desconhecida: '--x'\n\n" + uso_pt, "quat: unknown option: '--x'\n\n" + uso_en),
            ("a scale out of range", H.EXE, ["--escala", "9"], 2,
             "quat: escala inválida: '9' (use de 1 a 4)\n\n" + uso_pt,
             "quat: invalid scale: '9' (use 1 to 4)\n\n" + uso_en),
            # A method the message's own list corrects: the line and the way to the usage.
            ("an unknown method", H.EXE, ["--estudo", "--comparar", "bezier"], 2,
             "quat: método desconhecido: 'bezier' (use slerp, nlerp, squad, euler ou nenhum)\n"
             "Para ver o uso: quat --ajuda\n",
             "quat: unknown method: 'bezier' (use slerp, nlerp, squad, euler or none)\nFor the usage: quat --help\n"),
            ("a still without study mode", H.EXE, ["--poses", bom, "--conjunto", "1", "--exporta", "x.gif",
                                                   "--grafico"], 2,
             "quat: --grafico precisa de --estudo\n\n" + uso_pt, "quat: --grafico needs --estudo\n\n" + uso_en),
            ("an export without its set", H.EXE, ["--poses", bom, "--exporta", "x.gif"], 2,
             "quat: --exporta: falta --conjunto N\n\n" + uso_pt, "quat: --exporta: missing --conjunto N\n\n" + uso_en),
            ("a pose line of six numbers", H.EXE, ["--poses", ruim], 2,
             "quat: %s:4: esperava 7 números, li 6\n" % ruim, "quat: %s:4: expected 7 numbers, read 6\n" % ruim),
            ("a decimal comma", H.EXE, ["--estudo", "--poses", virgula], 2,
             "quat: %s:3: '1,5' não é um número: as casas decimais vão depois de um ponto, não de uma vírgula\n"
             % virgula,
             "quat: %s:3: '1,5' is not a number: the decimals go after a point, not a comma\n" % virgula),
            ("a missing pose file", H.EXE, ["--poses", os.path.join(self.pasta, "none.txt")], 2,
             "quat: %s/none.txt: o arquivo não existe\n" % self.pasta,
             "quat: %s/none.txt: the file does not exist\n" % self.pasta),
            ("an export into a missing folder", H.EXE, ["--poses", bom, "--conjunto", "1", "--exporta", saida], 1,
             "quat: não foi possível gravar %s: a pasta não existe\n" % saida,
             "quat: could not write %s: the folder does not exist\n" % saida),
            ("a set the file lacks", H.EXE, ["--poses", bom, "--conjunto", "2"], 1,
             "quat: %s: não há conjunto 2 (há 1)\n" % bom, "quat: %s: no set 2 (the file has 1)\n" % bom),
            ("a set the file lacks, exported", H.EXE, ["--poses", bom, "--conjunto", "2", "--exporta", "x.csv"], 1,
             "quat: %s: não há conjunto 2 (há 1)\n" % bom, "quat: %s: no set 2 (the file has 1)\n" % bom),
            ("a datafile that cannot be loaded", exe, ["--poses", bom, "--conjunto", "1", "--exporta", "x.png"], 1,
             "quat: Erro ao rodar %s/quat.dat!\n" % sozinho, "quat: Error running %s/quat-en.dat!\n" % sozinho),
        ]
        for descricao, programa, args, status, pt, en in casos:
            for lingua, esperado in (([], pt), (["--lingua", "en"], en)):
                with self.subTest(descricao, lingua=lingua):
                    rc, out, err = roda(programa, lingua + args, self.pasta)
                    self.assertEqual((rc, out), (status, ""), err)
                    self.assertEqual(err, esperado)
                    if lingua:
                        self.confere_ingles(err, descricao)
                    self.assertEqual(sorted(os.listdir(self.pasta)),
                                     ["aula.txt", "sozinho", "um.txt", "virgula.txt"])

    def test_uso(self):
        # --help: the usage on standard output and nothing else, in each language naming
        # every option and the largest scale, in lines a terminal of 80 columns holds.
        for args, inicio, escala in ((["--help"], "uso: quat [--estudo] [--escala N] [--poses ARQUIVO]", "de 1 a 4"),
                                     (["--lingua", "en", "--help"], "usage: quat [--estudo] [--escala N] [--poses FILE]",
                                      "1 to 4"),
                                     (["--ajuda", "--lingua=en"], "usage: quat", "1 to 4"),
                                     # A code falls back to its language, as gettext's do,
                                     # and Portuguese of any country is the program's own.
                                     (["--lingua", "en_US", "--help"], "usage: quat", "1 to 4"),
                                     (["--lingua=en_GB", "--help"], "usage: quat", "1 to 4"),
                                     (["--lingua", "pt_BR", "--help"], "uso: quat", "de 1 a 4"),
                                     (["--lingua", "pt_PT", "--help"], "uso: quat", "de 1 a 4")):
            with self.subTest(args=args):
                rc, out, err = roda(H.EXE, args, self.pasta)
                self.assertEqual((rc, err), (0, ""))
                self.assertTrue(out.startswith(inicio), out)
                if "en" in " ".join(args):
                    self.confere_ingles(out, "the usage")
                for opcao in OPCOES:
                    self.assertIn(opcao, out)
                self.assertIn(escala, out)
                self.assertTrue(all(len(linha) <= 80 for linha in out.split("\n")), out)

    def test_saida_padrao_que_nao_se_escreve(self):
        # The export's names and the usage lost to a full disk or a closed output are a
        # failure, said on standard error; a run that writes nothing there may close it.
        poses = self.escreve("poses.txt", BOM)
        exporta = ["--poses", poses, "--conjunto", "1", "--exporta", os.path.join(self.pasta, "o.csv")]
        env = dict(os.environ)
        env.pop("DISPLAY", None)

        def fecha_a_saida():
            os.close(1)

        casos = (
            (["--help"], "full", 1, "não há espaço no disco"),
            (["--help"], "closed", 1, "está fechada"),
            (exporta, "full", 1, "não há espaço no disco"),
            (exporta, "closed", 1, "está fechada"),
            (["--lingua", "en", "--help"], "full", 1, "no space left on the disk"),
            (exporta, "null", 0, None),
            (["--conjunto", "x"], "closed", 2, None),
        )
        for args, saida, status, motivo in casos:
            with self.subTest(args=args, saida=saida):
                with open("/dev/full" if saida == "full" else os.devnull, "w") as destino:
                    p = subprocess.run([H.EXE] + args, cwd=self.pasta, env=env, stdin=subprocess.DEVNULL,
                                       stdout=destino, stderr=subprocess.PIPE, timeout=H.ESPERA * 2,
                                       preexec_fn=fecha_a_saida if saida == "closed" else None)
                erros = p.stderr.decode()
                self.assertEqual(p.returncode, status, erros)
                if motivo:
                    self.assertIn("quat: ", erros)
                    self.assertIn(motivo, erros)
                else:
                    self.assertNotIn("saída padrão", erros)


if __name__ == "__main__":
    H.principal()
