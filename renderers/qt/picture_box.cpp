#include "renderers/qt/picture_box.h"

#include <utility>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace sarvo {

namespace {

QPointF ToQt(design::Point p) { return {p.x, p.y}; }

QColor ToQt(design::Colour c) { return {c.red, c.green, c.blue}; }

void DrawArrowHead(QPainter& p, const design::Primitive& head, const QColor& colour) {
    const std::array<design::Point, 3> corners = design::ArrowHeadCorners(head);
    QPainterPath path;
    path.moveTo(ToQt(corners[0]));
    path.lineTo(ToQt(corners[1]));
    path.lineTo(ToQt(corners[2]));
    path.closeSubpath();
    p.fillPath(path, colour);
}

QFont TextFont(const design::Primitive& text) {
    QFont font;
    switch (text.face) {
        case design::TextFace::Plain:
            font.setFamily(QStringLiteral("DejaVu Sans"));
            font.setStyleHint(QFont::SansSerif);
            break;
        case design::TextFace::Sans:
            font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
            font.setStyleHint(QFont::SansSerif);
            break;
        case design::TextFace::Mono:
            font.setFamilies({QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono")});
            font.setStyleHint(QFont::Monospace);
            break;
    }
    font.setPixelSize(static_cast<int>(text.size));
    return font;
}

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
            for (double y = from.y() + primitive.size; y < to.y(); y += primitive.size) {
                p.drawLine(QPointF(from.x(), y), QPointF(to.x(), y));
            }
            break;
        case design::Shape::Circle:
            p.setPen(QPen(colour, 1));
            p.drawEllipse(from, primitive.size, primitive.size);
            break;
        case design::Shape::Disc:
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(from, primitive.size, primitive.size);
            p.setBrush(Qt::NoBrush);
            break;
        case design::Shape::Polygon: {
            QPolygonF polygon;
            for (const design::Point corner : primitive.points) {
                polygon << ToQt(corner);
            }
            QPainterPath path;
            path.addPolygon(polygon);
            path.closeSubpath();
            p.fillPath(path, colour);
            break;
        }
        case design::Shape::ArrowHead:
            DrawArrowHead(p, primitive, colour);
            break;
        case design::Shape::Text: {
            p.setFont(TextFont(primitive));
            p.setPen(colour);
            const QString text = QString::fromUtf8(primitive.text.data(), static_cast<qsizetype>(primitive.text.size()));
            QPointF at = from;
            if (primitive.anchor != design::TextAnchor::Start) {
                const double width = QFontMetricsF(p.font()).horizontalAdvance(text);
                at.rx() -= primitive.anchor == design::TextAnchor::Middle ? width / 2 : width;
            }
            p.drawText(at, text);
            break;
        }
    }
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetDrawing(design::Drawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQt(drawing_.background));
    if (drawing_.width <= 0 || drawing_.height <= 0) {
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / drawing_.width, height() / drawing_.height);
    for (const design::Primitive& primitive : drawing_.primitives) {
        Draw(p, primitive);
    }
}

}  // namespace sarvo
