"""E at study mode's menu, on a virtual display: the playback just played exported
beside the pose file as NAME-1.gif and NAME-1.csv, byte for byte what --exporta writes
for the same set, each path on standard output and the menu's line changed; a second E
writes NAME-2 and leaves NAME-1 alone; where the folder is missing, nothing is written,
and standard error and the menu's line say why; but the program's own folder, beside
its own pose file, is made as P makes it."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402
import test_exporta_sem_tela as S  # noqa: E402

# The readout's panel, where the menu's line is, and the work area above it.
PAINEL = (7, 372, 634, 454)
ACIMA_DO_PAINEL = (7, 44, 634, 371)


class ExportaNoMenu(H.TesteComTela):

    def ate_o_menu(self, args):
        self.inicia(args=["--estudo"] + args)
        self.espera_titulo()
        return args

    def fim_da_reproducao(self):
        self.espera(lambda t: H.largura_barra(t) == 201, "the end of the playback")
        return self.espera_estavel("the menu after the playback")

    def espera_arquivos(self, nomes, descricao):
        """Polls until every file is there and the program has printed each path."""
        def prontos():
            saida = self.prog.saida().decode(errors="replace").splitlines()
            return all(os.path.exists(n) for n in nomes) and all(n in saida for n in nomes)
        r = H.sonda(prontos, bool, H.ESPERA, 0.02, lambda: None)
        self.confere(r is not None, "%s not written and printed within %.0f s; stdout %r, stderr %r"
                     % (descricao, H.ESPERA, self.prog.saida(), self.prog.erros()))

    def le(self, caminho):
        with open(caminho, "rb") as f:
            return f.read()

    def test_e_exporta_ao_lado_das_poses(self):
        poses = os.path.join(self.pasta, "aula.txt")
        H.escreve_poses(poses, H.poses_das_teclas(S.TECLAS))
        referencia = {}
        for ext in ("gif", "csv"):
            saida = os.path.join(self.pasta, "ref." + ext)
            rc, out, err = S.exporta(self.pasta, ["--estudo", "--poses", poses, "--conjunto", "1", "--exporta", saida])
            self.assertEqual(rc, 0, err)
            referencia[ext] = self.le(saida)
            os.remove(saida)

        self.ate_o_menu(["--poses", poses, "--conjunto", "1"])
        self.tecla("space")
        menu = self.fim_da_reproducao()
        primeiros = [os.path.join(self.pasta, "aula-1." + ext) for ext in ("gif", "csv")]
        self.tecla("e")
        self.espera_arquivos(primeiros, "aula-1.gif and aula-1.csv")
        depois = self.espera(lambda t: t.diferentes(menu, PAINEL) > 0, "the menu's line after E")
        depois = self.espera_estavel("the menu after E")
        self.assertEqual(depois.diferentes(menu, ACIMA_DO_PAINEL), 0, "E changed the work area")
        self.assertEqual(self.le(primeiros[0]), referencia["gif"], "E's GIF is not the export's")
        self.assertEqual(self.le(primeiros[1]), referencia["csv"], "E's CSV is not the export's")

        # A second E: the next names, the first files left as they were.
        os.utime(primeiros[0], (1, 1))
        segundos = [os.path.join(self.pasta, "aula-2." + ext) for ext in ("gif", "csv")]
        self.tecla("e")
        self.espera_arquivos(segundos, "aula-2.gif and aula-2.csv")
        self.assertEqual(os.stat(primeiros[0]).st_mtime, 1)
        self.assertEqual(self.le(segundos[0]), referencia["gif"])
        self.assertEqual(sorted(os.listdir(self.pasta)),
                         ["aula-1.csv", "aula-1.gif", "aula-2.csv", "aula-2.gif", "aula.txt"])
        self.assertEqual(self.prog.erros(), "")
        # The menu still answers: Escape held gives the editor.
        self.segura_ate("Escape", lambda t: H.largura_barra(t) == 0, "the editor after Escape held", minimo=0.3)

    def tres_capturas_ao_menu(self):
        """Three captures of the letter at rest, from the title; the menu after them."""
        self.espera_titulo()
        self.tecla("space")
        inicio = self.espera(lambda t: H.perto(t.caixa(H.VERMELHO, H.AREA), H.LETRA_REPOUSO, 2), "the editor")
        inicio = self.espera_estavel("the editor at rest")
        for i in range(3):
            self.tecla("Return")
            if i < 2:
                self.espera(lambda t: t.diferentes(inicio, PAINEL) > 0, "capture %d in the readout" % (i + 1))
                inicio = self.espera_estavel("the editor after capture %d" % (i + 1))
        return self.fim_da_reproducao()

    def test_a_pasta_do_programa_e_feita(self):
        dados = os.path.join(self.pasta, "dados")
        os.mkdir(dados)
        env = self.xvfb.env()
        env["XDG_DATA_HOME"] = dados
        self.prog = H.Programa(H.EXE, env, self.pasta, ["--estudo"])
        self.tres_capturas_ao_menu()
        feitos = [os.path.join(dados, "quat", "poses-1." + ext) for ext in ("gif", "csv")]
        self.tecla("e")
        self.espera_arquivos(feitos, "poses-1.gif and poses-1.csv in the program's folder")
        self.assertEqual(os.stat(os.path.join(dados, "quat")).st_mode & 0o777, 0o700)
        self.assertEqual(sorted(os.listdir(os.path.join(dados, "quat"))), ["poses-1.csv", "poses-1.gif"])
        self.assertEqual(self.prog.erros(), "")

    def test_sem_a_pasta_nada_e_gravado(self):
        # A pose file yet to be made in a folder that is not there: three captures of
        # the letter at rest play, and E says why it wrote nothing.
        poses = os.path.join(self.pasta, "nao", "ha", "aula.txt")
        self.inicia(args=["--estudo", "--poses", poses])
        menu = self.tres_capturas_ao_menu()
        self.tecla("e")
        self.espera(lambda t: t.diferentes(menu, PAINEL) > 0, "the menu's line after E")
        fim = time.monotonic() + H.ESPERA
        while "não exportei a reprodução" not in self.prog.erros() and time.monotonic() < fim:
            time.sleep(0.02)
        erros = self.prog.erros()
        self.assertIn("não exportei a reprodução: não foi possível gravar %s: a pasta não existe"
                      % os.path.join(self.pasta, "nao", "ha", "aula-1.gif"), erros)
        self.assertEqual(self.prog.saida(), b"")
        self.assertEqual(os.listdir(self.pasta), [])


if __name__ == "__main__":
    H.principal()
