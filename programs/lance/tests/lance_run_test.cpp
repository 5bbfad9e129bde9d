// Sarvo Lance's run from the fifteen box texts: the report against the golden files in
// both separators, the verdict box, the combinations' text and every rule box by box,
// and the intermediate section checked again as a section of its own, the moments typed.

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/column/column_check.h"
#include "platform/column_boxes/section_boxes.h"
#include "platform/files/output_files.h"
#include "platform/numbers/number_reading.h"
#include "platform/numbers/number_text.h"
#include "programs/lance/combinations_text.h"
#include "programs/lance/lance_run.h"
#include "tests/support/file_bytes.h"
#include "tests/support/report_skeleton.h"
#include "tests/support/scratch_folder.h"

namespace sarvo::lance {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

// One stamp passed unchanged to every RunCalculation, so runs compared with the golden files
// differ only in their box texts and separator.
const report::ReportStamp kStamp{"2.0", "13/12/2026 15:42"};

// Builds all kBoxCount texts from kInputs' start-up texts. Only boxes at or before Box::ley have
// each point replaced by the separator, so "1.4" becomes "1,4" with ','. Boxes after ley keep
// their stored text. The index comparison relies on Box numbering the boxes in the same order as
// kInputs.
BoxTexts StartupTexts(char separator = '.') {
    BoxTexts texts;
    for (int i = 0; i < kBoxCount; ++i) {
        texts[i] = std::string(kInputs[i].startupText);
        if (i <= static_cast<int>(Box::ley)) {
            std::replace(texts[i].begin(), texts[i].end(), '.', separator);
        }
    }
    return texts;
}

// Starts from the point-separated start-up texts and overwrites only the listed boxes. If a box is
// listed twice, the later pair wins, because the assignments run in order.
BoxTexts With(std::initializer_list<std::pair<Box, const char*>> changes) {
    BoxTexts texts = StartupTexts();
    for (const auto& [box, text] : changes) {
        texts[static_cast<int>(box)] = text;
    }
    return texts;
}

// Picture writer handed to RunCalculation. Its bytes name only the element, so the start-up run's
// picture file must read "picture of P1\n".
std::string PictureOf(const Evaluation& e) { return "picture of " + e.element + "\n"; }

// Every test calculation goes through here. The separator defaults to a point, matching the
// default of StartupTexts and With.
Message Calculate(const BoxTexts& texts, std::string_view separator = ".") {
    return RunCalculation(texts, separator, kStamp, PictureOf);
}

TEST(LanceRunCalculation, StartupTextsInBothSeparators) {
    for (const char separator : {'.', ','}) {
        // A fresh scratch folder for each separator. The expected message names this folder's path
        // as where both files were written.
        ScratchFolder folder;
        const Message message = Calculate(StartupTexts(separator), std::string(1, separator));
        // The separator as a one-character string, spliced into the expected factor, so the ','
        // run must print "FS = 1,006".
        const std::string s(1, separator);
        EXPECT_EQ(message.text, "O pilar P1 é satisfatório quanto à resistência nas 3 combinações.\n"
                                "Mais desfavorável: ELU3, envoltória mínima, FS = 1" + s + "006.\n"
                                "Foram gravados SarvoLance.txt e SarvoLance.svg em " + folder.path().string() + ".");
        EXPECT_EQ(message.icon, window::MessageIcon::Information);
        // The golden file is picked by separator, and ExpectReportMatches also receives the
        // separator to compare the report in that form.
        const char* golden = separator == ',' ? "lance_startup_comma.txt" : "lance_startup_point.txt";
        ExpectReportMatches(ReadBytes(kReportFileName), ReadBytes(fs::path(SARVO_TEST_DATA_DIR) / golden), separator);
        EXPECT_EQ(ReadBytes(kPictureFileName), "picture of P1\n");
    }
}

TEST(LanceRunCalculation, AColumnThatFailsAndOneWithGammaN) {
    {
        // Each block has its own scratch folder, so the second block reads only the report it
        // wrote itself.
        ScratchFolder folder;
        // Example 7: the second combination beyond the section's axial range.
        const Message message =
            Calculate(With({{Box::combinations, "ELU1 1200 3000 -1500 6000 2000\n\nFora 2500 0 0 0 0"}}));
        EXPECT_EQ(message.icon, window::MessageIcon::Warning);
        // Only the first two lines are checked. A combination outside the axial range gets FS =
        // 0.000, and the failing combination turns the icon into Warning.
        EXPECT_TRUE(message.text.starts_with(
            "O pilar P1 não é satisfatório quanto à resistência em 1 das 2 combinações.\n"
            "Mais desfavorável: Fora, Topo, FS = 0.000.\n"))
            << message.text;
        // The report is split at CR LF. The range line must appear as a whole line, with its
        // limits in the point form.
        const std::vector<std::string> lines = SplitCrLfLines(ReadBytes(kReportFileName));
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "  NSd fora do intervalo resistente da se\xE7\xE3o, de -874.1823 a 2331.799 kN."),
                  lines.end());
    }
    {
        ScratchFolder folder;
        // Example 9: b = 18 cm, every value times 1.05, and the reminder says it was applied.
        const Message message = Calculate(With({{Box::hx, "18"}, {Box::combinations, "ELU1 1200 3000 -1500 6000 2000"}}));
        EXPECT_EQ(message.icon, window::MessageIcon::Information) << message.text;
        const std::vector<std::string> lines = SplitCrLfLines(ReadBytes(kReportFileName));
        // The typed values times 1.05: 1200 becomes 1260, 3000 becomes 3150, -1500 becomes -1575,
        // 6000 becomes 6300 and 2000 becomes 2100.
        for (const char* line :
             {"  Valores digitados multiplicados por gama n=1.05",
              "  NSd=1260 MxTopo=3150 MxBase=-1575 MyTopo=6300 MyBase=2100",
              "  Menor dimens\xE3o menor que 19 cm: gama n = 1.05 aplicado aos esfor\xE7os (NBR 6118, 13.2.3)."}) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        }
    }
}

TEST(LanceEvaluate, RulesBoxByBox) {
    // Each case changes one box of the start-up texts and names the exact rule message Evaluate
    // must report. The lambda cases follow λ = √12·le/h. For lex 600 with hx 20 this gives
    // 103.923, and the least hx for 90 is √12·600/90 = 23.09, shown as 23.1. For ley 1400 with hy
    // 50 it gives 96.99485, and the least hy is 53.886, shown as 53.9. With "ELU1 1200 3000 -1500
    // 6000", four values follow the name.
    const struct {
        Box box;
        const char* text;
        const char* message;
    } cases[] = {
        {Box::fck, "95", "fck(MPa) deve ser maior que 0 e no máximo 90."},
        {Box::Gmc, "1,4", "Valor inválido em Gmc: use ponto como separador decimal."},
        {Box::dl, "10", "d'(cm) deve ser maior que 0 e menor que a metade da menor dimensão."},
        {Box::ny, "51", "ny deve ser um número inteiro de 2 a 50."},
        {Box::lex, "-1", "lex(cm) não pode ser negativo."},
        {Box::lex, "600", "lambda de x = 103.923 passa de 90: os métodos aproximados não se aplicam (NBR 6118, "
                          "15.8.3.3). Com lex = 600 cm, hx de no mínimo 23.1 cm."},
        {Box::ley, "1400", "lambda de y = 96.99485 passa de 90: os métodos aproximados não se aplicam (NBR 6118, "
                           "15.8.3.3). Com ley = 1400 cm, hy de no mínimo 53.9 cm."},
        {Box::method, "Outro", "Valor inválido em Método."},
        {Box::element, "P1 com um nome muito, muito mais longo que 40",
         "Elemento: use até 40 caracteres, sem símbolos fora do alfabeto latino."},
        {Box::element, "P\xE2\x82\xAC\xE2\x88\x9A", "Elemento: use até 40 caracteres, sem símbolos fora do alfabeto latino."},
        {Box::combinations, " \n\t\n", "Informe ao menos uma combinação."},
        {Box::combinations, "ELU1 1200 3000 -1500 6000", "Combinação 1: esperados 5 valores, encontrados 4."},
        {Box::combinations, "1200 3000 -1500 6000 2000\nELU2 900 1000 1x00 0 0",
         "Combinação 2: valor inválido em MxBase."},
        {Box::combinations, "UmNomeDeMaisDeVinteLetras 1 2 3 4 5", "Combinação 1: nome com mais de 20 caracteres."},
        {Box::combinations, "\xCE\xA3" "1 1 2 3 4 5", "Combinação 1: nome com símbolos fora do alfabeto latino."},
    };
    for (const auto& c : cases) {
        Evaluation e;
        // Evaluate always gets the point separator here, which is why "1,4" in Gmc breaks the
        // separator rule.
        Evaluate(With({{c.box, c.text}}), ".", e);
        // A case that broke no rule yields "none", so a missed rule fails with a readable value
        // beside the text.
        EXPECT_EQ(e.brokenRule.value_or("none"), c.message) << c.text;
    }
    // 1001 unnamed lines, one past the limit, to reach the count rule rather than any per-line
    // rule.
    std::string many;
    for (int k = 0; k < 1001; ++k) {
        many += "100 0 0 0 0\n";
    }
    Evaluation e;
    Evaluate(With({{Box::combinations, many.c_str()}}), ".", e);
    EXPECT_EQ(e.brokenRule.value_or("none"), "No máximo 1000 combinações.");
}

TEST(CombinationsText, NamesSeparatorsAndSpreadsheetBlocks) {
    // With ',' as the decimal separator, the first line has no tab and is split at its semicolons,
    // so "1200,5" reads as 1200.5. The CR LF endings and the blank line leave exactly two
    // combinations.
    const auto read = ReadCombinations("ELU1;1200,5;3000;-1500;6000;2000\r\n\r\n\t900\t1000\t1000\t0\t0\r\n", ",");
    ASSERT_TRUE(std::holds_alternative<std::vector<Combination>>(read));
    const auto& combinations = std::get<std::vector<Combination>>(read);
    ASSERT_EQ(combinations.size(), 2u);
    EXPECT_EQ(combinations[0].name, "ELU1");
    EXPECT_EQ(combinations[0].NSd, 1200.5);
    EXPECT_EQ(combinations[0].MyBase, 2000);
    EXPECT_EQ(combinations[1].name, "C2");  // no name: named by its place
    EXPECT_EQ(combinations[1].MxBase, 1000);
}

// A line with a tab is a spreadsheet's row: split at its tabs alone, each cell trimmed.
TEST(CombinationsText, ALineWithATabIsSplitAtItsTabsAlone) {
    // The second column holds the expected name when the line is accepted, or the expected message
    // when it is rejected. With spaces, "ELU1 G+Q" leaves G+Q as a sixth value. With tabs, "1200
    // 3000" is a single cell, so only four values are found.
    const struct {
        const char* line;
        const char* name;  // or the message
        double MxTop;
    } cases[] = {
        {"ELU1 G+Q\t1200\t3000\t-1500\t6000\t2000", "ELU1 G+Q", 3000},
        {" ELU2 \t 900 \t1000 \t1000\t0\t0\t\r", "ELU2", 1000},  // an empty cell at the end
        {"\t900\t-50\t1000\t0\t0", "C1", -50},
        {"ELU1 G+Q 1200 3000 -1500 6000 2000", "Combinação 1: esperados 5 valores, encontrados 6.", 0},
        {"ELU1 G+Q\t1200 3000\t-1500\t6000\t2000", "Combinação 1: esperados 5 valores, encontrados 4.", 0},
    };
    for (const auto& c : cases) {
        const auto read = ReadCombinations(c.line, ".");
        // A string alternative means the line was rejected, and its message is compared with the
        // name column.
        if (const auto* message = std::get_if<std::string>(&read)) {
            EXPECT_EQ(*message, c.name) << c.line;
            continue;
        }
        const auto& combinations = std::get<std::vector<Combination>>(read);
        ASSERT_EQ(combinations.size(), 1u) << c.line;
        EXPECT_EQ(combinations[0].name, c.name) << c.line;
        EXPECT_EQ(combinations[0].MxTop, c.MxTop) << c.line;
    }
}

// The intermediate section of example 5.1 and its envelope checked again as Sarvo Pilar
// checks a section: its boxes read afresh, its moments as typed to seven digits.
TEST(LanceEvaluate, TheIntermediateSectionAgreesWithASectionCheckOfItsOwn) {
    // Example 5.1 as box texts, with both lengths 500 cm. It has second order in both directions,
    // so its last section is the intermediate one.
    const BoxTexts texts{"25", "500", "1.4", "1.15", "25", "25", "4", "20", "3", "3", "500", "500",
                         "Curvatura aproximada", "10", "P5", "700 3000 -1000 2500 1000"};
    Evaluation e;
    Evaluate(texts, ".", e);
    // The broken rule is dereferenced only when the assertion fails, so the failure prints the
    // rule itself.
    ASSERT_FALSE(e.brokenRule) << *e.brokenRule;
    const CombinationCheck& c = e.check.combinations[0];
    const SectionCheck& intermediate = c.sections.back();
    ASSERT_EQ(intermediate.kind, SectionKind::Intermediate);
    column::ColumnInput input;
    int read = 0;
    // The same texts are read again through the section reader. A false result is taken as
    // success, and input receives the section alone.
    ASSERT_FALSE(column::ReadSectionBoxes(texts, kInputs, ".", input, read));
    // Rounds a value through its significant text and reads it back, so the section check sees the
    // moments as a user would type them.
    const auto typed = [](double value) { return *numbers::ReadNumber(numbers::SignificantText(value, "."), "."); };
    // NSd 700, the intermediate section's moments, and the envelope's minimum moments of the same
    // combination.
    const column::ColumnCheck check = column::CheckColumn(
        column::ColumnSection(input), {700, typed(intermediate.Mx), typed(intermediate.My), typed(c.Mxmin), typed(c.Mymin)});
    // The 1e-5 tolerance absorbs the rounding that typed() applies.
    EXPECT_NEAR(*intermediate.FS, check.FS, 1e-5);
    EXPECT_NEAR(c.FSmin, check.FSmin, 1e-5);
}

// Example 5.1 has second order in both directions: the curvature method is reminded of
// 15.8.3.3.5, which names the stiffness method; that one needs no reminder.
TEST(LanceEvaluate, SecondOrderInBothDirectionsByTheCurvatureIsReminded) {
    const std::string reminder = "Flexão oblíqua com 2ª ordem nas duas direções: a NBR 6118 (15.8.3.3.5) indica a "
                                 "rigidez kapa aproximada em cada direção; compare com esse método.";
    // The same example under both methods. Only the curvature method must carry the reminder.
    for (const char* method : {"Curvatura aproximada", "Rigidez kapa aproximada"}) {
        Evaluation e;
        Evaluate({"25", "500", "1.4", "1.15", "25", "25", "4", "20", "3", "3", "500", "500", method, "10", "P5",
                  "700 3000 -1000 2500 1000"},
                 ".", e);
        ASSERT_FALSE(e.brokenRule);
        // The reminder counts only as a note with exactly this text that is not a prescription.
        const bool reminded = std::any_of(e.notes.begin(), e.notes.end(), [&](const column::DetailingNote& n) {
            return n.text == reminder && !n.prescription;
        });
        EXPECT_EQ(reminded, std::string(method) == "Curvatura aproximada") << method;
    }
}

// The window's memo: a line changed is checked again, the others are taken as they were,
// and the whole agrees with a check made afresh.
TEST(LanceEvaluate, TheMemoGivesWhatAFreshCheckGives) {
    CombinationMemo memo;
    Evaluation remembered;
    // The first call fills the memo from the start-up texts. Its Evaluation is then reused by the
    // second call.
    Evaluate(StartupTexts(), ".", remembered, &memo);
    const BoxTexts changed = With({{Box::combinations, "ELU1 1200 3000 -1500 6000 2000\nELU2 900 1000 1000 0 0\n"
                                                       "ELU3 1500 2500 0 0 0\n"}});
    // The combinations box is changed to three lines, and the memo carries over whatever the first
    // call left.
    Evaluate(changed, ".", remembered, &memo);
    Evaluation fresh;
    // The same texts evaluated without a memo give the values the remembered run must match.
    Evaluate(changed, ".", fresh);
    ASSERT_EQ(remembered.check.combinations.size(), fresh.check.combinations.size());
    for (std::size_t k = 0; k < fresh.check.combinations.size(); ++k) {
        EXPECT_EQ(remembered.check.combinations[k].FSmin, fresh.check.combinations[k].FSmin);
        EXPECT_EQ(remembered.check.combinations[k].sections.size(), fresh.check.combinations[k].sections.size());
    }
    EXPECT_EQ(remembered.check.governing->factor, fresh.check.governing->factor);
    // Another section: nothing is taken from the memo.
    Evaluate(With({{Box::fck, "30"}}), ".", remembered, &memo);
    Evaluate(With({{Box::fck, "30"}}), ".", fresh);
    EXPECT_EQ(remembered.check.governing->factor, fresh.check.governing->factor);
}

}  // namespace
}  // namespace sarvo::lance
