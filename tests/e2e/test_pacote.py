"""The Debian package: made by CPack from the build of the program under test into a
temporary folder, read back with dpkg-deb (its files, its control fields, its icons, its
AppStream metadata), then unpacked with `dpkg-deb -x` into a temporary root, where
appstreamcli checks the metadata against the files beside it and from which the program
is started by name on a private virtual display. Nothing is installed: no root needed."""

import email.utils
import glob
import gzip
import io
import os
import re
import shutil
import struct
import subprocess
import sys
import tarfile
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as H  # noqa: E402

# The icon theme's sizes that the package holds, in pixels.
TAMANHOS_ICONE = (16, 22, 24, 32, 48, 64, 128, 256)
# What the package installs, relative to /: regular files with their modes, and links.
ARQUIVOS = {
    "usr/lib/quat/quat": 0o755,
    "usr/lib/quat/quat.dat": 0o644,
    "usr/lib/quat/licoes.txt": 0o644,
    "usr/share/applications/quat.desktop": 0o644,
    "usr/share/doc/quat/changelog.gz": 0o644,
    "usr/share/doc/quat/copyright": 0o644,
    "usr/share/icons/hicolor/scalable/apps/quat.svg": 0o644,
    "usr/share/man/man6/quat.6.gz": 0o644,
    "usr/share/man/pt/man6/quat.6.gz": 0o644,
    "usr/share/metainfo/org.example.quat.metainfo.xml": 0o644,
    # The English catalogue and pictures.
    "usr/share/locale/en/LC_MESSAGES/quat.mo": 0o644,
    "usr/lib/quat/quat-en.dat": 0o644,
}
for _s in TAMANHOS_ICONE:
    ARQUIVOS["usr/share/icons/hicolor/%dx%d/apps/quat.png" % (_s, _s)] = 0o644
LIGACOES = {"usr/bin/quat": "../lib/quat/quat"}
METAINFO = "usr/share/metainfo/org.example.quat.metainfo.xml"
# The README's pictures, which the metadata's screenshots name under the home page.
DOCS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The editor's red, 6-bit 48 as the icon writes it in 8 bits.
VERMELHO_ICONE = (48 * 255 // 63, 0, 0)


def roda(args, **kw):
    r = subprocess.run(args, capture_output=True, timeout=300, **kw)
    if r.returncode != 0:
        raise AssertionError("%s failed (%d): %s %s" % (args[0], r.returncode,
                                                        r.stdout.decode(errors="replace"),
                                                        r.stderr.decode(errors="replace")))
    return r.stdout


def do_cache(nome):
    """A value of the build under test's CMakeCache.txt."""
    with open(os.path.join(H.pasta_do_exe(), "CMakeCache.txt")) as f:
        for linha in f:
            m = re.match(r"%s:[A-Z]+=(.*)$" % re.escape(nome), linha.strip())
            if m:
                return m.group(1)
    raise AssertionError("no %s in the build's CMakeCache.txt" % nome)


def versao_do_projeto():
    """The project's version, as the build under test was configured with it."""
    return do_cache("CMAKE_PROJECT_VERSION")


def pastas_de(caminho):
    """The folders that hold caminho, up to the top: a/b/c gives a/b and a."""
    while "/" in caminho:
        caminho = caminho.rsplit("/", 1)[0]
        yield caminho


def le_png(dados):
    """(width, height, RGBA rows as bytes) of an 8-bit RGBA PNG without interlacing,
    every chunk's CRC checked; any other PNG fails the assertion."""
    assert dados[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG signature"
    i, blocos = 8, []
    while i < len(dados):
        n, tipo = struct.unpack(">I4s", dados[i:i + 8])
        corpo = dados[i + 8:i + 8 + n]
        (crc,) = struct.unpack(">I", dados[i + 8 + n:i + 12 + n])
        assert zlib.crc32(tipo + corpo) == crc, "bad CRC in chunk %r" % tipo
        blocos.append((tipo, corpo))
        i += 12 + n
    assert blocos[0][0] == b"IHDR" and blocos[-1][0] == b"IEND", [b[0] for b in blocos]
    w, h, prof, tipo_cor, comp, filtro, entrel = struct.unpack(">IIBBBBB", blocos[0][1])
    assert (prof, tipo_cor, comp, filtro, entrel) == (8, 6, 0, 0, 0), "not 8-bit RGBA"
    cru = zlib.decompress(b"".join(c for t, c in blocos if t == b"IDAT"))
    assert len(cru) == h * (1 + 4 * w), "%d bytes of pixels for %dx%d" % (len(cru), w, h)
    linhas = []
    for y in range(h):
        inicio = y * (1 + 4 * w)
        # The writer filters no row; the pixels below are read as stored.
        assert cru[inicio] == 0, "row %d has filter %d" % (y, cru[inicio])
        linhas.append(cru[inicio + 1:inicio + 1 + 4 * w])
    return w, h, linhas


class Pacote(H.TesteComTela):
    """The package made from this build, once for the whole class."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.saida = tempfile.mkdtemp(prefix="quat-pacote-")
        cls.addClassCleanup(shutil.rmtree, cls.saida, True)
        cpack = shutil.which("cpack")
        if not cpack:
            raise AssertionError("cpack not found on PATH")
        roda([cpack, "--config", os.path.join(H.pasta_do_exe(), "CPackConfig.cmake"),
              "-B", cls.saida])
        debs = glob.glob(os.path.join(cls.saida, "*.deb"))
        if len(debs) != 1:
            raise AssertionError("cpack made %s, not one package" % debs)
        cls.deb = debs[0]
        cls.membros = {}
        with tarfile.open(fileobj=io.BytesIO(roda(["dpkg-deb", "--fsys-tarfile", cls.deb]))) as t:
            for m in t.getmembers():
                nome = os.path.normpath(m.name)
                dados = t.extractfile(m).read() if m.isfile() else None
                cls.membros[nome] = (m, dados)

    def conteudo(self, nome):
        if nome not in self.membros:
            self.fail("%s is not in the package" % nome)
        return self.membros[nome][1]

    def test_nome_campos_e_arquivos(self):
        versao = versao_do_projeto()
        self.assertEqual(os.path.basename(self.deb), "quat_%s_amd64.deb" % versao)

        campos = {}
        for nome in ("Package", "Version", "Architecture", "Section", "Depends"):
            campos[nome] = roda(["dpkg-deb", "-f", self.deb, nome]).decode().strip()
        self.assertEqual(campos["Package"], "quat")
        self.assertEqual(campos["Version"], versao)
        self.assertEqual(campos["Architecture"], "amd64")
        self.assertEqual(campos["Section"], "education")
        # Found from the program's own shared libraries, each with its lowest version.
        for lib in ("liballegro4.4", "libc6", "libstdc++6"):
            self.assertRegex(campos["Depends"], r"(^|, )%s \(>= [^)]+\)" % re.escape(lib))

        # Exactly these files and links, each directory one of theirs, all root's.
        arquivos = {n: m.mode & 0o7777 for n, (m, _) in self.membros.items() if m.isfile()}
        ligacoes = {n: m.linkname for n, (m, _) in self.membros.items() if m.issym()}
        pastas = {n for n, (m, _) in self.membros.items() if m.isdir() and n != "."}
        self.assertEqual(arquivos, ARQUIVOS)
        self.assertEqual(ligacoes, LIGACOES)
        self.assertEqual(pastas, {p for n in list(ARQUIVOS) + list(LIGACOES) for p in pastas_de(n)})
        for nome, (m, _) in self.membros.items():
            self.assertTrue(m.isfile() or m.issym() or m.isdir(), nome)
            self.assertEqual((m.uid, m.gid), (0, 0), nome)
            if m.isdir():
                self.assertEqual(m.mode & 0o7777, 0o755, nome)

        self.assertEqual(self.conteudo("usr/lib/quat/quat.dat"), open(H.dados_reais(), "rb").read(),
                         "the packaged datafile is not the build's")
        # The program is stripped: its symbol table stays behind in the build.
        self.assertFalse(b".symtab" in self.conteudo("usr/lib/quat/quat"), "the program is not stripped")

        # The manual pages carry the package's version, each in its own language where
        # man looks for it.
        for pagina, nome in (("usr/share/man/man6/quat.6.gz", "NAME"),
                             ("usr/share/man/pt/man6/quat.6.gz", "NOME")):
            with self.subTest(pagina=pagina):
                texto = gzip.decompress(self.conteudo(pagina)).decode()
                self.assertRegex(texto, r'(?m)^\.TH QUAT 6 \S+ "quat %s"$' % re.escape(versao))
                self.assertRegex(texto, r"(?m)^\.SH %s$" % nome)
        mudancas = gzip.decompress(self.conteudo("usr/share/doc/quat/changelog.gz")).decode()
        self.assertTrue(mudancas.startswith("quat (%s) " % versao), mudancas[:80])

        # The desktop entry starts the linked program by name with the packaged icon.
        entrada = self.conteudo("usr/share/applications/quat.desktop").decode()
        self.assertRegex(entrada, r"(?m)^Exec=quat --lingua auto$")
        self.assertRegex(entrada, r"(?m)^Icon=quat$")
        self.assertRegex(entrada, r"(?m)^Categories=(.*;)?Education;")

    def test_icones(self):
        # Each PNG is as large as its folder says, with the letter's red inside a fully
        # opaque middle, and corner pixels mostly outside the rounded tile.
        for s in TAMANHOS_ICONE:
            with self.subTest(tamanho=s):
                w, h, linhas = le_png(self.conteudo("usr/share/icons/hicolor/%dx%d/apps/quat.png" % (s, s)))
                self.assertEqual((w, h), (s, s))
                pixel = lambda x, y: tuple(linhas[y][4 * x:4 * x + 4])  # noqa: E731
                for x, y in ((0, 0), (s - 1, 0), (0, s - 1), (s - 1, s - 1)):
                    self.assertLess(pixel(x, y)[3], 128, (x, y))
                meio = [pixel(x, y) for y in range(s // 4, 3 * s // 4) for x in range(s // 4, 3 * s // 4)]
                self.assertTrue(all(p[3] == 255 for p in meio))
                vermelhos = sum(1 for p in meio if p[:3] == VERMELHO_ICONE)
                self.assertGreater(vermelhos, len(meio) // 20)
                self.assertLess(vermelhos, len(meio) // 2)
        svg = ET.fromstring(self.conteudo("usr/share/icons/hicolor/scalable/apps/quat.svg"))
        self.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")
        self.assertEqual(svg.get("viewBox"), "0 0 256 256")
        caminho = svg.find("{http://www.w3.org/2000/svg}path")
        self.assertEqual(caminho.get("stroke"), "#%02x%02x%02x" % VERMELHO_ICONE)
        # The 36 distinct edges of the letter, one move and one line each.
        self.assertEqual(caminho.get("d").count("M"), 36)

    def test_metainfo(self):
        # Unpacked, the metadata passes appstreamcli with neither error nor warning, alone
        # and against the desktop entry beside it (infos are advice, not faults).
        raiz = os.path.join(self.pasta, "raiz")
        roda(["dpkg-deb", "-x", self.deb, raiz])
        appstreamcli = shutil.which("appstreamcli")
        self.assertIsNotNone(appstreamcli, "appstreamcli not found on PATH")
        for args in (["validate", "--no-net", os.path.join(raiz, METAINFO)],
                     ["validate-tree", "--no-net", raiz]):
            with self.subTest(comando=args[0]):
                r = subprocess.run([appstreamcli] + args, capture_output=True, text=True,
                                   timeout=120)
                relato = r.stdout + r.stderr
                self.assertEqual(r.returncode, 0, relato)
                self.assertNotRegex(relato, r"(?m)^\s*[EW]: ", relato)

        componente = ET.fromstring(self.conteudo(METAINFO))
        self.assertEqual(componente.findtext("id"), "org.example.quat")
        # Without a rating some software centres hide the program or warn of its content.
        self.assertIsNotNone(componente.find("content_rating[@type='oars-1.1']"))
        # What it names is in the package: the desktop entry, the program on PATH.
        self.assertIn("usr/share/applications/" + componente.findtext("launchable"), ARQUIVOS)
        binarios = [b.text for b in componente.iterfind("provides/binary")]
        self.assertEqual(["usr/bin/" + b for b in binarios], list(LIGACOES))

        # Name, summary, every paragraph and every caption in English and in Portuguese.
        def linguas(elementos):
            return sorted(e.get(XML_LANG, "en") for e in elementos)
        for caminho in ("name", "summary"):
            self.assertEqual(linguas(componente.findall(caminho)), ["en", "pt"], caminho)
        paragrafos = linguas(componente.findall("description/p"))
        self.assertEqual(paragrafos.count("en"), paragrafos.count("pt"), paragrafos)

        # The newest release is the package's version, on the day of its changelog entry.
        release = componente.find("releases/release")
        self.assertEqual(release.get("version"), versao_do_projeto())
        mudancas = gzip.decompress(self.conteudo("usr/share/doc/quat/changelog.gz")).decode()
        assinatura = re.search(r"(?m)^ -- .*?>  (.*)$", mudancas).group(1)
        self.assertEqual(release.get("date"),
                         email.utils.parsedate_to_datetime(assinatura).strftime("%Y-%m-%d"))

        # The screenshots, the default first: each with its caption in both languages,
        # and a picture of the screen in each, English for every desktop and Portuguese
        # for a Portuguese one, each a picture of docs/ under the home page, as large as
        # it says.
        pagina = do_cache("QUAT_PAGINA")
        self.assertEqual(componente.findtext("url[@type='homepage']"), pagina)
        telas = componente.findall("screenshots/screenshot")
        self.assertGreater(len(telas), 1)
        self.assertEqual([t.get("type") for t in telas], ["default"] + [None] * (len(telas) - 1))
        for tela in telas:
            self.assertEqual(linguas(tela.findall("caption")), ["en", "pt"])
            self.assertEqual(linguas(tela.findall("image")), ["en", "pt"])
            for imagem in tela.findall("image"):
                with self.subTest(imagem=imagem.text):
                    self.assertTrue(imagem.text.startswith(pagina + "/docs/"), imagem.text)
                    arquivo = os.path.join(DOCS, imagem.text[len(pagina + "/docs/"):])
                    self.assertTrue(os.path.isfile(arquivo), "%s is not in docs/" % imagem.text)
                    with open(arquivo, "rb") as f:
                        cabeca = f.read(24)
                    self.assertEqual(cabeca[:8], b"\x89PNG\r\n\x1a\n", arquivo)
                    self.assertEqual(struct.unpack(">II", cabeca[16:24]),
                                     (int(imagem.get("width")), int(imagem.get("height"))))

    def test_extraido_roda_pelo_nome(self):
        # Unpacked into a root of its own: usr/bin/quat on PATH is found by name from
        # another folder, finds its datafile through the link, reaches the editor and
        # leaves with Escape.
        raiz = os.path.join(self.pasta, "raiz")
        roda(["dpkg-deb", "-x", self.deb, raiz])
        outra = os.path.join(self.pasta, "outra-pasta")
        os.makedirs(outra)
        env = self.xvfb.env()
        env["PATH"] = os.path.join(raiz, "usr", "bin") + os.pathsep + env.get("PATH", "")
        self.prog = H.Programa("quat", env, outra)
        self.ate_o_editor()
        self.tecla("Escape")
        self.termina_com(0)
        self.assertEqual(self.prog.saida(), b"")


if __name__ == "__main__":
    H.principal()
