/*
 * Paints a fixed picture of the section model. The drawing is 560 x 264 units, scaled to whatever
 * size the widget has and painted over an opaque black fill. Its levels and columns are constants,
 * with the stress block's depth and the resultant's level derived from the neutral depth. StrainAt
 * places the strain line at any level. Arrow, Dimension and Label draw with the painter's state,
 * and Dimension and Label leave their own pen set, so each force arrow sets the magenta pen again
 * before drawing.
 */
#include "ui/section_diagram.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace sarvo {

namespace {

// Levels of the drawing, from the top.
constexpr int kTop = 34;       // top face
constexpr int kLayer1 = 56;    // As1
constexpr int kMid = 127;      // mid-height axis
constexpr int kLayer2 = 198;   // As2
constexpr int kBottom = 220;   // bottom face
// It lies between kMid and kLayer2, so the strain line crosses zero between the two layers.
constexpr int kNeutral = 142;  // depth x
// Integer arithmetic truncates: 34 + 108 * 8 / 10 = 34 + 86 = 120, not 120.4.
constexpr int kBlock = kTop + (kNeutral - kTop) * 8 / 10;  // 0.8x
// 34 + 432 / 10 = 34 + 43 = 77.
constexpr int kResultant = kTop + (kNeutral - kTop) * 4 / 10;  // Rcd at 0.4x

// Columns.
constexpr int kSectionLeft = 70;
constexpr int kSectionRight = 150;
constexpr int kStrainZero = 262;   // the line of zero strain
constexpr int kStrainTop = 222;    // 0.35 % at the top face
constexpr int kBlockLeft = 356;
constexpr int kBlockRight = 392;

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 64, 64);
const QColor kCyan(0, 255, 255);
const QColor kWhite(255, 255, 255);
const QColor kBlue(80, 120, 255);
const QColor kMagenta(255, 0, 255);
const QColor kGreen(0, 230, 0);

// The strain line's abscissa at a level.
double StrainAt(int level) {
    // The line through (kStrainTop, kTop) and (kStrainZero, kNeutral), extended past both points.
    // The double cast keeps the fraction: level 198 gives 262 + 40 * 56 / 108 ≈ 282.7, right of
    // the zero line, and level 56 gives ≈ 230.2.
    return kStrainZero + static_cast<double>(kStrainZero - kStrainTop) * (level - kNeutral) / (kNeutral - kTop);
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    // Unit vector from tail to tip; `across` is that vector turned a quarter turn, so the head is
    // a triangle 7 units back and 3 to each side.
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - along * 7 + across * 3);
    head.lineTo(to - along * 7 - across * 3);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

// A red dimension between two points with ticks at its ends.
void Dimension(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kRed, 1));
    p.drawLine(a, b);
    // Only equal x counts as vertical; every other line, including a slanted one, gets vertical
    // ticks of ±4 at its ends.
    const bool vertical = a.x() == b.x();
    const QPointF tick = vertical ? QPointF(4, 0) : QPointF(0, 4);
    p.drawLine(a - tick, a + tick);
    p.drawLine(b - tick, b + tick);
}

void Label(QPainter& p, QPointF at, const QString& text) {
    p.setPen(kGreen);
    p.drawText(at, text);
}

}  // namespace

SectionDiagram::SectionDiagram(QWidget* parent) : QWidget(parent) {
    // Qt skips erasing the background before painting, because paintEvent fills the whole
    // rectangle black itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SectionDiagram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    // Scales each axis separately. In frmIO the widget is 561 x 265 pixels, so x scales by about
    // 1.002 and y by about 1.004, stretching text slightly.
    p.scale(static_cast<double>(width()) / kWidth, static_cast<double>(height()) / kHeight);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    p.setFont(font);

    // The section, its layers and their dimensions.
    p.setPen(QPen(kYellow, 1));
    p.drawRect(kSectionLeft, kTop, kSectionRight - kSectionLeft, kBottom - kTop);
    p.setPen(QPen(kCyan, 1));
    for (const int x : {kSectionLeft + 14, kSectionRight - 14}) {
        p.drawEllipse(QPointF(x, kLayer1), 4, 4);
        p.drawEllipse(QPointF(x, kLayer2), 4, 4);
    }
    Label(p, {kSectionLeft + 30, kLayer1 + 4}, QStringLiteral("As1"));
    Label(p, {kSectionLeft + 30, kLayer2 + 4}, QStringLiteral("As2"));
    Dimension(p, {kSectionLeft, kBottom + 14}, {kSectionRight, kBottom + 14});
    Label(p, {(kSectionLeft + kSectionRight) / 2.0 - 7, kBottom + 30}, QStringLiteral("bw"));
    // The three stacked dimensions share this column: d', h-2d', d' from top to bottom.
    const int dimX = kSectionLeft - 14;
    Dimension(p, {dimX, kTop}, {dimX, kLayer1});
    Dimension(p, {dimX, kLayer1}, {dimX, kLayer2});
    Dimension(p, {dimX, kLayer2}, {dimX, kBottom});
    Label(p, {dimX - 16, (kTop + kLayer1) / 2.0 + 4}, QStringLiteral("d'"));
    Label(p, {4, kMid - 8}, QStringLiteral("h-2d'"));
    Label(p, {dimX - 16, (kLayer2 + kBottom) / 2.0 + 4}, QStringLiteral("d'"));

    // The levels of the layers, and the mid-height axis about which MRd is taken.
    p.setPen(QPen(kWhite, 1));
    p.drawLine(kSectionRight, kLayer1, 470, kLayer1);
    p.drawLine(kSectionRight, kLayer2, 470, kLayer2);
    p.setPen(QPen(kWhite, 1, Qt::DashLine));
    p.drawLine(0, kMid, kWidth, kMid);

    // The strain diagram: 0.35 % at the top face, zero at depth x.
    p.setPen(QPen(kBlue, 1));
    p.drawLine(kStrainZero, kTop, kStrainZero, kBottom);
    p.drawLine(kStrainTop, kTop, kStrainZero, kTop);
    // One straight line from the top strain to the As2 level, passing through the zero line at
    // kNeutral.
    p.drawLine(QPointF(kStrainTop, kTop), QPointF(StrainAt(kLayer2), kLayer2));
    p.drawLine(QPointF(StrainAt(kLayer1), kLayer1), QPointF(kStrainZero, kLayer1));
    Label(p, {kStrainTop - 14, kTop - 6}, QStringLiteral("0.35%"));
    Dimension(p, {kStrainTop - 16, kTop}, {kStrainTop - 16, kNeutral});
    Label(p, {kStrainTop - 28, (kTop + kNeutral) / 2.0 + 4}, QStringLiteral("x"));
    Label(p, {StrainAt(kLayer1) - 26, kLayer1 + 14}, QStringLiteral("εs1"));
    // Its ends share a y, so Dimension draws vertical ticks; its length shows εs2 at As2, about
    // 20.7 units.
    Dimension(p, {kStrainZero, kLayer2 + 10}, {StrainAt(kLayer2), kLayer2 + 10});
    Label(p, {StrainAt(kLayer2) + 6, kLayer2 + 14}, QStringLiteral("εs2"));

    // The concrete stress block, 0.85 fcd over 0.8 x, and the forces.
    p.setPen(QPen(kMagenta, 1));
    p.drawRect(kBlockLeft, kTop, kBlockRight - kBlockLeft, kBlock - kTop);
    // Hatching every 6 units from 40 while below 120: fourteen lines.
    for (int y = kTop + 6; y < kBlock; y += 6) {
        p.drawLine(kBlockLeft, y, kBlockRight, y);
    }
    Label(p, {kBlockLeft - 8, kTop - 6}, QStringLiteral("0.85fcd"));
    Dimension(p, {kBlockLeft - 14, kTop}, {kBlockLeft - 14, kBlock});
    Label(p, {kBlockLeft - 46, (kTop + kBlock) / 2.0 + 12}, QStringLiteral("0.8x"));
    // Reset because Label left the pen green.
    p.setPen(QPen(kMagenta, 1));
    Arrow(p, {kBlockRight + 40, kResultant}, {kBlockRight + 4, kResultant});
    Label(p, {kBlockRight + 44, kResultant + 4}, QStringLiteral("Rcd"));
    p.setPen(QPen(kMagenta, 1));
    Arrow(p, {kBlockRight + 60, kLayer1}, {kBlockRight + 20, kLayer1});
    Label(p, {kBlockRight + 64, kLayer1 - 4}, QStringLiteral("Rs1d"));
    p.setPen(QPen(kMagenta, 1));
    // Drawn left to right, opposite to the Rcd and Rs1d arrows.
    Arrow(p, {kBlockLeft, kLayer2}, {kBlockLeft + 40, kLayer2});
    Label(p, {kBlockLeft + 44, kLayer2 - 4}, QStringLiteral("Rs2d"));

    // NRd, at the eccentricity e above the mid-height axis.
    constexpr int kLoad = 78;
    p.setPen(QPen(kMagenta, 1));
    Arrow(p, {kWidth - 10, kLoad}, {kWidth - 52, kLoad});
    Label(p, {kWidth - 42, kLoad - 6}, QStringLiteral("NRd"));
    // From level 78 to the axis at 127: e spans 49 units.
    Dimension(p, {kWidth - 60, kLoad}, {kWidth - 60, kMid});
    Label(p, {kWidth - 74, (kLoad + kMid) / 2.0 + 4}, QStringLiteral("e"));
}

}  // namespace sarvo
