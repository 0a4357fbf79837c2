// The cost of one playback frame, measured in one process without a display:
//   - composing the frame in the drawing buffer (the background copied in, the clip
//     rectangle, the letter posed and drawn, the progress bar), against the copy that
//     composing cannot do without, and against the two whole-picture copies a frame on
//     the screen costs;
//   - evaluating the frame's pose (timing functions, position, orientation, the 24
//     vertices turned and moved), against the 30 ms a frame lasts and the composing;
//   - composing a study-mode frame (the trail, the letter of the common method, the
//     readout), against the normal frame of the same run;
//   - drawing study mode's quaternion view, against its target of 1 ms and the
//     study-mode frame;
//   - the present step's copy of a whole frame enlarged 2 and 3 times (--escala), against
//     the same copy unenlarged and against the library's stretch_blit; in memory, and
//     with --janela also into a real X window of the library's windowed driver, where
//     the library converts the pixels to the display's format and the server copies them.
// Google Benchmark's table comes first, then a short summary of the comparisons.
#include <allegro.h>
#include <xalleg.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/plataforma/amplia.h"
#include "app/plataforma/apresenta_direta.h"
#include "app/editor.h"
#include "app/estudo/play.h"
#include "app/estudo/quadro_estudo.h"
#include "app/estudo/vista_quat.h"
#include "app/gravacao.h"
#include "app/sessao.h"
#include "app/pecas_quadro.h"
#include "app/reproducao.h"
#include "app/plataforma/ritmo.h"
#include "app/bitmaps_programa.h"
#include "quat/rotacao.h"
#include "render/modelo.h"
#include "render/pose.h"

namespace {

// The program's screen, one byte a pixel. Without a graphics mode SCREEN_W and SCREEN_H
// are 0, so the sizes are the layout's own.
constexpr size_t BYTES_TELA = (size_t)TELA_L * TELA_A;  // 307200

// The background with the three key imprints, as the editor leaves it. Its pixels are
// the work area's blank colour rather than the datafile's picture: a blit between two
// 8-bit memory bitmaps copies rows whatever they hold, so the cost is the same.
BITMAP* fundo = nullptr;
// Where the second copy of a frame goes in the program: the screen. Only the
// two-copy reference writes it.
BITMAP* tela = nullptr;

// The scales measured, and for each the buffer of the enlarged frame and a stand-in of
// the screen of that size (index 0 unused: scale 1 copies temp straight into tela).
constexpr int ESCALAS_MEDIDAS = 3;
BITMAP* ampliado[ESCALAS_MEDIDAS + 1];
BITMAP* tela_ampliada[ESCALAS_MEDIDAS + 1];
// With --janela: the library's X11 window, 3 x 640 x 480, as `screen`.
bool na_janela = false;

struct pose_quadro {
    ponto pos;
    quat ori;
};

// The player after the set-up and the start of a play, and the poses of that play's
// loop frames in order.
estado_reproducao inicio_play;
std::vector<pose_quadro> poses;
// The same play recorded as the session records it, with study mode's additions, and
// its trail layer.
sessao sessao_padrao;
play_estudo play;
camada_rastro camada = {nullptr, -2};

[[noreturn]] void falha(const char* o_que)
{
    std::fprintf(stderr, "bench_quadro: %s\n", o_que);
    std::exit(1);
}

void aperta(estado_editor* e, int tecla, int vezes)
{
    for (int i = 0; i < vezes; i++)
        passo_editor(e, tecla, fundo);
}

// Three key poses made through the editor's own key handling, with its roundings: the
// letter crosses the work area from the left, low, to the right, nearing the eye by
// 3 units on the way, and every capture follows turns about both axes, so no two key
// orientations are equal and the play takes the circle through all three.
void faz_chaves(estado_editor* e)
{
    prepara_passos();
    reinicia_editor(e);
    aperta(e, KEY_A, 8);      // y -4.8
    aperta(e, KEY_X, 3);      // z -1.8
    aperta(e, KEY_RIGHT, 2);  // +30 degrees about z
    aperta(e, KEY_ENTER, 1);
    aperta(e, KEY_D, 8);     // y 0
    aperta(e, KEY_W, 6);     // z +1.8
    aperta(e, KEY_C, 5);     // x +3, nearer the eye
    aperta(e, KEY_DOWN, 3);  // +45 degrees about y
    aperta(e, KEY_ENTER, 1);
    aperta(e, KEY_D, 8);      // y +4.8
    aperta(e, KEY_X, 6);      // z -1.8
    aperta(e, KEY_S, 5);      // x 0
    aperta(e, KEY_RIGHT, 3);  // +45 degrees about z
    aperta(e, KEY_UP, 2);     // -30 degrees about y
    aperta(e, KEY_ENTER, 1);
    if (e->n_chaves != N_CHAVES)
        falha("the editor did not capture three key poses");
}

void prepara()
{
    if (na_janela) {
        if (allegro_init() != 0)
            falha("could not start the graphics library (DISPLAY?)");
        set_color_depth(8);
        if (set_gfx_mode(GFX_XWINDOWS, TELA_L * ESCALAS_MEDIDAS, TELA_A * ESCALAS_MEDIDAS, 0, 0) != 0)
            falha("could not open the 1920x1440 window");
    } else {
        if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
            falha("could not start the graphics library without a display");
        set_color_depth(8);
    }
    for (int n = 2; n <= ESCALAS_MEDIDAS; n++) {
        ampliado[n] = create_bitmap(TELA_L * n, TELA_A * n);
        tela_ampliada[n] = create_bitmap(TELA_L * n, TELA_A * n);
        if (!ampliado[n] || !tela_ampliada[n])
            falha("could not create the enlarged pictures");
        clear_to_color(ampliado[n], COR_LIMPO);
        clear_to_color(tela_ampliada[n], COR_LIMPO);
    }
    temp = create_bitmap(TELA_L, TELA_A);
    fundo = create_bitmap(TELA_L, TELA_A);
    tela = create_bitmap(TELA_L, TELA_A);
    camada.b = create_bitmap(TELA_L, TELA_A);
    if (!temp || !fundo || !tela || !camada.b)
        falha("could not create the pictures");
    // The whole-picture copies below treat a bitmap as one block of 307200 bytes.
    for (BITMAP* b : {temp, fundo, tela})
        if (b->line[TELA_A - 1] != b->line[0] + (size_t)(TELA_A - 1) * TELA_L)
            falha("the rows of a picture are not contiguous");
    clear_to_color(fundo, COR_LIMPO);
    clear_to_color(temp, COR_LIMPO);
    clear_to_color(tela, COR_LIMPO);

    centra_modelo();
    estado_editor ed;
    faz_chaves(&ed);

    estado_reproducao r;
    prepara_reproducao(&r, &ed);
    inicia_play(&r);
    if (r.caso != CASO_3)
        falha("the key poses do not make the case of three different orientations");
    inicio_play = r;
    estado_reproducao gravado = r;
    grava(&gravado, &sessao_padrao.play);
    sessao_padrao.m = &MODO_PADRAO;
    sessao_padrao.fundo = fundo;
    prepara_play_estudo(&sessao_padrao.play, r.ori_chave, &play);
    while (proximo_quadro(&r) == QUADRO_LACO)
        poses.push_back({r.pos_frame, r.ori_frame});
    if (poses.size() != MAX_QUADROS)
        falha("the playback did not make 101 frames");
}

// One frame composed by the default mode's own step, the frames taken in turn from a
// whole play so that the figure is an average over the frames.
void compor_quadro(benchmark::State& st)
{
    int i = 0;
    for (auto _ : st) {
        MODO_PADRAO.compoe_play(&sessao_padrao, temp, i, FASE_TOCANDO);
        benchmark::ClobberMemory();
        i = i + 1 == sessao_padrao.play.n_laco ? 0 : i + 1;
    }
    st.SetBytesProcessed((int64_t)st.iterations() * (int64_t)BYTES_TELA);
}

// One study-mode frame as its playback composes it, with the trail and the common
// method on (the most it draws): the layer of the trail brought to the frame, copied in,
// the two letters, the bar and the readout's seven lines. The frames of a whole play in
// turn, so the layer is made again once a play, at frame 0, as a replay makes it.
void compor_quadro_estudo(benchmark::State& st)
{
    int i = 0;
    for (auto _ : st) {
        compoe_play_estudo(temp, fundo, &camada, &play, i, {true, interp::METODO_SLERP}, 0, FASE_TOCANDO);
        benchmark::ClobberMemory();
        i = i + 1 == sessao_padrao.play.n ? 0 : i + 1;
    }
    st.SetBytesProcessed((int64_t)st.iterations() * (int64_t)BYTES_TELA);
}

// The quaternion view as V draws it, with the slerp path beside the program's (the most
// it draws): both paths projected, the sphere, the axes, the keys, the dot, the legend.
// Each time at the next frame and turned one step on, as the arrows turn it.
void desenha_vista(benchmark::State& st)
{
    int i = 0;
    giro_vista g = GIRO_INICIAL;
    for (auto _ : st) {
        int fora = desenha_vista_quat(temp, &play, i, interp::METODO_SLERP, angulos_do_giro(g));
        benchmark::DoNotOptimize(fora);
        benchmark::ClobberMemory();
        i = i + 1 == sessao_padrao.play.n ? 0 : i + 1;
        gira_com_seta(KEY_RIGHT, &g);
    }
}

// The C library's memcpy for n bytes. Given a size it can see, the compiler expands the
// copy in place as rep movsq, which for the 411 rows of 628 bytes was measured about 1.4
// times slower (10.6 us against 7.6) than the library's routine, the one the graphics
// library's blit calls row by row: a floor slower than the blit it bounds is no floor.
size_t tamanho_opaco(size_t n)
{
    benchmark::DoNotOptimize(n);
    return n;
}

// The tighter floor of composing: its one whole copy of the background, done with
// nothing but memcpy, row by row as the graphics library's blit does it. Composing
// cannot cost less, however cheap the drawing. The usual yardstick, two whole 640x480
// copies (duas_copias_tela), is what a frame on the screen costs at least; composing
// makes only the first of them.
void piso_copia(benchmark::State& st)
{
    const size_t n = tamanho_opaco(TELA_L);
    for (auto _ : st) {
        for (int y = 0; y < TELA_A; y++)
            std::memcpy(temp->line[y], fundo->line[y], n);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed((int64_t)st.iterations() * (int64_t)BYTES_TELA);
}

// The copies of a frame on the screen, each whole and done with one memcpy: the
// background into the buffer and the buffer to the screen's stand-in.
void duas_copias_tela(benchmark::State& st)
{
    const size_t n = tamanho_opaco(BYTES_TELA);
    for (auto _ : st) {
        std::memcpy(temp->line[0], fundo->line[0], n);
        std::memcpy(tela->line[0], temp->line[0], n);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed((int64_t)st.iterations() * (int64_t)(2 * BYTES_TELA));
}

// The present step's copy of a whole frame at scale 1: one blit of the frame into the
// screen's stand-in, as apresenta does it.
void copia_1x(benchmark::State& st)
{
    for (auto _ : st) {
        blit(temp, tela, 0, 0, 0, 0, TELA_L, TELA_A);
        benchmark::ClobberMemory();
    }
}

// At scale n: the frame enlarged into its buffer, then one blit of the buffer into the
// screen's stand-in of n times the size, as apresenta does it.
void copia_ampliada(benchmark::State& st, int n)
{
    for (auto _ : st) {
        amplia(temp, 0, 0, TELA_L, TELA_A, ampliado[n], n);
        blit(ampliado[n], tela_ampliada[n], 0, 0, 0, 0, TELA_L * n, TELA_A * n);
        benchmark::ClobberMemory();
    }
}

// The other way of enlarging: the library's stretch_blit, straight into the stand-in.
void stretch_blit_ampliada(benchmark::State& st, int n)
{
    for (auto _ : st) {
        stretch_blit(temp, tela_ampliada[n], 0, 0, TELA_L, TELA_A, 0, 0, TELA_L * n, TELA_A * n);
        benchmark::ClobberMemory();
    }
}

// The same copies into the real window (the frame in its top-left 640n x 480n), each
// waited for until the X server has done it.
void janela_ampliada(benchmark::State& st, int n)
{
    for (auto _ : st) {
        if (n == 1) {
            blit(temp, screen, 0, 0, 0, 0, TELA_L, TELA_A);
        } else {
            amplia(temp, 0, 0, TELA_L, TELA_A, ampliado[n], n);
            blit(ampliado[n], screen, 0, 0, 0, 0, TELA_L * n, TELA_A * n);
        }
        XLOCK();
        XSync(_xwin.display, False);
        XUNLOCK();
    }
}

// The program's direct present at scale 3 into the same window (the library's own
// conversion set aside): every frame different from the one before in every row, the
// two frames in turn, so that each present converts a whole frame, then waited for
// until the server has drawn it.
void janela_direta(benchmark::State& st)
{
    if (!prepara_apresenta_direta(ESCALAS_MEDIDAS))
        st.SkipWithError("the display does not take 32-bit pixels");
    // The frame, and the frame with every pixel one colour on.
    BITMAP* outro = create_bitmap(TELA_L, TELA_A);
    for (int y = 0; y < TELA_A; y++)
        for (int x = 0; x < TELA_L; x++)
            outro->line[y][x] = (unsigned char)(temp->line[y][x] ^ 1);
    BITMAP* quadros[2] = {temp, outro};
    int i = 0;
    for (auto _ : st) {
        apresenta_direta(quadros[i ^= 1], 0, 0, TELA_L, TELA_A);
        XLOCK();
        XSync(_xwin.display, False);
        XUNLOCK();
    }
    libera_apresenta_direta();
    destroy_bitmap(outro);
}

// One frame's pose as the player forms it (the parameter, h and g, calc_ponto and
// calc_orientacao, the step to the next frame), then the 24 vertices turned and moved as
// the drawing poses them, without the drawing. The frames of a whole play are taken in
// turn; at its end the play starts again from its first frame.
void pose_do_quadro(benchmark::State& st)
{
    estado_reproducao r = inicio_play;
    ponto v[N_VERTICES];
    ponto* pv = v;
    benchmark::DoNotOptimize(pv);
    for (auto _ : st) {
        if (proximo_quadro(&r) != QUADRO_LACO) {
            r = inicio_play;
            proximo_quadro(&r);
        }
        ponto pos = r.pos_frame;
        quat ori = r.ori_frame;
        for (int k = 0; k < N_VERTICES; k++) {
            v[k] = rotate(M[k], ori);
            v[k] = translacao(v[k], pos.x, pos.y, pos.z);
        }
        benchmark::ClobberMemory();
    }
}

// The console table as usual, and each benchmark's median real time per iteration, in
// seconds, kept for the summary: with repetitions and aggregates only, the median is
// what reaches this reporter for each benchmark.
class registro : public benchmark::ConsoleReporter {
public:
    explicit registro(OutputOptions o) : ConsoleReporter(o) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                segundos[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }

    // Seconds per iteration, or a negative value for a benchmark that did not run.
    double tempo(const char* nome) const
    {
        auto it = segundos.find(nome);
        return it == segundos.end() ? -1.0 : it->second;
    }

private:
    std::map<std::string, double> segundos;
};

void resumo(const registro& reg)
{
    double compor = reg.tempo("compor_quadro");
    double piso = reg.tempo("piso_copia");
    double duas = reg.tempo("duas_copias_tela");
    double pose = reg.tempo("pose_do_quadro");
    double estudo = reg.tempo("compor_quadro_estudo");
    double vista = reg.tempo("desenha_vista");
    // The pacing of a playback: one frame every TICKS_QUADRO ticks of RITMO_HZ.
    double orcamento = (double)TICKS_QUADRO / RITMO_HZ;

    std::printf("\nsummary (real time per frame)\n");
    if (compor > 0 && duas > 0)
        std::printf("composing a frame: %.2f us; two whole 640x480 copies (those of a frame "
                    "on the screen): %.2f us; ratio %.2f\n",
                    compor * 1e6, duas * 1e6, compor / duas);
    if (compor > 0 && piso > 0)
        std::printf("composing a frame: %.2f us; floor (one copy of the %dx%d background): "
                    "%.2f us; ratio %.2f\n",
                    compor * 1e6, TELA_L, TELA_A, piso * 1e6, compor / piso);
    if (compor > 0)
        std::printf("composing a frame: %.4f%% of the %.0f ms frame\n", 100 * compor / orcamento, orcamento * 1e3);
    if (pose > 0)
        std::printf("pose of a frame (mean over the %d frames): %.0f ns; %.4f%% of the "
                    "%.0f ms frame\n",
                    MAX_QUADROS, pose * 1e9, 100 * pose / orcamento, orcamento * 1e3);
    if (estudo > 0 && compor > 0)
        std::printf("composing a study-mode frame (trail, comparison letter, axes, panel): %.2f us; "
                    "the normal frame: %.2f us; ratio %.2f (target: under 3)\n",
                    estudo * 1e6, compor * 1e6, estudo / compor);
    if (vista > 0 && estudo > 0)
        std::printf("drawing the quaternion view (V; the two paths, the sphere, the axes, the "
                    "keys): %.1f us (target: under 1 ms); the study-mode frame: %.2f us; "
                    "ratio %.2f\n",
                    vista * 1e6, estudo * 1e6, vista / estudo);
    if (pose > 0 && compor > 0)
        std::printf("pose of a frame: %.0f ns; composing a frame: %.2f us; ratio %.3f\n", pose * 1e9, compor * 1e6,
                    pose / compor);

    const char* prefixos[] = {"copia", "janela"};
    const char* onde[] = {"in memory", "in an X window"};
    for (int i = 0; i < 2; i++) {
        std::string p = prefixos[i];
        double um = reg.tempo((p + "_1x").c_str());
        for (int n = 2; n <= ESCALAS_MEDIDAS; n++) {
            std::string nome = p + "_" + std::to_string(n) + "x";
            double t = reg.tempo(nome.c_str());
            if (t > 0 && um > 0)
                std::printf("copy of a frame %s, enlarged %dx: %.1f us; unenlarged: %.1f us; "
                            "ratio %.2f; %.2f%% of the %.0f ms frame\n",
                            onde[i], n, t * 1e6, um * 1e6, t / um, 100 * t / orcamento, orcamento * 1e3);
        }
    }
    const double direta = reg.tempo("janela_direta_3x"), biblioteca = reg.tempo("janela_3x");
    if (direta > 0 && biblioteca > 0)
        std::printf("copy of a whole changed frame in an X window at 3x, converted and enlarged in one pass into "
                    "the window's picture: %.1f us; enlarged, copied and converted by the library: %.1f us; "
                    "ratio %.2f\n",
                    direta * 1e6, biblioteca * 1e6, direta / biblioteca);
    for (int n = 2; n <= ESCALAS_MEDIDAS; n++) {
        double nossa = reg.tempo(("copia_" + std::to_string(n) + "x").c_str());
        double sb = reg.tempo(("stretch_blit_" + std::to_string(n) + "x").c_str());
        if (nossa > 0 && sb > 0)
            std::printf("enlarging %dx with stretch_blit: %.1f us; with amplia and one blit: %.1f us; "
                        "ratio %.2f\n",
                        n, sb * 1e6, nossa * 1e6, sb / nossa);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // --janela, taken out before Google Benchmark reads the rest.
    int m = 1;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--janela") == 0)
            na_janela = true;
        else
            argv[m++] = argv[i];
    }
    argc = m;
    prepara();

    // Five runs of at least 0.1 s each, and the median of the five in the summary: the
    // machine is shared, and one run alone has been seen to vary by a third. The whole
    // run takes a few seconds.
    struct {
        const char* nome;
        void (*f)(benchmark::State&);
        benchmark::TimeUnit unidade;
    } const lista[] = {
        {"compor_quadro", compor_quadro, benchmark::kMicrosecond},
        {"compor_quadro_estudo", compor_quadro_estudo, benchmark::kMicrosecond},
        {"desenha_vista", desenha_vista, benchmark::kMicrosecond},
        {"piso_copia", piso_copia, benchmark::kMicrosecond},
        {"duas_copias_tela", duas_copias_tela, benchmark::kMicrosecond},
        {"pose_do_quadro", pose_do_quadro, benchmark::kNanosecond},
        {"copia_1x", copia_1x, benchmark::kMicrosecond},
        {"copia_2x", [](benchmark::State& st) { copia_ampliada(st, 2); }, benchmark::kMicrosecond},
        {"copia_3x", [](benchmark::State& st) { copia_ampliada(st, 3); }, benchmark::kMicrosecond},
        {"stretch_blit_2x", [](benchmark::State& st) { stretch_blit_ampliada(st, 2); }, benchmark::kMicrosecond},
        {"stretch_blit_3x", [](benchmark::State& st) { stretch_blit_ampliada(st, 3); }, benchmark::kMicrosecond},
        {"janela_1x", [](benchmark::State& st) { janela_ampliada(st, 1); }, benchmark::kMicrosecond},
        {"janela_2x", [](benchmark::State& st) { janela_ampliada(st, 2); }, benchmark::kMicrosecond},
        {"janela_3x", [](benchmark::State& st) { janela_ampliada(st, 3); }, benchmark::kMicrosecond},
        {"janela_direta_3x", janela_direta, benchmark::kMicrosecond},
    };
    for (const auto& b : lista) {
        if (!na_janela && std::strncmp(b.nome, "janela_", 7) == 0)
            continue;
        benchmark::RegisterBenchmark(b.nome, b.f)
            ->Unit(b.unidade)
            ->MinTime(0.1)
            ->Repetitions(5)
            ->DisplayAggregatesOnly(true);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The library's own console table: colour only on a terminal, counters inline.
    auto opcoes =
        isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Color : benchmark::ConsoleReporter::OO_None;
    registro reg(opcoes);
    benchmark::RunSpecifiedBenchmarks(&reg);
    benchmark::Shutdown();
    resumo(reg);
    return 0;
}
