// The present step.
#include "app/plataforma/apresenta.h"

#include "app/plataforma/amplia.h"
#include "app/plataforma/apresenta_direta.h"
#include "app/plataforma/x11_direto.h"
#include "render/medidas.h"

namespace {

// The window's scale, 1 until prepara_apresenta.
int escala = 1;
// Above scale 1, the frame converted and enlarged straight into the window's picture
// (app/plataforma/apresenta_direta.h), where the library's driver allows it.
bool direta = false;
// Above scale 1 otherwise, the enlarged frame, escala x 640x480: a rectangle is enlarged
// here and then copied to the screen in one blit. At scale 3 the enlarging costs a fifth
// of the library's stretch_blit (make bench).
BITMAP* ampliado = nullptr;

}  // namespace

bool prepara_apresenta(int n)
{
    escala = n;
    if (escala == 1)
        return true;
    direta = prepara_apresenta_direta(escala);
    if (direta)
        return true;
    ampliado = create_bitmap(TELA_L * escala, TELA_A * escala);
    return ampliado != nullptr;
}

void libera_apresenta()
{
    if (direta)
        libera_apresenta_direta();
    direta = false;
    if (ampliado)
        destroy_bitmap(ampliado);
    ampliado = nullptr;
}

void apresenta(BITMAP* quadro)
{
    apresenta_parte(quadro, 0, 0, TELA_L, TELA_A);
}

void apresenta_parte(BITMAP* quadro, int x, int y, int w, int h)
{
    const int n = escala;
    if (n == 1) {
        blit(quadro, screen, x, y, x, y, w, h);
    } else if (direta) {
        apresenta_direta(quadro, x, y, w, h);
    } else {
        amplia(quadro, x, y, w, h, ampliado, n);
        blit(ampliado, screen, n * x, n * y, n * x, n * y, n * w, n * h);
    }
    // A copy to the screen is only queued on the X connection, and the library sends it
    // at its input thread's next sync, up to 10 ms later: the last step sends it now.
    descarrega_x();
}
