#pragma once

#include <QWidget>

#include "platform/drawing/drawing.h"

namespace sarvo::qt {

// The picture box: a drawing scaled to the widget, alike across and down (a box wider or
// taller than the drawing centres it), and drawn with antialiasing over its background.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void SetDrawing(drawing::Drawing drawing);
    const drawing::Drawing& drawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    drawing::Drawing drawing_;
};

// Where a text primitive's glyphs stand as the box draws them, in the drawing's units:
// its advance across, its font's ascent and descent down.
QRectF TextBounds(const drawing::Primitive& text);

}  // namespace sarvo::qt
