// Saving a set of key poses by replacing its file whole.
#include "aula/grava_poses.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <sys/stat.h>

#include "arquivos/saida_temporaria.h"
#include "aula/arquivo_poses.h"
#include "aula/formato_poses.h"
#include "lingua/erro_arquivo.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"

namespace {

// Why a call of the save failed, in the words of the program's other messages.
std::string motivo(int e)
{
    return motivo_do_sistema(e, uso_arquivo::GRAVACAO);
}

// Every missing folder of pasta made, outermost first, each entry flushed in its parent.
std::string cria_pastas(const std::string& pasta, const std::string& caminho)
{
    for (size_t fim = pasta.find('/', 1);; fim = pasta.find('/', fim + 1)) {
        std::string p = pasta.substr(0, fim);
        if (mkdir(p.c_str(), 0700) == 0) {
            if (!sincroniza_pasta(pasta_de(p)))
                return erro_no_arquivo(caminho, 0,
                                       formata(tr_mensagem("não foi possível gravar a pasta %s no disco (%s)"),
                                               p.c_str(), motivo(errno).c_str()));
        } else if (errno != EEXIST) {
            return erro_no_arquivo(
                caminho, 0,
                formata(tr_mensagem("não foi possível criar a pasta %s (%s)"), p.c_str(), motivo(errno).c_str()));
        } else {
            struct stat st;
            if (stat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                return erro_no_arquivo(caminho, 0, formata(tr_mensagem("%s não é uma pasta"), p.c_str()));
        }
        if (fim == std::string::npos)
            return "";
    }
}

// The message of a replacement that stopped at step p with errno e, the new file in
// the folder pasta removed.
std::string nao_substituiu(const std::string& caminho, const std::string& pasta, passo_saida p, int e)
{
    const char* formato = nullptr;  // what failed, as a format that takes the reason
    switch (p) {
    case passo_saida::NENHUM:
    case passo_saida::CRIAR:
        return erro_no_arquivo(caminho, 0,
                               formata(tr_mensagem("não foi possível criar o arquivo novo em %s (%s)"),
                                       pasta.c_str(), motivo(e).c_str()));
    case passo_saida::PERMISSOES:
        formato = tr_mensagem(
            "não foi possível dar ao arquivo novo as permissões do antigo (%s); o arquivo ficou como estava");
        break;
    case passo_saida::ESCREVER:
        formato = tr_mensagem("não foi possível escrever o arquivo novo (%s); o arquivo ficou como estava");
        break;
    case passo_saida::GRAVAR_NO_DISCO:
        formato = tr_mensagem("não foi possível gravar o arquivo novo no disco (%s); o arquivo ficou como estava");
        break;
    case passo_saida::RENOMEAR:
        formato = tr_mensagem(
            "não foi possível pôr o arquivo novo no lugar do antigo (%s); o arquivo ficou como estava");
        break;
    case passo_saida::SINCRONIZAR_PASTA:
        return erro_no_arquivo(
            caminho, 0,
            formata(tr_mensagem("o arquivo foi substituído, mas a pasta %s não pôde ser gravada no disco (%s)"),
                    pasta.c_str(), motivo(e).c_str()));
    }
    return erro_no_arquivo(caminho, 0, formata(formato, motivo(e).c_str()));
}

}  // namespace

std::string substitui_arquivo(const std::string& caminho, const std::string& conteudo)
{
    if (caminho.empty() || caminho.back() == '/')
        return erro_no_arquivo(caminho, 0, tr_mensagem("o caminho não termina no nome de um arquivo"));
    // A symbolic link stays one: the file it leads to is the one replaced.
    std::string alvo = caminho;
    struct stat st;
    if (lstat(caminho.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char real[PATH_MAX];
        if (!realpath(caminho.c_str(), real))
            return erro_no_arquivo(
                caminho, 0, formata(tr_mensagem("o link não leva a um arquivo (%s)"), motivo(errno).c_str()));
        alvo = real;
    }
    const bool existe = stat(alvo.c_str(), &st) == 0;
    if (existe && !S_ISREG(st.st_mode))
        return erro_no_arquivo(caminho, 0, tr_mensagem("não é um arquivo comum"));

    // A file that exists keeps its permission bits.
    saida_temporaria s;
    const bool ok = abre_saida(alvo, &s, existe ? (int)(st.st_mode & 07777) : MODO_DE_ARQUIVO_NOVO) &&
                    escreve_saida(&s, conteudo) && fecha_saida(&s) && publica_saida(&s);
    if (ok)
        return "";
    const int e = errno;
    descarta_saida(&s);
    return nao_substituiu(caminho, pasta_de(alvo), s.falhou, e);
}

acrescimo_poses le_para_acrescentar(const std::string& caminho)
{
    acrescimo_poses a{caminho, false, "", 0, ""};
    struct stat st;
    if (stat(caminho.c_str(), &st) != 0 && errno == ENOENT) {
        a.novo = true;
        if (caminho.empty() || caminho.back() == '/')
            a.erro = erro_no_arquivo(caminho, 0, tr_mensagem("o caminho não termina no nome de um arquivo"));
        a.conteudo = std::string(CABECALHO_POSES) + "\n";
        return a;
    }
    std::string erro;
    a.conteudo = conteudo_do_arquivo(caminho, &erro);
    // A file with nothing in it, as a user may make one to be filled, is taken for a
    // new one; any other is refused unless it reads whole.
    if (erro.empty() && a.conteudo.find_first_not_of(" \t\r\n") == std::string::npos) {
        a.conteudo = std::string(CABECALHO_POSES) + "\n";
    } else if (erro.empty()) {
        poses_lidas l = le_texto_poses(a.conteudo, caminho);
        erro = l.erro;
        a.conjuntos = (int)l.conjuntos.size();
    }
    if (!erro.empty()) {
        a.erro = erro;
        a.conteudo.clear();
        a.conjuntos = 0;
    } else if (a.conteudo.back() != '\n') {
        a.conteudo += '\n';
    }
    return a;
}

std::string acrescenta_lido(const acrescimo_poses& a, const conjunto_poses& c)
{
    std::string falta = confere_conjunto(c);
    if (!falta.empty())
        return erro_no_arquivo(a.caminho, 0,
                               formata(tr_mensagem("o conjunto não pode ser gravado: %s"), falta.c_str()));
    if (!a.erro.empty())
        return a.erro;
    if (a.novo) {
        std::string erro = cria_pastas(pasta_de(a.caminho), a.caminho);
        if (!erro.empty())
            return erro;
    }
    const std::string conteudo = a.conteudo + texto_conjunto(c);
    if (conteudo.size() > (size_t)TAMANHO_MAXIMO_POSES)
        return erro_no_arquivo(a.caminho, 0,
                               tr_mensagem("com este conjunto o arquivo passaria do limite de 1 MiB"));
    return substitui_arquivo(a.caminho, conteudo);
}

std::string acrescenta_conjunto(const std::string& caminho, const conjunto_poses& c)
{
    return acrescenta_lido(le_para_acrescentar(caminho), c);
}
