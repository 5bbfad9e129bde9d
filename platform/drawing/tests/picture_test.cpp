#include <array>
#include <string>

#include <gtest/gtest.h>

#include "platform/drawing/picture.h"

// The family's picture: a label goes to the first place that covers nothing drawn,
// else to the one that covers least, and a text's box is as wide as its characters.

namespace sarvo::drawing {
namespace {

Primitive Last(Picture& p) { return p.Take().primitives.back(); }

TEST(Picture, ALabelTakesTheFirstClearPlace) {
    Picture p(200, 100, ",");
    p.Line(palette::kInk, {0, 50}, {200, 50});          // across the middle
    p.Text(palette::kInk, {100, 30}, kLabelSize, "x");  // above it
    const std::array<Placement, 3> candidates{{
        {{100, 55}, TextAnchor::Middle},  // on the line
        {{100, 30}, TextAnchor::Middle},  // on the text
        {{100, 80}, TextAnchor::Middle},  // clear
    }};
    EXPECT_TRUE(p.Label(palette::kInk, kLabelSize, "R", candidates));
    const Primitive label = Last(p);
    EXPECT_EQ(label.text, "R");
    EXPECT_EQ(label.from.y, 80);
}

TEST(Picture, WhereNoPlaceIsClearTheLeastCoveredOrNone) {
    const std::array<Placement, 2> candidates{{
        {{50, 30}, TextAnchor::Middle},  // over a text: counts ten
        {{50, 55}, TextAnchor::Middle},  // over a line: counts one
    }};
    Picture p(100, 100, ",");
    p.Line(palette::kInk, {0, 50}, {100, 50});
    p.Text(palette::kInk, {50, 30}, kLabelSize, "texto");
    EXPECT_FALSE(p.Label(palette::kInk, kLabelSize, "B", candidates, true));  // optional: left out
    EXPECT_TRUE(p.Label(palette::kInk, kLabelSize, "B", candidates));
    EXPECT_EQ(Last(p).from.y, 55);
}

TEST(Picture, ATextsBoxCountsCharactersNotBytes) {
    const Box plain = TextBox({0, 20}, 10, "o 10", TextAnchor::Start);
    const Box accented = TextBox({0, 20}, 10, "ø 10", TextAnchor::Start);
    EXPECT_DOUBLE_EQ(plain.right - plain.left, accented.right - accented.left);
    const Box middle = TextBox({50, 20}, 10, "abcd", TextAnchor::Middle);
    EXPECT_DOUBLE_EQ((middle.left + middle.right) / 2, 50);
    EXPECT_TRUE(Crosses(middle, {0, 15}, {100, 15}));
    EXPECT_FALSE(Crosses(middle, {0, 30}, {100, 30}));
}

}  // namespace
}  // namespace sarvo::drawing
