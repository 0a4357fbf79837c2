"""The program in each of its languages, on a private virtual display: its screens are
the README's pictures of that language (docs/ in Portuguese, docs/en/ in English), the
session typed as scripts/faz_figuras.py types it; --lingua auto follows the
environment; and a missing or damaged catalogue leaves every text in Portuguese."""

import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402
import janelas_x  # noqa: E402

FONTE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(FONTE, "scripts"))
import faz_figuras as F  # noqa: E402

FIGURAS = {"pt": os.path.join(FONTE, "docs"), "en": os.path.join(FONTE, "docs", "en")}
TITULO_JANELA = {"pt": "Animação com Quatérnios", "en": "Quaternion Animation"}
# The catalogue beside the build's program, as the program finds it.
CATALOGO = os.path.join("locale", "en", "LC_MESSAGES", "quat.mo")


class Coleta:
    """faz_figuras' pictures kept as screens rather than written."""

    def __init__(self):
        self.telas = {}

    def guarda(self, tela, nome):
        self.telas[nome] = tela


class Linguas(H.TesteComTela):

    def figura(self, lingua, nome):
        return H.le_figura(os.path.join(FIGURAS[lingua], nome))

    def confere_figuras(self, lingua, telas):
        for nome, tela in telas.items():
            esperada = self.figura(lingua, nome)
            if tela != esperada:
                self.ultima = tela
                self.falha("%s in %s: %d pixels differ from %s/%s"
                           % (nome, lingua, tela.diferentes(esperada), FIGURAS[lingua], nome))

    def sessao(self, args, passos):
        """The program started with args, driven by one of faz_figuras' sessions; the
        screens it keeps."""
        coleta = Coleta()
        self.inicia(args=args)
        try:
            passos(F.Sessao(self.xvfb, self.prog), coleta)
        except F.Falha as e:
            self.falha("%s: %s" % (" ".join(args), e))
        return coleta.telas

    def espera_o_titulo_em(self, lingua):
        titulo = self.figura(lingua, "titulo.png")
        self.espera(lambda t: t == titulo, "the title screen in %s" % lingua)

    def test_cada_tela_e_a_figura_da_sua_lingua(self):
        # The title, both help pages, the editor posed, and study mode paused, in four
        # panes, its plot, its quaternion view and a lesson's note panel: in Portuguese without any option, the program as it
        # always was, and in English with --lingua en.
        for lingua, args in (("pt", []), ("en", ["--lingua", "en"])):
            with self.subTest(lingua=lingua):
                def editor(sessao, coleta):
                    F.telas_do_editor(sessao, coleta)
                    sessao.teclas("Escape")
                telas = self.sessao(args, editor)
                self.termina_com(0)
                telas.update(self.sessao(args + ["--estudo"], F.sessao_estudo))
                self.termina_com(0)
                self.assertEqual(sorted(telas), sorted(["titulo.png", "ajuda1.png", "ajuda2.png", "editor.png",
                                                        "estudo.png", "estudo_paineis.png", "estudo_grafico.png",
                                                        "estudo_vista.png", "estudo_nota.png"]))
                self.confere_figuras(lingua, telas)

    def test_titulo_da_janela(self):
        x = janelas_x.Tela(self.xvfb.display)
        self.addCleanup(x.fecha)
        for lingua in ("pt", "en"):
            with self.subTest(lingua=lingua):
                self.inicia(args=["--lingua", lingua])
                self.espera_o_titulo_em(lingua)
                nomes = [x.propriedade(w, "_NET_WM_NAME") for w in x.de_topo() if x.mapeada(w)]
                self.assertIn(("UTF8_STRING", TITULO_JANELA[lingua].encode()), nomes)
                self.tecla("Escape")
                self.tecla("Escape")
                self.termina_com(0)

    def test_auto_segue_o_ambiente(self):
        # As gettext reads the environment; Portuguese where it asks for a language
        # without a catalogue, and always without the option.
        casos = [
            (["--lingua", "auto"], {"LANG": "en_US.UTF-8"}, "en"),
            (["--lingua", "auto"], {"LANG": "en_GB.UTF-8", "LC_ALL": ""}, "en"),
            (["--lingua", "auto"], {"LANG": "de_DE.UTF-8", "LANGUAGE": "fr:en"}, "en"),
            (["--lingua=auto"], {"LC_ALL": "en_US.UTF-8", "LANG": "pt_BR.UTF-8"}, "en"),
            (["--lingua", "auto"], {"LANG": "de_DE.UTF-8"}, "pt"),
            (["--lingua", "auto"], {"LANG": "pt_BR.UTF-8", "LANGUAGE": "pt:en"}, "pt"),
            (["--lingua", "auto"], {"LANG": "C", "LANGUAGE": "en"}, "pt"),
            (["--lingua", "auto"], {"LANG": "C.UTF-8"}, "pt"),
            ([], {"LANG": "en_US.UTF-8", "LANGUAGE": "en"}, "pt"),
        ]
        for args, amb, lingua in casos:
            with self.subTest(args=args, ambiente=amb):
                env = self.xvfb.env()
                for k in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"):
                    env.pop(k, None)
                env.update(amb)
                self.prog = H.Programa(H.EXE, env, self.pasta, args)
                self.espera_o_titulo_em(lingua)
                self.tecla("Escape")
                self.tecla("Escape")
                self.termina_com(0)
                self.assertEqual(self.prog.erros(), "")
                self.prog.fecha()
                self.prog = None

    def test_exportacao_na_lingua(self):
        # With no display, the export of the session's key poses draws each frame over
        # its language's background: frame 0's bands are the README's picture's bands in
        # that language (within the 6-to-8-bit rounding of the X server's colours), and
        # the work area is the same in both.
        poses = os.path.join(self.pasta, "poses.txt")
        H.escreve_poses(poses, H.poses_das_teclas(F.TECLAS_DAS_POSES))
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        quadros = {}
        for lingua in ("pt", "en"):
            saida = os.path.join(self.pasta, lingua + ".png")
            r = subprocess.run([H.EXE, "--lingua", lingua, "--poses", poses, "--conjunto", "1", "--exporta", saida],
                               env=env, capture_output=True, text=True, timeout=300)
            self.assertEqual(r.returncode, 0, r.stderr)
            quadros[lingua] = H.le_figura(os.path.join(self.pasta, lingua + "-000.png"))
            editor = self.figura(lingua, "editor.png")
            for faixa in ((0, 0, 639, 43), (0, 455, H.BARRA_X - 1, 479)):
                a, b = quadros[lingua].recorte(faixa), editor.recorte(faixa)
                longe = sum(1 for u, v in zip(a, b) if abs(u - v) > H.TOLERANCIA)
                self.assertEqual(longe, 0, "%s: %s of the exported frame is not the picture's" % (lingua, faixa))
        self.assertNotEqual(quadros["pt"].recorte(H.FAIXA_BARRA), quadros["en"].recorte(H.FAIXA_BARRA))
        self.assertEqual(quadros["pt"].recorte(H.AREA), quadros["en"].recorte(H.AREA))

    def copia_do_programa(self, nome):
        """A folder with a copy of the program, its datafiles and its catalogue."""
        pasta = os.path.join(self.pasta, nome)
        os.mkdir(pasta)
        for arquivo in ("quat", "quat.dat", "quat-en.dat"):
            shutil.copy2(os.path.join(H.pasta_do_exe(), arquivo), os.path.join(pasta, arquivo))
        shutil.copytree(os.path.join(H.pasta_do_exe(), "locale"), os.path.join(pasta, "locale"))
        return pasta

    def test_catalogo_danificado_fica_em_portugues(self):
        # Each damage: the run goes on in Portuguese, and a line on standard error says
        # why; nothing crashes, and no text is left empty.
        with open(os.path.join(H.pasta_do_exe(), CATALOGO), "rb") as f:
            bom = f.read()
        po_ruim = os.path.join(self.pasta, "ruim.po")
        with open(po_ruim, "w") as f:
            f.write('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n'
                    'msgid "falta o valor de %s (de 1 a %d)"\nmsgstr "missing %s %s"\n')

        def formato_trocado(mo):
            subprocess.run(["msgfmt", "-o", mo, po_ruim], check=True, timeout=60)

        def compilado(cabecalho, ajuda):
            # A catalogue that msgfmt itself makes, of that header and that translation
            # of "Ajuda", both as a .po file writes them.
            def faz(mo):
                caminho = os.path.join(self.pasta, "hostil.po")
                with open(caminho, "w") as f:
                    f.write('msgid ""\nmsgstr "%s"\n\nmsgid "Ajuda"\nmsgstr "%s"\n' % (cabecalho, ajuda))
                subprocess.run(["msgfmt", "-o", mo, caminho], check=True, timeout=60)
            return faz

        def escreve(dados):
            def faz(mo):
                with open(mo, "wb") as f:
                    f.write(dados)
            return faz

        casos = [
            ("cut in half", escreve(bom[:len(bom) // 2]), "não pode ser usado"),
            ("zeros", escreve(bytes(len(bom))), "não pode ser usado"),
            ("a header only", escreve(bom[:28]), "não pode ser usado"),
            ("a translation with other printf fields", formato_trocado, "muda os campos"),
            # The C library converts from the header's first charset, ISO-8859-1 here.
            ("a first charset other than UTF-8",
             compilado(r"Content-Type: text/plain; charset=ISO-8859-1\nX-Nota: charset=UTF-8\n", "Help"),
             "charset=UTF-8"),
            ("a translation with an escape",
             compilado(r"Content-Type: text/plain; charset=UTF-8\n", r"\033[2JHelp"), "caractere de controle"),
            ("missing", os.remove, "não há catálogo"),
            ("the English datafile missing",
             lambda mo: os.remove(os.path.join(os.path.dirname(mo), "..", "..", "..", "quat-en.dat")),
             "falta"),
        ]
        for nome, dano, motivo in casos:
            with self.subTest(dano=nome):
                pasta = self.copia_do_programa(nome.replace(" ", "-"))
                dano(os.path.join(pasta, CATALOGO))
                self.inicia(os.path.join(pasta, "quat"), args=["--lingua", "en"])
                self.espera_o_titulo_em("pt")
                self.tecla("Escape")
                self.tecla("Escape")
                self.termina_com(0)
                erros = self.prog.erros()
                self.assertIn(motivo, erros)
                self.assertIn("os textos ficam em português", erros)


if __name__ == "__main__":
    H.principal()
