#pragma once

#include <QWidget>

namespace sarvo {

// The picture box: the drawing of the section model, scaled to the widget and drawn
// with antialiasing on black.
class SectionDiagram : public QWidget {
public:
    explicit SectionDiagram(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sarvo
