// Reading a file of key-pose sets.
#include "aula/arquivo_poses.h"

#include <cerrno>

#include <fcntl.h>

#include "arquivos/le_inteiro.h"
#include "lingua/erro_arquivo.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"

std::string conteudo_do_arquivo(const std::string& caminho, std::string* erro)
{
    leitura_inteira l = le_inteiro(AT_FDCWD, caminho, (std::size_t)TAMANHO_MAXIMO_POSES);
    std::string o_que;
    switch (l.fim) {
    // The bytes are a member of l, which a plain return would copy, hence the move. The cleared
    // *erro is what tells an empty file from a failure, as both return "".
    case fim_leitura::LIDO: erro->clear(); return std::move(l.bytes);
    case fim_leitura::NAO_ABRIU:
    case fim_leitura::NAO_LEU: o_que = motivo_do_sistema(l.erro, uso_arquivo::LEITURA); break;
    // A folder has its own ending, so EISDIR is supplied here to word it like a system error.
    case fim_leitura::PASTA: o_que = motivo_do_sistema(EISDIR, uso_arquivo::LEITURA); break;
    case fim_leitura::NAO_COMUM: o_que = tr_mensagem("não é um arquivo comum"); break;
    case fim_leitura::GRANDE:
        o_que = formata(tr_mensagem("o arquivo tem %lld bytes, mais que o limite de 1 MiB"), l.tamanho);
        break;
    case fim_leitura::CRESCEU: o_que = tr_mensagem("o arquivo tem mais que o limite de 1 MiB"); break;
    }
    *erro = erro_no_arquivo(caminho, 0, o_que);
    return "";
}

poses_lidas le_arquivo_poses(const std::string& caminho)
{
    poses_lidas r;
    std::string texto = conteudo_do_arquivo(caminho, &r.erro);
    // Tests the error, not the text: an empty file goes on to le_texto_poses, which reports it as
    // empty.
    if (r.erro.empty())
        r = le_texto_poses(texto, caminho);
    return r;
}
