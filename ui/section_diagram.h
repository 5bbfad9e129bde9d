#pragma once

#include <QWidget>

namespace sarvo {

// The section model behind the calculation, drawn as vectors on black: the section
// with its two layers, the strain diagram, the concrete stress block, the forces and
// the eccentricity of NRd about the mid-height axis.
class SectionDiagram : public QWidget {
public:
    // The drawing's own size, in logical pixels; it is scaled to the widget.
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 264;

    explicit SectionDiagram(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sarvo
