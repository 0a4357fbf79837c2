// The texts' language: the check of a compiled catalogue against every damage that the
// C library would trust, the catalogue activated and refused, the desktop's language
// read from the environment as gettext reads it, --lingua's values, and the reasons
// of a failed call in the program's words.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/inicio/lingua_pedida.h"
#include "aula/arquivo_poses.h"
#include "em_lingua.h"
#include "lingua/busca_catalogo.h"
#include "lingua/catalogo.h"
#include "lingua/erro_arquivo.h"
#include "lingua/escolha.h"
#include "lingua/traducao.h"
#include "pasta_temporaria.h"

namespace {

constexpr char CABECALHO[] = "Content-Type: text/plain; charset=UTF-8\n";

// Where the writer puts things, for the damages to find them.
struct catalogo {
    std::vector<unsigned char> bytes;
    std::uint32_t originais, traducoes, tamanho_hash, hash;
    std::vector<std::uint32_t> inicio_id, inicio_texto;  // each string's offset
    std::uint32_t ajuda;                                 // the entry of "Ajuda", in the tables' sorted order
};

void poe32(std::vector<unsigned char>& b, std::size_t em, std::uint32_t v, bool grande)
{
    for (int k = 0; k < 4; k++)
        b[em + k] = (unsigned char)(v >> (grande ? 24 - 8 * k : 8 * k));
}

// A catalogue as msgfmt lays one out: the header, the two tables of (length, offset),
// a hash table of a prime size, all slots empty (the checker needs no real hashes),
// then the strings, each ended by NUL; in little or big byte order.
catalogo escreve_catalogo(std::vector<std::pair<std::string, std::string>> pares, bool grande = false,
                          const std::string& cabecalho = CABECALHO)
{
    pares.insert(pares.begin(), {"", cabecalho});
    std::sort(pares.begin(), pares.end());
    catalogo c;
    const std::uint32_t n = (std::uint32_t)pares.size();
    c.originais = 28;
    c.traducoes = c.originais + 8 * n;
    c.tamanho_hash = 7;
    c.hash = c.traducoes + 8 * n;
    c.bytes.assign(c.hash + 4 * c.tamanho_hash, 0);
    auto texto = [&](const std::string& s) {
        const std::uint32_t em = (std::uint32_t)c.bytes.size();
        c.bytes.insert(c.bytes.end(), s.begin(), s.end());
        c.bytes.push_back(0);
        return em;
    };
    for (std::uint32_t i = 0; i < n; i++) {
        if (pares[i].first == "Ajuda")
            c.ajuda = i;
        c.inicio_id.push_back(texto(pares[i].first));
        c.inicio_texto.push_back(texto(pares[i].second));
    }
    auto& b = c.bytes;
    poe32(b, 0, 0x950412de, grande);
    poe32(b, 4, 0, grande);
    poe32(b, 8, n, grande);
    poe32(b, 12, c.originais, grande);
    poe32(b, 16, c.traducoes, grande);
    poe32(b, 20, c.tamanho_hash, grande);
    poe32(b, 24, c.hash, grande);
    for (std::uint32_t i = 0; i < n; i++) {
        poe32(b, c.originais + 8 * i, (std::uint32_t)pares[i].first.size(), grande);
        poe32(b, c.originais + 8 * i + 4, c.inicio_id[i], grande);
        poe32(b, c.traducoes + 8 * i, (std::uint32_t)pares[i].second.size(), grande);
        poe32(b, c.traducoes + 8 * i + 4, c.inicio_texto[i], grande);
    }
    return c;
}

const std::vector<std::pair<std::string, std::string>> PARES = {
    {"Ajuda", "Help"},
    {"Quadro %d de %d", "Frame %d of %d"},
    {"diferença: %.1f°", "difference: %.1f°"},
    {"100%% do caminho", "100%% of the path"},
};

bool valido(const catalogo& c, std::string* motivo)
{
    return catalogo_valido(c.bytes.data(), c.bytes.size(), motivo);
}

TEST(Catalogo, OsBonsSaoAceitosNasDuasOrdensDeBytes)
{
    for (bool grande : {false, true}) {
        std::string motivo;
        EXPECT_TRUE(valido(escreve_catalogo(PARES, grande), &motivo)) << grande << ": " << motivo;
    }
}

// Each damage, made on a good catalogue: the C library would read past the file's end,
// search its hash table forever, hand printf other arguments than the program passes,
// or convert the texts from another charset. Each is refused with its reason.
TEST(Catalogo, CadaDanoERecusado)
{
    struct caso {
        const char* nome;
        std::function<void(catalogo&)> dano;
        const char* motivo;  // a part of the reason
    };
    const auto n = (std::uint32_t)PARES.size() + 1;
    const caso casos[] = {
        {"cut inside the header", [](catalogo& c) { c.bytes.resize(20); }, "curto"},
        {"another magic number", [](catalogo& c) { c.bytes[0] ^= 0xFF; }, "não é um catálogo"},
        {"another revision", [](catalogo& c) { poe32(c.bytes, 4, 1u << 16, false); }, "revisão"},
        {"a count past the tables", [](catalogo& c) { poe32(c.bytes, 8, 0x20000000, false); }, "tabelas"},
        {"a table's offset past the end", [](catalogo& c) { poe32(c.bytes, 16, 0xFFFFFFF0u, false); }, "tabelas"},
        {"a string's offset past the end",
         [&](catalogo& c) { poe32(c.bytes, c.traducoes + 8 * 1 + 4, (std::uint32_t)c.bytes.size(), false); },
         "passa do fim"},
        {"a string's length past the end",
         [&](catalogo& c) { poe32(c.bytes, c.originais + 8 * 2, 0x7FFFFFFF, false); }, "passa do fim"},
        {"a string without its NUL",
         [](catalogo& c) { c.bytes[c.inicio_texto[c.ajuda] + std::strlen("Help")] = 'x'; }, "não termina"},
        {"a NUL inside a string", [](catalogo& c) { c.bytes[c.inicio_texto[c.ajuda] + 1] = 0; }, "não termina"},
        {"a hash table past the end",
         [](catalogo& c) { poe32(c.bytes, 24, (std::uint32_t)c.bytes.size(), false); }, "hash"},
        {"a hash table of a size that is not prime", [](catalogo& c) { poe32(c.bytes, 20, 6, false); }, "primo"},
        {"a hash table without an empty slot",
         [&](catalogo& c) {
             for (std::uint32_t i = 0; i < c.tamanho_hash; i++)
                 poe32(c.bytes, c.hash + 4 * i, 1 + i % n, false);
         },
         "vazio"},
        {"a hash slot past the tables", [&](catalogo& c) { poe32(c.bytes, c.hash, n + 1, false); }, "fora"},
        {"a translation that is not UTF-8", [](catalogo& c) { c.bytes[c.inicio_texto[c.ajuda]] = 0xC3; }, "UTF-8"},
    };
    for (const caso& k : casos) {
        catalogo c = escreve_catalogo(PARES);
        k.dano(c);
        std::string motivo;
        EXPECT_FALSE(valido(c, &motivo)) << k.nome;
        EXPECT_NE(motivo.find(k.motivo), std::string::npos) << k.nome << ": " << motivo;
    }
}

TEST(Catalogo, UmaTraducaoDeOutrosCamposOuSemCharsetERecusada)
{
    const std::vector<std::vector<std::pair<std::string, std::string>>> ruins = {
        {{"Quadro %d de %d", "Frame %s of %d"}},      // a string read where an int was passed
        {{"Quadro %d de %d", "Frame %d"}},            // one argument fewer: harmless, still not the id's
        {{"Quadro %d de %d", "of %d, frame %d %d"}},  // one more: read past the arguments
        {{"diferença: %.1f°", "difference: %.2f°"}},  // the precision is the readout's width
        {{"100%% do caminho", "100% of the path"}},   // a lone % is a conversion
    };
    for (const auto& pares : ruins) {
        std::string motivo;
        EXPECT_FALSE(valido(escreve_catalogo(pares), &motivo)) << pares[0].second;
        EXPECT_NE(motivo.find("campos"), std::string::npos) << motivo;
    }
    catalogo sem_charset = escreve_catalogo(PARES);
    const std::size_t em = sem_charset.inicio_texto[0] + std::strlen("Content-Type: text/plain; charset=");
    std::memcpy(&sem_charset.bytes[em], "latin", 5);
    std::string motivo;
    EXPECT_FALSE(valido(sem_charset, &motivo));
    EXPECT_NE(motivo.find("charset"), std::string::npos) << motivo;
}

// The charset is the first "charset=" of the header, as the C library reads it, and it
// must be the Content-Type's; a translation may hold no control character but the
// newline, which would reach the terminal as a command or break a line on screen.
TEST(Catalogo, OCharsetDoContentTypeESemCaracteresDeControle)
{
    struct caso {
        const char* nome;
        std::string cabecalho, ajuda;
        bool aceito;
    };
    const caso casos[] = {
        {"the usual header", CABECALHO, "Help", true},
        {"more fields around it", "Project-Id-Version: quat\nContent-Type: text/plain; charset=UTF-8\nX: y\n",
         "Help", true},
        {"a lower-case name, as iconv takes it", "Content-Type: text/plain; charset=utf-8\n", "Help", true},
        {"another charset first, UTF-8 later",
         "Content-Type: text/plain; charset=ISO-8859-1\nX-Nota: charset=UTF-8\n", "Help", false},
        {"another field's charset first", "X-Nota: charset=ISO-8859-1\nContent-Type: text/plain; charset=UTF-8\n",
         "Help", false},
        {"UTF-8 only outside the Content-Type", "X-Nota: charset=UTF-8\n", "Help", false},
        {"a longer name that starts with UTF-8", "Content-Type: text/plain; charset=UTF-8x\n", "Help", false},
        {"an escape", CABECALHO, "\x1b[2JHelp", false},
        {"a carriage return", CABECALHO, "Help\r", false},
        {"a tab", CABECALHO, "He\tlp", false},
        {"a DEL", CABECALHO, "Help\x7f", false},
        {"a CSI of C1", CABECALHO,
         "\xc2\x9b"
         "2JHelp",
         false},
        {"a newline", CABECALHO, "He\nlp", true},
        {"a letter past C1", CABECALHO, "Hélp\xc2\xa0", true},
    };
    for (const caso& k : casos) {
        auto pares = PARES;
        pares[0].second = k.ajuda;
        const catalogo c = escreve_catalogo(pares, false, k.cabecalho);
        std::string motivo;
        EXPECT_EQ(valido(c, &motivo), k.aceito) << k.nome << ": " << motivo;
        if (!k.aceito) {
            EXPECT_NE(motivo.find(k.cabecalho == CABECALHO ? "controle" : "charset"), std::string::npos)
                << k.nome << ": " << motivo;
        }
    }
}

TEST(Catalogo, Conversoes)
{
    const std::pair<const char*, const char*> casos[] = {
        {"sem campos", ""},
        {"Quadro %d de %d", "%d %d "},
        {"%.4f %+.1f %5s %-3d %lu %zu %lld %c", "%.4f %+.1f %5s %-3d %lu %zu %lld %c "},
        {"100%% e %s", "%s "},
        {"%1$s", "%1$s "},
        {"termina em %", "%"},
    };
    for (const auto& [s, esperadas] : casos)
        EXPECT_EQ(conversoes(s), esperadas) << s;
}

// The build's own catalogue, activated from a folder of its own: its texts replace the
// Portuguese ones; a damaged copy, a missing one, or a FIFO in its place is refused
// at once, and the texts stay Portuguese.
class AtivaLingua : public ComPasta {
protected:
    std::string mo() const { return em("en/LC_MESSAGES/quat.mo"); }
    void SetUp() override
    {
        ComPasta::SetUp();
        std::filesystem::create_directories(em("en/LC_MESSAGES"));
    }
    bool ativa(std::string* motivo)
    {
        const int fd = open(pasta.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const bool ok = ativa_lingua(fd, "en", motivo);
        close(fd);
        return ok;
    }
    void TearDown() override
    {
        std::string motivo;
        ativa_lingua(-1, "pt", &motivo);
        ComPasta::TearDown();
    }
};

TEST_F(AtivaLingua, OCatalogoDaConstrucaoTraduz)
{
    std::filesystem::copy_file(std::string(QUAT_CATALOGOS) + "/en/LC_MESSAGES/quat.mo", mo());
    std::string motivo;
    ASSERT_TRUE(ativa(&motivo)) << motivo;
    EXPECT_EQ(lingua_ativa(), "en");
    EXPECT_STREQ(tr("Ajuda"), "Help");
    EXPECT_STREQ(tr("um texto que nenhum catálogo tem"), "um texto que nenhum catálogo tem");
    EXPECT_STREQ(tr(""), "");
}

// The table that the browser's build reads the catalogue into (its C library's gettext
// translates nothing) holds, for every id of the build's catalogue, the very text the
// C library's gettext gives, the header among them.
TEST_F(AtivaLingua, ATabelaDoCatalogoDizOQueOGettextDiz)
{
    const std::string origem = std::string(QUAT_CATALOGOS) + "/en/LC_MESSAGES/quat.mo";
    std::filesystem::copy_file(origem, mo());
    std::string motivo;
    ASSERT_TRUE(ativa(&motivo)) << motivo;
    const traducoes t = le_traducoes(le(origem));
    ASSERT_GT(t.size(), 100u);
    EXPECT_EQ(t.at("Ajuda"), "Help");
    for (const auto& [id, traducao] : t)
        EXPECT_EQ(id.empty() ? dgettext(DOMINIO_CATALOGO, "") : tr(id.c_str()), traducao) << id;
}

TEST_F(AtivaLingua, DanificadoAusenteOuFifoFicaEmPortugues)
{
    const std::string bom = le(std::string(QUAT_CATALOGOS) + "/en/LC_MESSAGES/quat.mo");
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"missing", [] {}},
        {"cut short", [&] { escreve(mo(), bom.substr(0, bom.size() / 2)); }},
        {"empty", [&] { escreve(mo(), ""); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(mo().c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directory(mo()); }},
    };
    for (const auto& [nome, faz] : casos) {
        std::filesystem::remove_all(mo());
        faz();
        std::string motivo;
        EXPECT_FALSE(ativa(&motivo)) << nome;
        EXPECT_FALSE(motivo.empty()) << nome;
        EXPECT_EQ(lingua_ativa(), "pt") << nome;
        EXPECT_STREQ(tr("Ajuda"), "Ajuda") << nome;
    }
}

// The common reasons of a failed call are said in the program's words, in the run's
// language, never in the C library's English inside a sentence of another language.
TEST(MotivoDoSistema, OsErrosComunsNasPalavrasDoPrograma)
{
    const int comuns[] = {ENOENT, ENOTDIR, EACCES,  EISDIR, ENAMETOOLONG, ELOOP,  EMFILE,
                          ENFILE, EIO,     ETXTBSY, EBUSY,  ENOMEM,       ENOSPC, EROFS};
    for (int e : comuns) {
        for (uso_arquivo uso : {uso_arquivo::LEITURA, uso_arquivo::EXPORTACAO, uso_arquivo::GRAVACAO}) {
            if ((e == ENOSPC || e == EROFS) && uso == uso_arquivo::LEITURA)
                continue;  // a reading meets neither
            const std::string pt = motivo_do_sistema(e, uso);
            std::string en;
            {
                EmLingua ingles("en");
                en = motivo_do_sistema(e, uso);
            }
            SCOPED_TRACE(std::string(std::strerror(e)) + ", use " + std::to_string((int)uso));
            EXPECT_EQ(pt.find(std::strerror(e)), std::string::npos) << pt;
            EXPECT_EQ(en.find(std::strerror(e)), std::string::npos) << en;
            EXPECT_NE(pt, en);
        }
    }
    // A name longer than a folder's entry can be, met for real.
    const std::string longo = "/tmp/" + std::string(300, 'x') + ".txt";
    std::string erro;
    conteudo_do_arquivo(longo, &erro);
    EXPECT_EQ(erro, longo + ": o nome é longo demais");
}

TEST(LinguaDoAmbiente, ComoOGettextLe)
{
    using ambiente = std::map<std::string, std::string>;
    const std::pair<ambiente, const char*> casos[] = {
        {{}, "pt"},
        {{{"LANG", "C"}}, "pt"},
        {{{"LANG", "POSIX"}}, "pt"},
        {{{"LANG", "C.UTF-8"}}, "pt"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "en_GB"}}, "en"},
        {{{"LANG", "en@quot"}}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "pt"},  // no catalogue: Portuguese
        {{{"LANG", "pt_BR.UTF-8"}}, "pt"},
        {{{"LANG", "C"}, {"LANGUAGE", "en"}}, "pt"},  // LANGUAGE is not read in C
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en"}}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:en_GB:pt"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pt:en"}}, "pt"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, "pt"},  // LANGUAGE alone decides
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}}, "en"},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "pt_BR.UTF-8"}}, "en"},
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "pt"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "pt_BR.UTF-8"}}, "en"},
        // A value that is no language's code names no folder: it is passed over.
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "/tmp/x"}}, "pt"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "/tmp/x:en"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "en/"}}, "pt"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "../en:en/../en:EN:en_gb"}}, "pt"},
        {{{"LANG", "/tmp/en"}}, "pt"},
        {{{"LC_ALL", "en/.UTF-8"}}, "pt"},
        {{{"LC_MESSAGES", "../../en@x"}}, "pt"},
        {{{"LANG", "en_GB.UTF-8@euro"}, {"LANGUAGE", "x/y:en_GB@quot"}}, "en"},
    };
    for (const auto& [amb, esperada] : casos) {
        auto le = [&](const char* nome) -> const char* {
            auto i = amb.find(nome);
            return i == amb.end() ? nullptr : i->second.c_str();
        };
        std::string descricao;
        for (const auto& [k, v] : amb)
            descricao += k + "=" + v + " ";
        // Only a language's code is ever looked for: nothing else could be a path.
        auto existe = [&](const std::string& l) {
            EXPECT_TRUE(lingua_valida(l.c_str())) << descricao << "looked for '" << l << "'";
            return l == "en";
        };
        EXPECT_EQ(lingua_do_ambiente(le, existe), esperada) << descricao;
    }
}

TEST(LinguaDaLinha, UmCodigoCaiParaASuaLinguaComoNoGettext)
{
    auto existe = [](const std::string& l) { return l == "en"; };
    const std::pair<const char*, const char*> casos[] = {
        {"en", "en"}, {"en_US", "en"}, {"en_GB", "en"}, {"pt_BR", "pt"}, {"pt_PT", "pt"},
        {"pt", "pt"}, {"de_DE", ""},   {"de", ""},      {"en/", ""},     {"/tmp/x", ""},
    };
    for (const auto& [pedida, esperada] : casos)
        EXPECT_EQ(lingua_da_entrada(pedida, existe), esperada) << pedida;
}

TEST(LinguaDaLinha, SoUmCodigoDeLinguaEAceito)
{
    for (const char* v : {"pt", "en", "auto", "en_GB", "ast"})
        EXPECT_TRUE(lingua_valida(v)) << v;
    // Anything else could name another folder than a catalogue's.
    for (const char* v : {"", "EN", "e", "engl", "en_gb", "en_GBR", "../x", "en/../../x", "en_GB.UTF-8", "en "})
        EXPECT_FALSE(lingua_valida(v)) << v;
}

}  // namespace
