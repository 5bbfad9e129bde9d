#include "platform/column/rectangle_across.h"

#include <algorithm>

namespace sarvo::column {

namespace {

struct Corner {
    double s;
    double t;
};

// t on the outline's edge from p to q at s: interpolated along the edge, never solved
// from its line (which divides by a component of the direction that may be all but
// zero), so that it is exact at the corners.
double Along(const Corner& p, const Corner& q, double s) {
    if (!(q.s > p.s) || s <= p.s) {
        return p.t;
    }
    // At or past the edge's end the fraction is 1, with no division to find it.
    const double f = s >= q.s ? 1.0 : (s - p.s) / (q.s - p.s);
    return p.t + (q.t - p.t) * f;
}

}  // namespace

RectangleAcross AcrossRectangle(double A, double B, double ux, double uy) {
    // The corners in order round the rectangle; from the one of least s two paths, each
    // through one of its neighbours, lead to the opposite one, along which t is linear in
    // s between corners (ties, on a direction along an axis, broken either way: the
    // paths stay the rectangle's edges).
    const double xs[] = {-A, A, A, -A};
    const double ys[] = {-B, -B, B, B};
    std::array<Corner, 4> round{};
    int least = 0;
    for (int i = 0; i < 4; ++i) {
        round[i] = {xs[i] * ux + ys[i] * uy, -xs[i] * uy + ys[i] * ux};
        least = round[i].s < round[least].s ? i : least;
    }
    const Corner first = round[least];
    const Corner left = round[(least + 1) % 4];
    const Corner right = round[(least + 3) % 4];
    const Corner last = round[(least + 2) % 4];
    auto onPath = [&](const Corner& middle, double s) {
        return s < middle.s ? Along(first, middle, s) : Along(middle, last, s);
    };

    RectangleAcross r;
    r.ux = ux;
    r.uy = uy;
    r.s = {first.s, std::min(left.s, right.s), std::max(left.s, right.s), last.s};
    std::array<double, 4> t1{};
    std::array<double, 4> t2{};
    for (int k = 0; k < 4; ++k) {
        const double a = onPath(left, r.s[k]);
        const double b = onPath(right, r.s[k]);
        t1[k] = std::min(a, b);
        t2[k] = std::max(a, b);
    }
    for (int k = 0; k < 3; ++k) {
        const double length = r.s[k + 1] - r.s[k];
        const double dt1 = length > 0 ? (t1[k + 1] - t1[k]) / length : 0;
        const double dt2 = length > 0 ? (t2[k + 1] - t2[k]) / length : 0;
        r.width[k] = {t2[k] - t1[k], dt2 - dt1};
        r.moment[k] = {(t2[k] * t2[k] - t1[k] * t1[k]) / 2, t2[k] * dt2 - t1[k] * dt1, (dt2 * dt2 - dt1 * dt1) / 2};
    }
    return r;
}

}  // namespace sarvo::column
