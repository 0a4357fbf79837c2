// Orientation interpolation: slerp, and the circle through the three key orientations.
#include "interp/orientacao.h"

#include <cmath>

#include "interp/angulos.h"
#include "quat/algebra.h"
#include "quat/vetor.h"

namespace interp {

quat n4;
ponto p1_;
ponto p2_;
ponto p3_;
ponto n3_;
ponto p0_;
ponto n1_;
ponto n2_;
quat p0;
quat e1;
quat e2;
float Ang1;
float Ang2;

namespace {

const double PI = DOIS_PI / 2;

// Below this 4-D volume (the length of vetorial_quats of the three key orientations,
// before normalising) they are taken to span fewer than three dimensions. On editor
// key orientations that truly span fewer (turns about one axis, undone turns, 24
// presses), rounding leaves a volume of at most 2.7e-6, measured over 200000 triples
// made with up to 200 turns; three orientations one 15-degree step from each other
// (1, a step about z, a step about y) span sin²(7.5°) = 0.017. 1e-4 is 37 times the
// first and 1/170 of the second. Long turn sequences can make truly independent
// orientations span less (3.9e-5 was found): the great circle through two of them then
// misses the third by at most 1.2e-3 (a turn of 0.14 degrees), where the general
// construction, its normal carrying rounding over that small volume, would miss by up
// to 5e-4; both are far below a pixel, and only the first is safe from noise.
const float VOLUME_MINIMO = 1e-4f;

// Two key orientations closer than this (the smaller of |a - b| and |a + b|, for unit
// a and b) are the same rotation. Rounding leaves at most 5.7e-6 between orientations
// meant to be one (turns undone key by key, turn-and-undo pairs, 24 presses of one
// key; 200000 sequences of up to 200 turns), and one 15-degree step moves a
// quaternion by 2 sin(3.75°) = 0.131.
const float MESMA_ROTACAO = 1e-4f;

// When the second key orientation is the first one, the second key angle is this
// fraction of the third's. Ang2 is at most π/2 there, so the circle meets the second
// key within 3.8e-4 (a turn of 0.04 degrees, well within a pixel for the letter); and
// the ratio Ang1 / Ang2 = 1/4096 gives the timing function g a large exponent (12 when
// the position passes its second key half way), so the orientation stays all but still
// until the position passes its second key, then turns to the third.
const float FRACAO_QUASE_ZERO = 1.0f / 4096;

bool finito(float v)
{
    return std::isfinite(v);
}

// Distance between the rotations of the unit quaternions a and b: q and -q are one.
float distancia_rotacoes(quat a, quat b)
{
    float menos = norma_quat(diferenca_quats(a, b));
    float mais = norma_quat(soma_quats(a, b));
    return menos < mais ? menos : mais;
}

// The general set-up, for three key orientations that span three dimensions.
void circulo_pelas_tres(quat q1, quat q2, quat q3, quat normal)
{
    n4 = normalize_quat(normal);
    n2 = normalize_quat(vetorial_quats(q3, n4, q1));
    n3 = normalize_quat(vetorial_quats(n4, q1, n2));
    n1 = q1;

    p1_ = T_R4_R3(q1);
    p2_ = T_R4_R3(q2);
    p3_ = T_R4_R3(q3);

    // (1, 0, 0), where a unit first key orientation lies, stands in for p1_.
    n3_ = unitario(vetorial({p2_.x - 1, p2_.y, p2_.z}, {p3_.x - 1, p3_.y, p3_.z}));

    // The foot of the perpendicular from the origin on the plane: the points lie on a
    // sphere about the origin, so this is the centre of the circle through them.
    p0_.x = n3_.x * n3_.x;
    p0_.y = n3_.x * n3_.y;
    p0_.z = n3_.x * n3_.z;

    n1_.x = p1_.x - p0_.x;
    n1_.y = p1_.y - p0_.y;
    n1_.z = p1_.z - p0_.z;
    n2_ = vetorial(n3_, n1_);

    // Before n1_ and n2_ are normalised: e1 and e2 are as long as the radius.
    p0 = T_R3_R4(p0_);
    e1 = T_R3_R4(n1_);
    e2 = T_R3_R4(n2_);

    n1_ = unitario(n1_);
    n2_ = unitario(n2_);

    // The sign tests include zero: a key orientation on n1_ itself (angle 0) is taken
    // as a full turn, 2π, so that Ang1 and Ang2 stay above 0.
    ponto v = unitario({p2_.x - p0_.x, p2_.y - p0_.y, p2_.z - p0_.z});
    Ang1 = arco_cosseno(escalar(v, n1_));
    if (escalar(v, n2_) <= 0)
        Ang1 = (float)(DOIS_PI - Ang1);

    v = unitario({p3_.x - p0_.x, p3_.y - p0_.y, p3_.z - p0_.z});
    Ang2 = arco_cosseno(escalar(v, n1_));
    if (escalar(v, n2_) <= 0)
        Ang2 = (float)(DOIS_PI - Ang2);
}

// Whether the general set-up gave what the player needs: finite values and
// 0 < Ang1 < Ang2 <= 2π.
bool circulo_utilizavel()
{
    return finito(p0) && finito(e1) && finito(e2) && finito(Ang1) && finito(Ang2) && Ang1 > 0 && Ang1 < Ang2 &&
           Ang2 <= (float)DOIS_PI;
}

// The angle in [0, π) at which the rotation q (as q or -q) lies on the great circle
// cos θ·u1 + sin θ·u2.
double angulo_no_circulo(quat q, quat u1, quat u2)
{
    double th = std::atan2((double)interno_quats(q, u2), (double)interno_quats(q, u1));
    if (th < 0)
        th += PI;
    if (th >= PI)
        th -= PI;
    return th;
}

// Key orientations that span fewer than three dimensions: the great circle through the
// first and the farther of the other two, every key rotation on it. Which of them are
// the same rotation is decided with MESMA_ROTACAO, so that rounding noise never picks
// the circle's plane.
void circulo_maximo(quat q1, quat q2, quat q3)
{
    quat u1 = normalize_quat(q1);
    quat u2n = normalize_quat(q2);
    quat u3n = normalize_quat(q3);
    bool igual12 = mesma_rotacao(q1, q2);
    bool igual13 = mesma_rotacao(q1, q3);
    bool igual23 = mesma_rotacao(q2, q3);

    n4 = {0, 0, 0, 0};
    n1 = q1;
    n3 = {0, 0, 0, 0};
    p1_ = {1, 0, 0};
    n3_ = {0, 0, 1};

    if (igual12 + igual13 + igual23 >= 2) {
        // One rotation in all three: the orientation holds still at the first. The two
        // angles only need 0 < Ang1 < Ang2 for the timing function g.
        n2 = {0, 0, 0, 0};
        p2_ = p3_ = p0_ = p1_;
        n1_ = n2_ = {0, 0, 0};
        p0 = q1;
        e1 = e2 = {0, 0, 0, 0};
        Ang1 = (float)(PI / 2);
        Ang2 = (float)PI;
        return;
    }

    // The plane is fixed by the first key orientation and the other one farther from
    // it (at least MESMA_ROTACAO away), as q or -q, whichever is nearer the first.
    quat base = distancia_rotacoes(u1, u2n) >= distancia_rotacoes(u1, u3n) ? u2n : u3n;
    if (interno_quats(base, u1) < 0)
        base = escala_quat(base, -1);
    quat u2 = normalize_quat(diferenca_quats(base, escala_quat(u1, interno_quats(base, u1))));

    double alfa = angulo_no_circulo(u2n, u1, u2);
    double beta = angulo_no_circulo(u3n, u1, u2);
    double angulo1, angulo2;
    if (igual12) {
        // Second = first: the shorter arc to the third, the second a sliver after the
        // first.
        if (beta > PI / 2) {
            u2 = escala_quat(u2, -1);
            beta = PI - beta;
        }
        angulo2 = beta;
        angulo1 = (float)beta * FRACAO_QUASE_ZERO;  // exact: a power of two
    } else {
        // The direction in which the second key rotation comes first, within a quarter
        // circle; the third follows it, on the next pass of its rotation (as q or -q,
        // half a circle later) if it lies between the first and the second.
        if (alfa > PI / 2) {
            u2 = escala_quat(u2, -1);
            alfa = PI - alfa;
            beta = beta > 0 ? PI - beta : 0;
        }
        angulo1 = alfa;
        if (igual23)
            angulo2 = alfa + PI;
        else if (igual13)
            angulo2 = PI;
        else
            angulo2 = beta > alfa ? beta : beta + PI;
    }

    n2 = u2;
    Ang1 = (float)angulo1;
    Ang2 = (float)angulo2;
    p2_ = {(float)std::cos((double)Ang1), (float)std::sin((double)Ang1), 0};
    p3_ = {(float)std::cos((double)Ang2), (float)std::sin((double)Ang2), 0};
    p0_ = {0, 0, 0};
    n1_ = {1, 0, 0};
    n2_ = {0, 1, 0};
    p0 = {0, 0, 0, 0};
    e1 = q1;
    e2 = u2;
}

}  // namespace

bool mesma_rotacao(quat a, quat b)
{
    return distancia_rotacoes(normalize_quat(a), normalize_quat(b)) < MESMA_ROTACAO;
}

quat slerp(quat q1, quat q2, float t)
{
    // The inner product in double, summed x, y, z, then w: not quat_duplo.h's interno,
    // which sums w first and so can round differently; every recorded frame was
    // computed in this order.
    double c = (double)q1.x * q2.x + (double)q1.y * q2.y + (double)q1.z * q2.z + (double)q1.w * q2.w;
    // q and -q are the same rotation: the shorter way. For c == 0 both ways are equal.
    if (c < 0) {
        c = -c;
        q2 = oposto_quat(q2);
    }
    double k1, k2;
    // 1 - c <= 0.003: at most about 4.4 degrees apart on the sphere (8.9 degrees of
    // rotation). The linear blend is not renormalised, so what reaches the screen is its
    // norm shortfall, largest halfway: cos(4.4 / 2 degrees) = 1 - 7.5e-4, and rotate
    // scales by the square of the norm, so the letter is drawn 0.15 percent smaller (a
    // tenth of a pixel at its 60-pixel height). The test also keeps acos away from c > 1 and the division
    // from a vanishing sine.
    if (1 - c > 0.003) {
        double omega = std::acos(c);
        double s = std::sin(omega);
        k1 = std::sin((1 - (double)t) * omega) / s;
        k2 = std::sin((double)t * omega) / s;
    } else {
        k1 = 1 - (double)t;
        k2 = t;
    }
    quat r;
    r.w = (float)(k1 * q1.w + k2 * q2.w);
    r.x = (float)(k1 * q1.x + k2 * q2.x);
    r.y = (float)(k1 * q1.y + k2 * q2.y);
    r.z = (float)(k1 * q1.z + k2 * q2.z);
    return r;
}

void Calcula_parametros(quat q1, quat q2, quat q3)
{
    quat normal = vetorial_quats(q1, q2, q3);
    if (norma_quat(normal) >= VOLUME_MINIMO) {
        circulo_pelas_tres(q1, q2, q3, normal);
        if (circulo_utilizavel())
            return;
    }
    circulo_maximo(q1, q2, q3);
}

quat calc_orientacao(float theta)
{
    float c = (float)std::cos((double)theta);
    float s = (float)std::sin((double)theta);
    quat q;
    q.w = c * e1.w + p0.w + s * e2.w;
    q.x = c * e1.x + p0.x + s * e2.x;
    q.y = c * e1.y + p0.y + s * e2.y;
    q.z = c * e1.z + p0.z + s * e2.z;
    return q;
}

}  // namespace interp
