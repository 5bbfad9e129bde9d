#pragma once

#include <QWidget>

#include "platform/drawing/drawing.h"

namespace sarvo::qt {

// The picture box: a drawing scaled to the widget and drawn with antialiasing over its
// background.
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

}  // namespace sarvo::qt
