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

# The Portuguese usage as the program has always written it (with ESCALA_MAXIMA 4).
USO = (
    "uso: quat [--estudo] [--escala N] [--poses ARQUIVO] [--conjunto N] [--lingua L]\n"
    "     quat [--estudo] [--lingua L] --poses ARQUIVO --conjunto N --exporta SAIDA\n"
    "\n"
    "Animação com quatérnios: posicione a letra E em três poses-chave e veja o\n"
    "movimento que passa por elas.\n"
    "\n"
    "  --estudo     modo de estudo: os números do movimento, o rastro, o método\n"
    "               comum ao lado e o controle da reprodução (F4 na ajuda)\n"
    "  --escala N   janela N vezes maior (N de 1 a 4; 1 é o normal)\n"
    "  --poses ARQUIVO\n"
    "               conjuntos de poses-chave: no editor, as teclas 1 a 9 tocam\n"
    "               um deles, PgUp e PgDn passam de um a outro; P no fim do\n"
    "               movimento (modo de estudo) grava o conjunto nele\n"
    "  --conjunto N toca o conjunto N logo depois do título (com --poses, ou\n"
    "               com --estudo, da lição que vem com o programa)\n"
    "  --comparar METODO\n"
    "               no modo de estudo, a letra de outro método ao lado desde o\n"
    "               início: slerp, nlerp, squad, euler ou nenhum (C passa de um\n"
    "               a outro)\n"
    "  --exporta SAIDA\n"
    "               sem abrir janela, grava a reprodução do conjunto N do\n"
    "               arquivo de poses: SAIDA.gif um GIF animado, SAIDA.png um\n"
    "               PNG por quadro (SAIDA-000.png em diante), SAIDA.csv os\n"
    "               números de cada quadro\n"
    "  --lingua L   a língua dos textos: pt (o normal), en, ou auto, a da área\n"
    "               de trabalho (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), em\n"
    "               português onde não há textos nela\n"
    "  --ajuda, --help\n"
    "               mostra este texto e termina\n"
    "\n"
    "Status de saída: 0 ao sair (Esc no editor ou o botão de fechar da janela)\n"
    "ou ao fim da exportação,\n"
    "1 se os dados, o modo gráfico ou a gravação falharem,\n"
    "2 se a linha de comando ou o arquivo de poses estiverem errados.\n")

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
        _, uso_en, _ = roda(H.EXE, ["--lingua", "en", "--help"], self.pasta)

        # (what, program, arguments, status, Portuguese stderr, English stderr). None for
        # an English text the table does not spell out: the line is then checked for
        # the file and the two numbers it names.
        casos = [
            ("an unknown option", H.EXE, ["--x"], 2,
             "quat: opção desconhecida: '--x'\n\n" + USO, "quat: unknown option: '--x'\n\n" + uso_en),
            ("a scale out of range", H.EXE, ["--escala", "9"], 2,
             "quat: escala inválida: '9' (use de 1 a 4)\n\n" + USO,
             "quat: invalid scale: '9' (use 1 to 4)\n\n" + uso_en),
            ("an export without its set", H.EXE, ["--poses", bom, "--exporta", "x.gif"], 2,
             "quat: --exporta: falta --conjunto N\n\n" + USO, "quat: --exporta: missing --conjunto N\n\n" + uso_en),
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
             "quat: %s: não há conjunto 2 (há 1)\n" % bom, None),
            ("a set the file lacks, exported", H.EXE, ["--poses", bom, "--conjunto", "2", "--exporta", "x.csv"], 1,
             "quat: %s: não há conjunto 2 (há 1)\n" % bom, None),
            ("a datafile that cannot be loaded", exe, ["--poses", bom, "--conjunto", "1", "--exporta", "x.png"], 1,
             "quat: Erro ao rodar %s/quat.dat!\n" % sozinho, "quat: Error running %s/quat-en.dat!\n" % sozinho),
        ]
        for descricao, programa, args, status, pt, en in casos:
            for lingua, esperado in (([], pt), (["--lingua", "en"], en)):
                with self.subTest(descricao, lingua=lingua):
                    rc, out, err = roda(programa, lingua + args, self.pasta)
                    self.assertEqual((rc, out), (status, ""), err)
                    if esperado is None:
                        self.assertRegex(err, r"\Aquat: %s: [^\n]*\b2\b[^\n]*\b1\b[^\n]*\n\Z" % re.escape(bom))
                    else:
                        self.assertEqual(err, esperado)
                        if lingua:
                            self.confere_ingles(err, descricao)
                    self.assertEqual(sorted(os.listdir(self.pasta)),
                                     ["aula.txt", "sozinho", "um.txt", "virgula.txt"])

    def test_uso(self):
        # --help: the usage on standard output and nothing else, the Portuguese one as it
        # always was; the English one names every option and the largest scale.
        rc, out, err = roda(H.EXE, ["--help"], self.pasta)
        self.assertEqual((rc, out, err), (0, USO, ""))
        for args in (["--lingua", "en", "--help"], ["--ajuda", "--lingua=en"]):
            with self.subTest(args=args):
                rc, out, err = roda(H.EXE, args, self.pasta)
                self.assertEqual((rc, err), (0, ""))
                self.assertTrue(out.startswith("usage: quat [--estudo] [--escala N] [--poses FILE]"), out)
                self.confere_ingles(out, "the usage")
                for opcao in sorted(set(re.findall(r"--[a-z]+", USO))):
                    self.assertIn(opcao, out)
                self.assertIn("1 to 4", out)
                self.assertTrue(all(len(linha) <= 80 for linha in out.split("\n")), out)


if __name__ == "__main__":
    H.principal()
