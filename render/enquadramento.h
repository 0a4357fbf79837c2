// A framing of the fixed view: the projected picture scaled about the screen centre and
// moved, so that a path larger than the work area fits in it. While one is set,
// projeta_ponto (render/projecao.h) maps the offset (du, dw) it computed from the
// screen centre to column 320 + dx + escala du, row 240 + dy - escala dw. None is set
// unless study mode asks for one, and without it the projection is what it always was.
#ifndef RENDER_ENQUADRAMENTO_H
#define RENDER_ENQUADRAMENTO_H

struct enquadramento {
    bool ativo;     // false: the projection as it is
    double escala;  // pixels of the framing per pixel of the fixed view, at most 1
    double dx, dy;  // where the screen centre's pixel goes, from the screen centre
};

// The framing that projeta_ponto applies now; inactive at start.
extern enquadramento enquadramento_atual;

#endif
