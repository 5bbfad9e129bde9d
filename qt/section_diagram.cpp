/*
 * Paints the fixed section drawing from design::SectionDrawing into a widget. Each paint fills the
 * widget black and scales the drawing's kDrawingWidth by kDrawingHeight units to the widget's
 * size. Across and down are scaled separately, so the drawing stretches rather than keeping its
 * proportions. Draw then turns each primitive into QPainter calls according to its shape, in the
 * order the drawing lists them.
 */
#include "qt/section_diagram.h"

#include <QPainter>
#include <QPainterPath>

#include "window/section_drawing.h"

namespace sarvo {

namespace {

QPointF ToQt(design::Point p) { return {p.x, p.y}; }

QColor ToQt(design::Colour c) { return {c.red, c.green, c.blue}; }

// Fills the triangle given by ArrowHeadCorners, with no outline.
void DrawArrowHead(QPainter& p, const design::Primitive& head, const QColor& colour) {
    const std::array<design::Point, 3> corners = design::ArrowHeadCorners(head);
    QPainterPath path;
    path.moveTo(ToQt(corners[0]));
    path.lineTo(ToQt(corners[1]));
    path.lineTo(ToQt(corners[2]));
    path.closeSubpath();
    p.fillPath(path, colour);
}

// Every shape except the arrow head sets its own pen, because the painter keeps the previous
// primitive's pen. The arrow head fills its path with the colour directly. Pen width 1 is in
// drawing units, so it scales with the painter.
void Draw(QPainter& p, const design::Primitive& primitive) {
    const QColor colour = ToQt(primitive.colour);
    const QPointF from = ToQt(primitive.from);
    const QPointF to = ToQt(primitive.to);
    switch (primitive.shape) {
        case design::Shape::Line:
            p.setPen(QPen(colour, 1));
            p.drawLine(from, to);
            break;
        case design::Shape::DashedLine:
            p.setPen(QPen(colour, 1, Qt::DashLine));
            p.drawLine(from, to);
            break;
        case design::Shape::Rectangle:
            p.setPen(QPen(colour, 1));
            p.drawRect(QRectF(from, to));
            break;
        case design::Shape::Hatching:
            p.setPen(QPen(colour, 1));
            // Draws horizontal lines strictly inside the band from from.y to to.y. For example,
            // from.y 0, to.y 10 and size 3 give lines at 3, 6 and 9; the band's own edges are not
            // drawn.
            for (double y = from.y() + primitive.size; y < to.y(); y += primitive.size) {
                p.drawLine(QPointF(from.x(), y), QPointF(to.x(), y));
            }
            break;
        case design::Shape::Circle:
            p.setPen(QPen(colour, 1));
            // A circle centred on from, with radius size in both directions.
            p.drawEllipse(from, primitive.size, primitive.size);
            break;
        case design::Shape::ArrowHead:
            DrawArrowHead(p, primitive, colour);
            break;
        case design::Shape::Text: {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setStyleHint(QFont::SansSerif);
            // The pixel size is truncated, so a size of 11.7 gives 11.
            font.setPixelSize(static_cast<int>(primitive.size));
            p.setFont(font);
            p.setPen(colour);
            // With a point, drawText places the text's baseline at from.y, starting at from.x.
            p.drawText(from, QString::fromUtf8(primitive.text.data(), static_cast<qsizetype>(primitive.text.size())));
            break;
        }
    }
}

}  // namespace

SectionDiagram::SectionDiagram(QWidget* parent) : QWidget(parent) {
    // Tells Qt the widget paints every pixel itself, so Qt skips erasing it first; the black fill
    // in paintEvent keeps that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SectionDiagram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    // Separate factors across and down, so a widget twice as wide stretches the drawing to twice
    // its width.
    p.scale(static_cast<double>(width()) / design::kDrawingWidth,
            static_cast<double>(height()) / design::kDrawingHeight);
    for (const design::Primitive& primitive : design::SectionDrawing()) {
        Draw(p, primitive);
    }
}

}  // namespace sarvo
