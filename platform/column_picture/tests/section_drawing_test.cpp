#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/column_picture/column_picture.h"

// The section as the column programs draw it, whatever room it is given: every bar a
// dot of its own, a diameter apart at least, crossed by no line (an axis, the outline,
// a dimension), and the line that names the bars.

namespace sarvo::column_picture {
namespace {

column::ColumnInput Section(double hx, double hy, double fi, int nx, int ny) {
    column::ColumnInput in;
    in.fck = 25;
    in.fyk = 500;
    in.Gmc = 1.4;
    in.Gms = 1.15;
    in.hx = hx;
    in.hy = hy;
    in.dl = 4;
    in.fi = fi;
    in.nx = nx;
    in.ny = ny;
    return in;
}

TEST(SectionDrawing, BarsStandApartAndClearOfEveryLine) {
    struct Case {
        column::ColumnInput input;
        SectionPanel panel;
    };
    const Case cases[] = {
        {Section(60, 20, 10, 13, 3), {{150, 120}, 220, 160, 230}},  // 28 bars on a long face
        {Section(60, 20, 10, 13, 3), {{90, 80}, 110, 90, 150}},     // the same, cramped
        {Section(20, 50, 16, 2, 5), {{150, 150}, 200, 220, 280}},
        {Section(40, 40, 12.5, 6, 6), {{120, 120}, 160, 160, 220}},
    };
    for (const Case& c : cases) {
        const column::ColumnSection section(c.input);
        Picture p(320, 300, ",");
        DrawSection(p, section, std::nullopt, c.panel);
        const Drawing d = p.Take();
        std::vector<const Primitive*> dots;
        std::vector<const Primitive*> lines;
        bool named = false;
        for (const Primitive& primitive : d.primitives) {
            if (primitive.shape == Shape::Disc) {
                dots.push_back(&primitive);
            } else if (primitive.shape == Shape::Line && primitive.colour.red == kInk.red) {
                lines.push_back(&primitive);
            } else if (primitive.shape == Shape::Text && primitive.text.find(" barras de ") != std::string::npos) {
                named = true;
            }
        }
        SCOPED_TRACE(section.bars().size());
        ASSERT_EQ(dots.size(), section.bars().size());
        EXPECT_TRUE(named);
        for (std::size_t i = 0; i < dots.size(); ++i) {
            const double diameter = 2 * dots[i]->size;
            for (std::size_t j = i + 1; j < dots.size(); ++j) {
                const double centres = std::hypot(dots[i]->from.x - dots[j]->from.x, dots[i]->from.y - dots[j]->from.y);
                EXPECT_GE(centres - diameter, diameter - 1e-9) << i << " " << j;
            }
            const Box dot{dots[i]->from.x - dots[i]->size, dots[i]->from.y - dots[i]->size,
                          dots[i]->from.x + dots[i]->size, dots[i]->from.y + dots[i]->size};
            for (const Primitive* line : lines) {
                EXPECT_FALSE(Crosses(dot, line->from, line->to)) << "bar " << i;
            }
        }
    }
}

}  // namespace
}  // namespace sarvo::column_picture
