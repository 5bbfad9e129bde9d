#include <gtest/gtest.h>

#include "platform/drawing/plot_scale.h"

// The plots' scales: round steps, room for the labels, margins and the labels' text.

namespace sarvo::drawing {
namespace {

TEST(PlotScale, RoundStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    const double cases[][2] = {{1, 1},     {1.01, 2},  {2, 2},           {2.5, 5},
                               {7, 10},    {0.3, 0.5}, {0.00012, 0.0002}, {45000, 50000}};
    for (const auto& [least, step] : cases) {
        EXPECT_DOUBLE_EQ(RoundStep(least), step) << least;
    }
}

TEST(PlotScale, TicksLeaveRoomForTheirLabels) {
    // 3000 kN across 300 px with labels of 5 characters: 42.5 px a label, 425 kN, so 500.
    const double step = TickStep(3000, 300, 5, 0);
    EXPECT_DOUBLE_EQ(step, 500);
    EXPECT_GE(step / 3000 * 300, kCharacterWidth * 5 + kLabelGap);
    EXPECT_DOUBLE_EQ(TickStep(100, 400, 1, 80), 20);  // the gap asked, where it is more
    EXPECT_DOUBLE_EQ(LabelCharacters(-1500, 200), 5);  // "-1500"
    EXPECT_DOUBLE_EQ(LabelCharacters(0, 2.5), 3);      // "2,5"
}

TEST(PlotScale, MarginsNeverLeaveAnEmptyRange) {
    EXPECT_EQ(Padded(0, 100), std::make_pair(-6.0, 106.0));
    const auto [low, high] = Padded(250, 250);
    EXPECT_LT(low, 250);
    EXPECT_GT(high, 250);
    EXPECT_EQ(Padded(0, 0), std::make_pair(-1.0, 1.0));
}

TEST(PlotScale, TickLabelsToTheStepsDecimals) {
    EXPECT_EQ(TickLabel(2500, 500, ","), "2500");
    EXPECT_EQ(TickLabel(0.25, 0.05, ","), "0,25");
    EXPECT_EQ(TickLabel(-0.5, 0.5, "."), "-0.5");
    EXPECT_EQ(TickLabel(0.3, 0.1, ","), "0,3");  // no 0,30000000000000004
    EXPECT_EQ(TickLabel(2e6, 1e6, ","), "2000000");
}

}  // namespace
}  // namespace sarvo::drawing
