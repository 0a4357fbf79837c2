// The names of the files written aside, removed on a signal that ends the program.
#include "arquivos/temporarios_vivos.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace {

// The signals that end a run and can be caught: Ctrl-C, kill's default, a closed terminal.
const int SINAIS[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int N_SINAIS = sizeof SINAIS / sizeof SINAIS[0];

// The table. A slot is written whole before it is marked in use, and unmarked before it
// is reused; 1 MB of zero pages that only the slots in use ever touch.
char caminhos[MAX_TEMPORARIOS][PATH_MAX];
volatile sig_atomic_t em_uso[MAX_TEMPORARIOS];
int registrados = 0;                    // the slots in use
struct sigaction anteriores[N_SINAIS];  // each signal's action before the handler
bool instalado[N_SINAIS];               // the handler is each signal's action now
int adiamentos = 0;                     // adia_sinais_de_fim calls not yet undone
sigset_t mascara_antes;                 // this thread's mask before the first of them

// Removes every name kept, then hands the signal to the action that was there before
// ours, the default in the export: the program ends by it, its status the signal's.
// Only unlink, sigaction and raise: calls a handler may make.
void ao_sinal(int sinal)
{
    const int e = errno;
    for (int i = 0; i < MAX_TEMPORARIOS; i++)
        if (em_uso[i])
            unlink(caminhos[i]);
    for (int i = 0; i < N_SINAIS; i++)
        if (SINAIS[i] == sinal)
            sigaction(sinal, &anteriores[i], nullptr);
    // Held back while the handler runs, the signal is delivered once it returns.
    raise(sinal);
    errno = e;
}

void instala()
{
    struct sigaction a = {};
    a.sa_handler = ao_sinal;
    sigemptyset(&a.sa_mask);
    for (int s : SINAIS)
        sigaddset(&a.sa_mask, s);
    for (int i = 0; i < N_SINAIS; i++) {
        if (sigaction(SINAIS[i], nullptr, &anteriores[i]) != 0)
            continue;
        instalado[i] = anteriores[i].sa_handler != SIG_IGN && sigaction(SINAIS[i], &a, nullptr) == 0;
    }
}

void desinstala()
{
    for (int i = 0; i < N_SINAIS; i++)
        if (instalado[i]) {
            sigaction(SINAIS[i], &anteriores[i], nullptr);
            instalado[i] = false;
        }
}

}  // namespace

void adia_sinais_de_fim()
{
    if (adiamentos++ > 0)
        return;
    sigset_t s;
    sigemptyset(&s);
    for (int sinal : SINAIS)
        sigaddset(&s, sinal);
    pthread_sigmask(SIG_BLOCK, &s, &mascara_antes);
}

void retoma_sinais_de_fim()
{
    if (--adiamentos == 0)
        pthread_sigmask(SIG_SETMASK, &mascara_antes, nullptr);
}

bool registra_temporario(const char* caminho)
{
    const size_t n = std::strlen(caminho);
    if (n >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return false;
    }
    for (int i = 0; i < MAX_TEMPORARIOS; i++) {
        if (em_uso[i])
            continue;
        std::memcpy(caminhos[i], caminho, n + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        em_uso[i] = 1;
        if (registrados++ == 0)
            instala();
        return true;
    }
    errno = ENFILE;
    return false;
}

void esquece_temporario(const char* caminho)
{
    for (int i = 0; i < MAX_TEMPORARIOS; i++) {
        if (!em_uso[i] || std::strcmp(caminhos[i], caminho) != 0)
            continue;
        em_uso[i] = 0;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        if (--registrados == 0)
            desinstala();
        return;
    }
}

int temporarios_registrados()
{
    return registrados;
}
