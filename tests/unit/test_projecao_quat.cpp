// Tests of the quaternion view's mathematics: the projection from -1 against points
// worked out by hand, its inversion property, the length tan(angle/4), one sign along a
// path, the cut at distance 3, and the view's turn.
#include <gtest/gtest.h>

#include <cmath>

#include "render/projecao_quat.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// The turn by graus about the axis (ux, uy, uz), which need not be of unit length.
quat giro(double graus, double ux, double uy, double uz)
{
    double n = std::sqrt(ux * ux + uy * uy + uz * uz), a = graus * PI / 360;
    double s = std::sin(a) / n;
    return {(float)std::cos(a), (float)(ux * s), (float)(uy * s), (float)(uz * s)};
}

double norma(ponto p)
{
    return std::sqrt((double)p.x * p.x + (double)p.y * p.y + (double)p.z * p.z);
}

// Points worked out by hand, each to 1e-6 (the components are stored in float), and
// whether the view shows them.
TEST(ProjecaoQuat, TabelaDePontos)
{
    const double t22 = std::tan(PI / 8);  // 90° about an axis: tan(22.5°) = 0.41421356
    const struct {
        const char* o_que;
        quat q;
        ponto p;
        bool mostrado;
    } casos[] = {
        {"the identity at the centre", {1, 0, 0, 0}, {0, 0, 0}, true},
        {"180° about z on the sphere, on +z", {0, 0, 0, 1}, {0, 0, 1}, true},
        {"180° about -x on the sphere, on -x", {0, -1, 0, 0}, {-1, 0, 0}, true},
        {"90° about x: tan(pi/8) along x", giro(90, 1, 0, 0), {(float)t22, 0, 0}, true},
        {"120° about (1, 1, 1): (1/3, 1/3, 1/3), of length tan 30°",
         {0.5f, 0.5f, 0.5f, 0.5f},
         {1.0f / 3, 1.0f / 3, 1.0f / 3},
         true},
        {"270° about y: tan(67.5°) = 2.4142 along y, shown", giro(270, 0, 1, 0), {0, 2.41421356f, 0}, true},
        {"300° about z: tan 75° = 3.7321 along z, past 3", giro(300, 0, 0, 1), {0, 0, 3.73205081f}, false},
    };
    for (const auto& c : casos) {
        ponto p = projeta_estereo(c.q);
        EXPECT_NEAR(p.x, c.p.x, 1e-6) << c.o_que;
        EXPECT_NEAR(p.y, c.p.y, 1e-6) << c.o_que;
        EXPECT_NEAR(p.z, c.p.z, 1e-6) << c.o_que;
        EXPECT_EQ(dentro_da_vista(p), c.mostrado) << c.o_que;
    }
    // The full turn, -1, has no image, and is not shown.
    ponto longe = projeta_estereo({-1, 0, 0, 0});
    EXPECT_FALSE(finito(longe));
    EXPECT_FALSE(dentro_da_vista(longe));
}

// A turn by a about an axis goes to tan(a/4) along that axis; its other sign, -q, the
// same rotation the other way round, to -p/|p|², the inversion through the sphere. To
// 2e-6 of the length: the quaternions are floats.
TEST(ProjecaoQuat, ComprimentoEInversao)
{
    const struct {
        double graus, ux, uy, uz;
    } casos[] = {{30, 0, 0, 1}, {90, 1, 0, 0}, {120, 1, 1, 1}, {179, 0.3, -0.5, 0.7}, {250, -2, 1, 0.5}};
    for (const auto& c : casos) {
        quat q = giro(c.graus, c.ux, c.uy, c.uz);
        ponto p = projeta_estereo(q);
        double l = norma(p), t = std::tan(c.graus * PI / 720);
        EXPECT_NEAR(l, t, 2e-6 * t) << c.graus << "°";
        // The direction is the axis.
        double n = std::sqrt(c.ux * c.ux + c.uy * c.uy + c.uz * c.uz);
        EXPECT_NEAR(p.x / l, c.ux / n, 2e-6) << c.graus << "°";
        EXPECT_NEAR(p.y / l, c.uy / n, 2e-6) << c.graus << "°";
        EXPECT_NEAR(p.z / l, c.uz / n, 2e-6) << c.graus << "°";
        ponto m = projeta_estereo({-q.w, -q.x, -q.y, -q.z});
        double l2 = l * l;
        EXPECT_NEAR(m.x, -p.x / l2, 4e-6 / l) << c.graus << "°";
        EXPECT_NEAR(m.y, -p.y / l2, 4e-6 / l) << c.graus << "°";
        EXPECT_NEAR(m.z, -p.z / l2, 4e-6 / l) << c.graus << "°";
    }
}

// A path given with its signs mixed, as two ways of writing one rotation are: the
// samples of 0° to 350° about z, every other one negated. Taken on the side of the one
// before, each is the turn itself, so the points climb the z axis by tan(a/4), and the
// ones past 4 atan 3 = 286.3°, 290° to 350°, seven of them, are left out. A path that
// starts on the other side of ref is taken over to ref's.
TEST(ProjecaoQuat, UmSinalAoLongoDoCaminho)
{
    constexpr int N = 36;
    quat q[N], lado[N];
    ponto p[N];
    bool dentro[N];
    for (int i = 0; i < N; i++) {
        quat g = giro(10.0 * i, 0, 0, 1);
        q[i] = i % 2 ? quat{-g.w, -g.x, -g.y, -g.z} : g;
    }
    EXPECT_EQ(projeta_caminho(q, N, {1, 0, 0, 0}, lado, p, dentro), 7);
    for (int i = 0; i < N; i++) {
        quat g = giro(10.0 * i, 0, 0, 1);
        EXPECT_EQ(lado[i].w, g.w) << i;
        EXPECT_EQ(lado[i].z, g.z) << i;
        EXPECT_EQ(p[i].x, 0.0f) << i;
        EXPECT_EQ(p[i].y, 0.0f) << i;
        EXPECT_NEAR(p[i].z, std::tan(10.0 * i * PI / 720), 1e-5 * (1 + p[i].z)) << i;
        EXPECT_EQ(dentro[i], i <= 28) << i << ": " << 10 * i << "°";
    }
    // The same samples, all negated, from the identity's side: the same points.
    quat m[N];
    ponto pm[N];
    bool dm[N];
    for (int i = 0; i < N; i++)
        m[i] = {-q[i].w, -q[i].x, -q[i].y, -q[i].z};
    projeta_caminho(m, N, {1, 0, 0, 0}, nullptr, pm, dm);
    for (int i = 0; i < N; i++)
        EXPECT_EQ(pm[i].z, p[i].z) << i;
    // A sample at right angles to the one before keeps its sign (the product is 0).
    EXPECT_EQ(do_lado_de({0, 1, 0, 0}, {1, 0, 0, 0}).x, 1.0f);
    EXPECT_EQ(do_lado_de({0, -1, 0, 0}, {0, 1, 0, 0}).x, 1.0f);
}

// The view's frame: unturned, the letter's own (x to the eye, y to the right, z up);
// a quarter turn of yaw brings x to the right, a quarter of pitch brings z to the eye;
// 30° of yaw and 15° of pitch, worked out by hand for x, to 1e-6.
TEST(ProjecaoQuat, GiroDaVista)
{
    const float q = (float)(PI / 2);
    const float g30 = (float)(PI / 6), a15 = (float)(PI / 12);
    const struct {
        const char* o_que;
        angulos_vista v;
        ponto p, esperado;
    } casos[] = {
        {"unturned: x to the eye", {0, 0}, {1, 0, 0}, {0, 0, 1}},
        {"unturned: y to the right", {0, 0}, {0, 1, 0}, {1, 0, 0}},
        {"unturned: z up", {0, 0}, {0, 0, 1}, {0, 1, 0}},
        {"yaw 90°: x to the right", {q, 0}, {1, 0, 0}, {1, 0, 0}},
        {"yaw 90°: y away from the eye", {q, 0}, {0, 1, 0}, {0, 0, -1}},
        {"pitch 90°: z to the eye", {0, q}, {0, 0, 1}, {0, 0, 1}},
        {"pitch 90°: x down", {0, q}, {1, 0, 0}, {0, -1, 0}},
        // x by 30° of yaw: (cos 30, sin 30, 0), across 0.5; then the eye 15° up: up
        // -cos 30 sin 15 = -0.224144, towards the eye cos 30 cos 15 = 0.836516.
        {"yaw 30°, pitch 15°: x", {g30, a15}, {1, 0, 0}, {0.5f, -0.22414387f, 0.83651630f}},
    };
    for (const auto& c : casos) {
        ponto r = gira_vista(c.p, c.v);
        EXPECT_NEAR(r.x, c.esperado.x, 1e-6) << c.o_que;
        EXPECT_NEAR(r.y, c.esperado.y, 1e-6) << c.o_que;
        EXPECT_NEAR(r.z, c.esperado.z, 1e-6) << c.o_que;
    }
}

}  // namespace
