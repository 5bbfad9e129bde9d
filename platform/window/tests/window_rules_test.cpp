#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/window/family_design.h"
#include "platform/window/message_texts.h"
#include "platform/window/window_description.h"
#include "platform/window/window_growth.h"

// The rules every window of the family keeps: the shared boxes' values, the texts of
// a wrong number, the start-up texts in the user's locale and the bound on a box's text.

namespace sarvo::window {
namespace {

TEST(WindowRules, SharedBoxesRefuseWhatTheirRuleForbids) {
    struct Case {
        const InputDesign& input;
        double value;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {kFckInput, 90, std::nullopt},
        {kFckInput, 90.5, "fck(MPa) deve ser maior que 0 e no máximo 90."},
        {kFckInput, 0, "fck(MPa) deve ser maior que 0 e no máximo 90."},
        {kGmcInput, 1.4, std::nullopt},
        {kGmcInput, 0, "Gmc deve ser maior que 0."},
        {kAs1Input, 0, std::nullopt},
        {kAs1Input, -0.1, "As1(cm²) não pode ser negativo."},
        {kDlInput, -5, std::nullopt},  // each program bounds d' itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BrokenValueRule(c.input, c.value), c.message) << c.input.caption << " " << c.value;
    }
}

TEST(WindowRules, AWrongNumberSaysWhichSeparatorToUse) {
    EXPECT_EQ(InvalidValueText("1.4", "Gmc", ","), "Valor inválido em Gmc: use vírgula como separador decimal.");
    EXPECT_EQ(InvalidValueText("1,4", "Gmc", "."), "Valor inválido em Gmc: use ponto como separador decimal.");
    EXPECT_EQ(InvalidValueText("1,4x", "Gmc", "."), "Valor inválido em Gmc.");
    EXPECT_EQ(InvalidValueText("", "Gmc", ","), "Valor inválido em Gmc.");
}

TEST(WindowRules, StartupNumbersTakeTheUsersSeparator) {
    EXPECT_EQ(StartupText(kGmsInput, ","), "1,15");
    EXPECT_EQ(StartupText(kGmsInput, "."), "1.15");
    const InputDesign name = WithStartupText(InputDesign{.boxName = "txtnome", .kind = InputKind::Text}, "P1.2");
    EXPECT_EQ(StartupText(name, ","), "P1.2");
}

TEST(WindowRules, ABoxRefusesTextPastItsBound) {
    const BoxLimits limits{.longestLine = 4, .longestText = 10};
    EXPECT_EQ(BoxLimitMessage(u"1234", limits, false), std::nullopt);
    EXPECT_EQ(BoxLimitMessage(u"12345", limits, false),
              "Texto longo demais: a caixa aceita até 4 caracteres. O texto não foi inserido.");
    EXPECT_EQ(BoxLimitMessage(u"1234\r\n1234", limits, true), std::nullopt);
    EXPECT_EQ(BoxLimitMessage(u"1234\n12345", limits, true),
              "Texto longo demais: a caixa aceita até 4 caracteres por linha. O texto não foi inserido.");
    EXPECT_EQ(BoxLimitMessage(u"12\n12\n12\n12", limits, true),
              "Texto longo demais: a caixa aceita até 10 caracteres. O texto não foi inserido.");
    EXPECT_EQ(BoxLimitMessage(std::u16string(100000, u'x'), BoxLimits{}, true), std::nullopt);
}

// The room a growing window gains: shared across as its description says, all the
// height to both, none where it is smaller than at start or does not grow.
TEST(WindowRules, AGrowingWindowSharesItsRoom) {
    WindowDescription grows{.grows = true, .widthToFrame = 0.5};
    EXPECT_EQ(GrowthOf(grows, 1367, 800, 1000, 700).toFrame, 183);
    EXPECT_EQ(GrowthOf(grows, 1367, 800, 1000, 700).toPicture, 184);
    EXPECT_EQ(GrowthOf(grows, 1367, 800, 1000, 700).taller, 100);
    const Growth smaller = GrowthOf(grows, 900, 600, 1000, 700);
    EXPECT_EQ(smaller.toFrame + smaller.toPicture + smaller.taller, 0);
    const Growth fixed = GrowthOf(WindowDescription{}, 1367, 800, 1000, 700);
    EXPECT_EQ(fixed.toFrame + fixed.toPicture + fixed.taller, 0);
    EXPECT_TRUE(GrowsWithWindow(InputDesign{.kind = InputKind::Lines}));
    EXPECT_FALSE(GrowsWithWindow(InputDesign{.kind = InputKind::Text}));
}

}  // namespace
}  // namespace sarvo::window
