// The messages of the errors met on files.
#include "lingua/erro_arquivo.h"

#include <cerrno>
#include <cstring>

#include "lingua/formata.h"
#include "lingua/traducao.h"

// Turns the errno of a failed file call into words and joins them to the path. motivo_do_sistema
// looks the pair of errno and use up in a table and falls back on strerror; erro_ao_gravar calls
// it with EXPORTACAO and puts the path in front, while erro_no_arquivo takes a reason already
// worded. The errno comes in as an argument and the global one is not read here, so the
// translation calls in between cannot change which error is told.
std::string motivo_do_sistema(int e, uso_arquivo uso)
{
    // Each errno's words for a reading, an export output and a save, in that order; null
    // where the C library's own text is said. Translated at each call: the language is
    // chosen at start-up, and these are said only on a failure.
    const struct {
        int e;
        // Indexed by the numeric value of uso_arquivo: LEITURA 0, EXPORTACAO 1, GRAVACAO 2.
        // Reordering the enum would pick another use's words, and a fourth use needs a fourth
        // column here.
        const char* dito[3];
    } motivos[] = {
        {ENOENT,
         {tr_mensagem("o arquivo não existe"), tr_mensagem("a pasta não existe"),
          tr_mensagem("uma pasta do caminho não existe")}},
        {ENOTDIR,
         {tr_mensagem("uma parte do caminho não é uma pasta"),
          tr_mensagem("o caminho passa por um arquivo que não é pasta"),
          tr_mensagem("uma parte do caminho não é uma pasta")}},
        {EACCES,
         {tr_mensagem("sem permissão para ler o arquivo"), tr_mensagem("sem permissão para gravar na pasta"),
          tr_mensagem("sem permissão para escrever ali")}},
        {EPERM,
         {nullptr, tr_mensagem("sem permissão para gravar na pasta"),
          tr_mensagem("sem permissão para escrever ali")}},
        {EISDIR,
         {tr_mensagem("é uma pasta, não um arquivo"), tr_mensagem("o destino é uma pasta"),
          tr_mensagem("é uma pasta, não um arquivo")}},
        {EROFS,
         {nullptr, tr_mensagem("a pasta está num sistema de arquivos só de leitura"),
          tr_mensagem("o disco só permite leitura")}},
        {ENOSPC, {nullptr, tr_mensagem("não há espaço no disco"), tr_mensagem("o disco está cheio")}},
        {EDQUOT, {nullptr, tr_mensagem("não há espaço no disco"), tr_mensagem("a cota de disco acabou")}},
        {EFBIG, {nullptr, nullptr, tr_mensagem("o arquivo passaria do tamanho permitido")}},
        // The same words in every use.
        {ENAMETOOLONG,
         {tr_mensagem("o nome é longo demais"), tr_mensagem("o nome é longo demais"),
          tr_mensagem("o nome é longo demais")}},
        {ELOOP,
         {tr_mensagem("o caminho passa por links demais, ou por um ciclo de links"),
          tr_mensagem("o caminho passa por links demais, ou por um ciclo de links"),
          tr_mensagem("o caminho passa por links demais, ou por um ciclo de links")}},
        {EMFILE,
         {tr_mensagem("o programa já tem arquivos abertos demais"),
          tr_mensagem("o programa já tem arquivos abertos demais"),
          tr_mensagem("o programa já tem arquivos abertos demais")}},
        {ENFILE,
         {tr_mensagem("o sistema já tem arquivos abertos demais"),
          tr_mensagem("o sistema já tem arquivos abertos demais"),
          tr_mensagem("o sistema já tem arquivos abertos demais")}},
        {EIO,
         {tr_mensagem("erro de leitura ou escrita no disco"), tr_mensagem("erro de leitura ou escrita no disco"),
          tr_mensagem("erro de leitura ou escrita no disco")}},
        {ETXTBSY,
         {tr_mensagem("o arquivo está em uso como programa"), tr_mensagem("o arquivo está em uso como programa"),
          tr_mensagem("o arquivo está em uso como programa")}},
        {EBUSY,
         {tr_mensagem("o arquivo ou a pasta está em uso"), tr_mensagem("o arquivo ou a pasta está em uso"),
          tr_mensagem("o arquivo ou a pasta está em uso")}},
        {ENOMEM, {tr_mensagem("falta memória"), tr_mensagem("falta memória"), tr_mensagem("falta memória")}},
    };
    // A row counts only if its cell for this use is filled: EPERM in a LEITURA finds its row,
    // meets null there, matches no later row and drops to the strerror text below.
    for (const auto& m : motivos)
        if (m.e == e && m.dito[(int)uso])
            return m.dito[(int)uso];
    if (uso == uso_arquivo::LEITURA)
        return formata(tr_mensagem("não foi possível ler o arquivo (%s)"), std::strerror(e));
    // Bare for the other two uses: erro_ao_gravar already sets its reason inside a "could not
    // write" sentence.
    return std::strerror(e);
}

std::string erro_no_arquivo(const std::string& caminho, int linha, const std::string& o_que)
{
    if (linha > 0)
        return caminho + ":" + std::to_string(linha) + ": " + o_que;
    return caminho + ": " + o_que;
}

std::string erro_ao_gravar(const std::string& caminho, int e)
{
    // The reason is a temporary string that lives until the whole expression ends, so its c_str()
    // stays valid while formata reads it.
    return formata(tr_mensagem("não foi possível gravar %s: %s"), caminho.c_str(),
                   motivo_do_sistema(e, uso_arquivo::EXPORTACAO).c_str());
}
