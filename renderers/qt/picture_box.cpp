/*
 * Draws a drawing::Drawing into a widget. SetDrawing stores the drawing and asks for a repaint.
 * paintEvent fills the drawing's background, scales the drawing alike across and down to fit,
 * centres it, and hands each primitive to Draw. TextFont and TextBounds are shared between drawing
 * text and measuring it, so a text's anchor is worked out from the same font metrics it is drawn
 * with. TextBounds is also public, giving text positions in drawing units.
 */
#include "renderers/qt/picture_box.h"

#include <algorithm>

#include <utility>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace sarvo::qt {

namespace {

QPointF ToQt(drawing::Point p) { return {p.x, p.y}; }

QColor ToQt(drawing::Colour c) { return {c.red, c.green, c.blue}; }

// Fills the triangle given by ArrowHeadCorners, with no outline.
void DrawArrowHead(QPainter& p, const drawing::Primitive& head, const QColor& colour) {
    const std::array<drawing::Point, 3> corners = drawing::ArrowHeadCorners(head);
    QPainterPath path;
    path.moveTo(ToQt(corners[0]));
    path.lineTo(ToQt(corners[1]));
    path.lineTo(ToQt(corners[2]));
    path.closeSubpath();
    p.fillPath(path, colour);
}

// The face's families are tried in order. The style hint is used when none of them is installed.
// The pixel size is truncated, so 11.7 gives 11.
QFont TextFont(const drawing::Primitive& text) {
    QFont font;
    const drawing::TextFaceNames& names = drawing::NamesOf(text.face);
    QStringList families;
    for (const std::string_view family : names.families) {
        families << QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
    }
    font.setFamilies(families);
    font.setStyleHint(names.monospaced ? QFont::Monospace : QFont::SansSerif);
    font.setPixelSize(static_cast<int>(text.size));
    return font;
}

QString TextOf(const drawing::Primitive& text) {
    return QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size()));
}

// Each case sets what it needs on the painter, because one painter carries its pen and brush from
// one primitive to the next.
void Draw(QPainter& p, const drawing::Primitive& primitive) {
    const QColor colour = ToQt(primitive.colour);
    const QPointF from = ToQt(primitive.from);
    const QPointF to = ToQt(primitive.to);
    switch (primitive.shape) {
        case drawing::Shape::Line:
            p.setPen(QPen(colour, 1));
            p.drawLine(from, to);
            break;
        case drawing::Shape::DashedLine:
            p.setPen(QPen(colour, 1, Qt::DashLine));
            p.drawLine(from, to);
            break;
        case drawing::Shape::Rectangle:
            p.setPen(QPen(colour, 1));
            p.drawRect(QRectF(from, to));
            break;
        case drawing::Shape::Hatching:
            p.setPen(QPen(colour, 1));
            // Horizontal lines strictly inside the band: from.y 0, to.y 10 and size 3 give lines
            // at 3, 6 and 9, and none at the band's edges.
            for (double y = from.y() + primitive.size; y < to.y(); y += primitive.size) {
                p.drawLine(QPointF(from.x(), y), QPointF(to.x(), y));
            }
            break;
        case drawing::Shape::Circle:
            p.setPen(QPen(colour, 1));
            p.drawEllipse(from, primitive.size, primitive.size);
            break;
        // Filled with no outline. The brush is cleared afterwards so that later circles and
        // rectangles stay unfilled.
        case drawing::Shape::Disc:
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(from, primitive.size, primitive.size);
            p.setBrush(Qt::NoBrush);
            break;
        case drawing::Shape::Polygon: {
            QPolygonF polygon;
            // The corners are joined in order and the shape is closed back to the first before
            // being filled, with no outline.
            for (const drawing::Point corner : primitive.points) {
                polygon << ToQt(corner);
            }
            QPainterPath path;
            path.addPolygon(polygon);
            path.closeSubpath();
            p.fillPath(path, colour);
            break;
        }
        case drawing::Shape::ArrowHead:
            DrawArrowHead(p, primitive, colour);
            break;
        case drawing::Shape::Text: {
            p.setFont(TextFont(primitive));
            p.setPen(colour);
            // The anchor decides x through TextBounds: Middle at from.x 100 with an advance of 40
            // draws from x 80. The baseline stays at from.y.
            p.drawText(QPointF(TextBounds(primitive).left(), from.y()), TextOf(primitive));
            break;
        }
    }
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetDrawing(drawing::Drawing drawing) {
    drawing_ = std::move(drawing);
    // update only schedules a repaint; the new drawing appears on the next paint event.
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQt(drawing_.background));
    // A drawing with no width or height shows only its background, and the scale below would
    // divide by zero.
    if (drawing_.width <= 0 || drawing_.height <= 0) {
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    // The smaller ratio keeps proportions. A 400 by 300 widget with a 200 by 100 drawing gives
    // min(2, 3) = 2, so the drawing fills 400 by 200. The translation (0, 50) then centres it
    // down.
    const double scale = std::min(width() / drawing_.width, height() / drawing_.height);
    p.translate((width() - scale * drawing_.width) / 2, (height() - scale * drawing_.height) / 2);
    p.scale(scale, scale);
    for (const drawing::Primitive& primitive : drawing_.primitives) {
        Draw(p, primitive);
    }
}

// The font and metrics are unscaled, so the box is in drawing units, as the painter's scale maps
// them. Start puts the left edge at from.x, Middle centres the advance on it, and any other anchor
// ends the text there. The top is the baseline less the ascent, and the height is ascent plus
// descent.
QRectF TextBounds(const drawing::Primitive& text) {
    const QFontMetricsF metrics(TextFont(text));
    const double width = metrics.horizontalAdvance(TextOf(text));
    const double left = text.anchor == drawing::TextAnchor::Start    ? text.from.x
                        : text.anchor == drawing::TextAnchor::Middle ? text.from.x - width / 2
                                                                    : text.from.x - width;
    return {left, text.from.y - metrics.ascent(), width, metrics.ascent() + metrics.descent()};
}

}  // namespace sarvo::qt
