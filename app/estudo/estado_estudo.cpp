// Study mode's state at the start of a run.
#include "app/estudo/estado_estudo.h"

// Sets the state for a run with no play yet: a null recording and zero surprises mark that, and
// the per-frame warnings stay unfilled until a play is prepared. The export hook is left as the
// caller has it.
void inicia_estado_estudo(estado_estudo* e, BITMAP* pagina, BITMAP* rastro)
{
    e->pagina = pagina;
    e->rastro = {rastro, -2};
    e->play.g = nullptr;
    e->play.conjunto[0] = e->play.aviso[0] = '\0';
    e->vista = {true, interp::METODO_NENHUM};
    e->grafico = false;
    e->vista_q = false;
    e->giro = GIRO_INICIAL;
    e->esc_que_fechou = false;
    e->quadro_na_tela = 0;
    esquece_arrasto(&e->arrasto);
    e->avisos.surpresas.n = 0;
    e->zoom = {false, {false, 1.0, 0.0, 0.0}, nullptr};
    e->paineis = 1;
    e->escala = ESCALA_INTEIRA;
    e->vista_q_ajustada = false;
    e->nota = {};
    e->mostra_nota = NOTA_AUTOMATICA;
}
