// The sets of key poses of a session.
#include "app/conjuntos.h"

#include <allegro.h>

#include <ctime>

#include "arquivos/destino_real.h"
#include "aula/arquivo_poses.h"
#include "aula/grava_poses.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"

bool le_aula(const std::string& caminho, bool do_usuario, conjuntos_da_licao* a, std::string* erro,
             bool* a_preencher)
{
    poses_lidas l = le_arquivo_poses(caminho);
    if (a_preencher)
        *a_preencher = l.sem_conjuntos;
    if (!l.erro.empty() && !(a_preencher && l.sem_conjuntos)) {
        *erro = l.erro;
        return false;
    }
    a->conjuntos = std::move(l.conjuntos);
    a->arquivo = caminho;
    a->do_usuario = do_usuario;
    return true;
}

bool tem_conjunto(const conjuntos_da_licao& a, int n, std::string* erro)
{
    if (n <= (int)a.conjuntos.size())
        return true;
    *erro = formata(tr_mensagem("%s: não há conjunto %d (há %d)"), a.arquivo.c_str(), n, (int)a.conjuntos.size());
    return false;
}

int conjunto_da_tecla(int tecla, int ultimo, int n)
{
    if (n <= 0)
        return -1;
    if (tecla >= KEY_1 && tecla <= KEY_9)
        return tecla - KEY_1 < n ? tecla - KEY_1 : -1;
    if (tecla == KEY_PGDN)
        return ultimo < 0 ? 0 : (ultimo + 1) % n;
    if (tecla == KEY_PGUP)
        return ultimo < 0 ? n - 1 : (ultimo + n - 1) % n;
    return -1;
}

int total_de_conjuntos(const conjuntos_da_licao& a)
{
    return (int)(a.conjuntos.size() + a.pronta.size());
}

const conjunto_poses& conjunto_n(const conjuntos_da_licao& a, int n)
{
    const int proprios = (int)a.conjuntos.size();
    return n < proprios ? a.conjuntos[n] : a.pronta[n - proprios];
}

int conjunto_pedido(const conjuntos_da_licao& a, int tecla, int ultimo)
{
    const bool digito = tecla >= KEY_1 && tecla <= KEY_9;
    return conjunto_da_tecla(tecla, ultimo, digito ? (int)a.conjuntos.size() : total_de_conjuntos(a));
}

conjunto_poses conjunto_do_editor(const estado_editor* e, int n, const std::string& quando)
{
    conjunto_poses c;
    c.nome = formata(tr("conjunto %d, %s"), n, quando.c_str());
    for (int k = 0; k < N_CHAVES; k++)
        c.pose[k] = {e->pos_chave[k], e->ori_chave[k]};
    return c;
}

std::string agora_para_nome()
{
    char quando[32];
    std::time_t agora = std::time(nullptr);
    std::tm local;
    if (!localtime_r(&agora, &local) || !std::strftime(quando, sizeof quando, "%Y-%m-%d %H:%M", &local))
        quando[0] = '\0';
    return quando;
}

std::string grava_conjunto(const estado_editor* e, const std::string& caminho, conjuntos_da_licao* a, bool* ok,
                           const std::string& nome, const std::string& nota)
{
    const std::string quando = agora_para_nome();
    // The set's number is its place in the file it goes to: one past the sets there,
    // counted once no other save can add one.
    const bool do_usuario = a && a->do_usuario && a->arquivo == caminho;
    conjunto_poses c;
    int n = 0;
    std::string erro = acrescenta_numerado(
        caminho, !do_usuario,
        [&](int numero) {
            c = conjunto_do_editor(e, numero, quando);
            if (!nome.empty())
                c.nome = nome;
            c.nota = nota;
            return c;
        },
        &n);
    *ok = erro.empty();
    if (!*ok)
        return erro;
    if (do_usuario)
        a->conjuntos.push_back(c);
    // The line goes to the screen and to standard output: one text for both, a path of
    // any length. Through a link it names the file the set went into, as the export
    // names the file it wrote.
    const std::string onde = destino_real(caminho);
    return formata(tr("conjunto %d gravado em %s"), n, (onde.empty() ? caminho : onde).c_str());
}
