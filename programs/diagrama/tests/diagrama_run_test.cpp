/*
 * Tests Evaluate and RunCalculation on the eleven box texts: the message returned, the report
 * compared with golden files and line by line, and which files remain in a scratch folder. The
 * picture writer is replaced by PictureOf, which writes only the factor, so file handling and
 * order are checked without drawing anything. Cases cover both decimal separators, factors below,
 * near and far above 1, null forces, each rule's message and the order rules are checked, values
 * beyond double range, and write failures where a folder blocks a file name. A broken rule or an
 * out-of-range value leaves the folder exactly as it was, and a report that cannot be written
 * stops the run before the picture.
 */
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/output_files.h"
#include "programs/diagrama/diagrama_report.h"
#include "programs/diagrama/diagrama_run.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace sarvo::diagrama {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

// Builds the start-up box texts, fck to MSd, swapping each '.' for the given separator, so "1.4"
// becomes "1,4".
BoxTexts StartupTexts(char separator = '.') {
    BoxTexts texts = {"20", "500", "1.4", "1.15", "20", "40", "5", "2.5", "2.5", "300", "6000"};
    for (std::string& text : texts) {
        for (char& c : text) {
            c = c == '.' ? separator : c;
        }
    }
    return texts;
}

std::string Golden(const char* name) { return ReadBytes(fs::path(SARVO_TEST_DATA_DIR) / name); }

// The shortest text that reads back as `value`.
std::string ShortestText(double value) {
    char text[32];
    // to_chars with no format gives the shortest text that parses back to the same double; 32
    // characters hold any double.
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string Report() { return ReadBytes(kDiagramReportName); }

// The picture file's own bytes are the window's to make; here they only tell which
// evaluation made them.
std::string PictureOf(const Evaluation& e) { return "picture for FS " + std::to_string(e.check.FS) + "\n"; }

// Runs the whole calculation with PictureOf as the picture writer.
Message Calculate(const BoxTexts& texts, std::string_view separator) { return RunCalculation(texts, separator, PictureOf); }

// The names in a folder, sorted: no temporary file stays behind.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // Lists only the folder's direct entries, so a directory blocking a file name counts as one
    // name.
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void ExpectOnlyTheReportIn(const fs::path& folder) {
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{kDiagramReportName});
}

// Sorted, "SarvoDiagrama.svg" comes before "SarvoDiagrama.txt", matching NamesIn's order.
const std::vector<std::string> kBothFiles = {kPictureFileName, kDiagramReportName};

TEST(DiagramRunCalculation, StartupTextsWithAPoint) {
    ScratchFolder folder;
    const Message message = Calculate(StartupTexts(), ".");
    EXPECT_EQ(message.icon, window::MessageIcon::Information);
    EXPECT_EQ(message.text,
              "O arranjo é satisfatório.\n"
              "NRd = 398.0 kN e MRd = 7959.5 kN.cm na direção de NSd e MSd;\n"
              "Fator de segurança = 1.326.\n"
              "Foram gravados SarvoDiagrama.txt e SarvoDiagrama.svg em " + files::CurrentFolderText() + ".");
    const std::string report = Report();
    EXPECT_EQ(report, Golden("diagrama_startup_point.txt"));
    // Title, 11 inputs, 8 parameters, 480 planes and the check, each line ended by CR LF.
    const std::vector<std::string> lines = SplitCrLfLines(report);
    ASSERT_EQ(lines.size(), 4u + 11 + 1 + 8 + 1 + 480 + 1 + 4);
    EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
    EXPECT_EQ(lines[25], "  + Dom=1 Ept=-1 Epb=-1 NRd=-217.3913 MRd=0");
    EXPECT_EQ(lines[508], "  FS=1.326587");
    EXPECT_EQ(lines[509], "  O arranjo \xE9 satisfat\xF3rio.");  // Windows-1252
    EXPECT_EQ(NamesIn(folder.path()), kBothFiles);
    // std::to_string prints six decimals, so FS reads 1.326587.
    EXPECT_EQ(ReadBytes(kPictureFileName), "picture for FS 1.326587\n");
}

TEST(DiagramRunCalculation, StartupTextsWithACommaInABrazilianLocale) {
    ScratchFolder folder;
    const Message message = Calculate(StartupTexts(','), ",");
    EXPECT_EQ(message.text,
              "O arranjo é satisfatório.\n"
              "NRd = 398,0 kN e MRd = 7959,5 kN.cm na direção de NSd e MSd;\n"
              "Fator de segurança = 1,326.\n"
              "Foram gravados SarvoDiagrama.txt e SarvoDiagrama.svg em " + files::CurrentFolderText() + ".");
    EXPECT_EQ(Report(), Golden("diagrama_startup_comma.txt"));
}

// FS = 0.994941 is shown as 0,994 in the message: cut to three decimals, not rounded up to 0,995.
TEST(DiagramRunCalculation, PairBeyondTheCurveWarnsWithTheFactorCutNotRounded) {
    ScratchFolder folder;
    BoxTexts texts = StartupTexts(',');
    texts[static_cast<int>(Box::NSd)] = "400";
    texts[static_cast<int>(Box::MSd)] = "8000";
    const Message message = Calculate(texts, ",");
    EXPECT_EQ(message.icon, window::MessageIcon::Warning);
    EXPECT_EQ(message.text,
              "O arranjo não é satisfatório.\n"
              "NRd = 398,0 kN e MRd = 7959,5 kN.cm na direção de NSd e MSd;\n"
              "Fator de segurança = 0,994.\n"  // 0.994941
              "Foram gravados SarvoDiagrama.txt e SarvoDiagrama.svg em " + files::CurrentFolderText() + ".");
    const std::vector<std::string> lines = SplitCrLfLines(Report());
    EXPECT_EQ(lines.back(), "  O arranjo n\xE3o \xE9 satisfat\xF3rio.");
}

// The start-up pair scaled to just beyond the curve: FS = 0.99999997, which "%.7g" would
// round to "1" above a verdict of "not adequate".
TEST(DiagramRunCalculation, PairAHairBeyondTheCurveNeverReadsOne) {
    ScratchFolder folder;
    BoxTexts texts = StartupTexts();
    Evaluation startup;
    // Evaluate is called only to learn the start-up factor used for scaling below.
    Evaluate(texts, ".", startup);
    // Scaling both forces by FS puts the pair on the curve; the extra 3e-8 moves it just outside,
    // so the new FS is 1/(1 + 3e-8), about 0.99999997.
    const double scale = startup.check.FS * (1 + 3e-8);
    texts[static_cast<int>(Box::NSd)] = ShortestText(300 * scale);
    texts[static_cast<int>(Box::MSd)] = ShortestText(6000 * scale);
    const Message message = Calculate(texts, ".");
    EXPECT_EQ(message.icon, window::MessageIcon::Warning);
    EXPECT_NE(message.text.find("Fator de segurança = 0.999.\n"), std::string::npos) << message.text;
    const std::vector<std::string> lines = SplitCrLfLines(Report());
    ASSERT_GE(lines.size(), 2u);
    // Seven significant digits are kept by cutting, so the report reads 0.9999999 rather than 1.
    EXPECT_EQ(lines[lines.size() - 2], "  FS=0.9999999");
    EXPECT_EQ(lines.back(), "  O arranjo n\xE3o \xE9 satisfat\xF3rio.");
}

// Pairs along the straight piece of the curve that a single stretched layer makes, and
// through the plane where two domains meet (typed to 17 digits), with their exact factors.
TEST(DiagramEvaluate, PairsAlongAStraightPieceOrThroughAJoin) {
    const struct {
        BoxTexts texts;
        double FS;
    } cases[] = {
        {{"20", "500", "1.4", "1.15", "20", "40", "5", "0", "2.5", "-80", "1200"}, 0.9375},
        {{"25", "500", "1.4", "1.15", "15", "100", "2", "10", "0", "-419", "-20112"}, 0.1022843505},
        {{"30", "600", "1.4", "1.15", "20", "100", "5", "0", "6.3", "-89", "4005"}, 0.7823772915},
        {{"20", "600", "1.4", "1.15", "99", "67", "3", "0", "0", "1595.7333333333331", "42866.125432098765"}, 1},
        {{"30", "500", "1.4", "1.15", "15", "26", "4.5", "10", "10", "-42.830342096393665", "1552.9198766680397"}, 4},
    };
    for (const auto& c : cases) {
        Evaluation e;
        Evaluate(c.texts, ".", e);
        ASSERT_FALSE(e.brokenRule);
        // The tolerance is relative, 1e-9 of the expected factor.
        EXPECT_NEAR(e.check.FS, c.FS, 1e-9 * c.FS) << c.texts[9];
        // Adequate holds for FS of at least 1, so the case at exactly 1 must pass.
        EXPECT_EQ(e.check.Adequate(), c.FS >= 1) << c.texts[9];
    }
}

// "-0" is accepted for MSd, and the report must print it as 0.
TEST(DiagramRunCalculation, NullForces) {
    ScratchFolder folder;
    BoxTexts texts = StartupTexts();
    texts[static_cast<int>(Box::NSd)] = "0";
    texts[static_cast<int>(Box::MSd)] = "-0";
    const Message message = Calculate(texts, ".");
    EXPECT_EQ(message.icon, window::MessageIcon::Information);
    EXPECT_EQ(message.text,
              "O arranjo é satisfatório.\n"
              "Os esforços de cálculo são nulos.\n"
              "Foram gravados SarvoDiagrama.txt e SarvoDiagrama.svg em " + files::CurrentFolderText() + ".");
    const std::vector<std::string> lines = SplitCrLfLines(Report());
    // With null forces the check section is shorter: its header, then a single line.
    EXPECT_EQ(lines[lines.size() - 2], " Verifica\xE7\xE3o");
    EXPECT_EQ(lines.back(), "  Os esfor\xE7os de c\xE1lculo s\xE3o nulos.");
    EXPECT_EQ(lines[14], "  MSd(kNcm)=0");  // no negative zero
}

// MSd = -1e-9 with NSd = -100 puts the resisting pair on pure tension, where MRd is about zero.
TEST(DiagramRunCalculation, ResistingPairNearZeroShowsNoMinusSign) {
    // A pure tensile pair on the symmetric section: MRd is zero, or a hair from it.
    ScratchFolder folder;
    BoxTexts texts = StartupTexts();
    texts[static_cast<int>(Box::NSd)] = "-100";
    texts[static_cast<int>(Box::MSd)] = "-1e-9";
    const Message message = Calculate(texts, ".");
    EXPECT_NE(message.text.find("NRd = -217.4 kN e MRd = 0.0 kN.cm"), std::string::npos) << message.text;
    EXPECT_NE(message.text.find("Fator de segurança = 2.173."), std::string::npos) << message.text;
}

// One box, the text typed into it, and the message it must produce.
struct RuleCase {
    Box box;
    const char* text;
    const char* message;
};

class BrokenRule : public ::testing::TestWithParam<RuleCase> {};

// A report from an earlier run must survive a broken rule byte for byte.
TEST_P(BrokenRule, GivesItsMessageAndWritesNothing) {
    ScratchFolder folder;
    WriteBytes(kDiagramReportName, "an earlier report\r\n");
    BoxTexts texts = StartupTexts();
    texts[static_cast<int>(GetParam().box)] = GetParam().text;
    const Message message = Calculate(texts, ".");
    EXPECT_EQ(message.text, GetParam().message);
    EXPECT_EQ(message.icon, window::MessageIcon::Critical);
    EXPECT_EQ(Report(), "an earlier report\r\n");
    ExpectOnlyTheReportIn(folder.path());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenRule,
    ::testing::Values(RuleCase{Box::fck, "", "Valor inválido em fck(MPa)."},
                      RuleCase{Box::Gmc, "1,4", "Valor inválido em Gmc."},  // the other locale's separator
                      RuleCase{Box::As1, "inf", "Valor inválido em As1(cm²)."},
                      RuleCase{Box::MSd, "1e400", "Valor inválido em MSd(kNcm)."},
                      RuleCase{Box::fck, "0", "fck(MPa) deve ser maior que 0 e no máximo 90."},
                      RuleCase{Box::fck, "90.0001", "fck(MPa) deve ser maior que 0 e no máximo 90."},
                      RuleCase{Box::fyk, "-500", "fyk(MPa) deve ser maior que 0."},
                      RuleCase{Box::Gms, "0", "Gms deve ser maior que 0."},
                      RuleCase{Box::bw, "-0", "bw(cm) deve ser maior que 0."},
                      RuleCase{Box::h, "0", "h(cm) deve ser maior que 0."},
                      RuleCase{Box::dl, "0", "d'(cm) deve ser maior que 0 e menor que h/2."},
                      RuleCase{Box::dl, "20", "d'(cm) deve ser maior que 0 e menor que h/2."},
                      RuleCase{Box::As2, "-0.1", "As2(cm²) não pode ser negativo."}));

// The bad boxes are Gms (index 3), h (5) and As1 (7); only the first in box order is reported, so
// Gms comes first, then h once Gms is fixed.
TEST(DiagramEvaluate, RulesAreCheckedBoxByBoxInTabOrder) {
    BoxTexts texts = StartupTexts();
    texts[static_cast<int>(Box::As1)] = "-1";
    texts[static_cast<int>(Box::Gms)] = "x";
    texts[static_cast<int>(Box::h)] = "0";
    Evaluation evaluation;
    Evaluate(texts, ".", evaluation);
    EXPECT_EQ(evaluation.brokenRule, "Valor inválido em Gms.");
    texts[static_cast<int>(Box::Gms)] = "1.15";
    Evaluate(texts, ".", evaluation);
    EXPECT_EQ(evaluation.brokenRule, "h(cm) deve ser maior que 0.");
    // fck at the bounds of its rule, and As at zero, are accepted.
    texts = StartupTexts();
    texts[static_cast<int>(Box::fck)] = "90";
    texts[static_cast<int>(Box::As1)] = "0";
    Evaluate(texts, ".", evaluation);
    EXPECT_FALSE(evaluation.brokenRule.has_value());
}

// Each text parses as a finite double, yet the run refuses with kOutOfRangeText and writes no
// report.
TEST(DiagramRunCalculation, MagnitudesBeyondADoubleGiveAMessageNotANumber) {
    ScratchFolder folder;
    BoxTexts texts = StartupTexts();
    texts[static_cast<int>(Box::bw)] = "1e200";
    texts[static_cast<int>(Box::h)] = "1e200";
    const Message message = Calculate(texts, ".");
    EXPECT_EQ(message.text, kOutOfRangeText);
    EXPECT_EQ(message.icon, window::MessageIcon::Critical);
    EXPECT_FALSE(fs::exists(kDiagramReportName));
}

// The same inputs as the picture test's first extreme case, which also gives the out-of-range
// message here, with nothing written.
TEST(DiagramRunCalculation, ExtentTooSmallToDrawGivesTheSameMessage) {
    ScratchFolder folder;
    BoxTexts texts = StartupTexts();
    for (const auto& [box, text] : {std::pair{Box::bw, "1e-300"}, {Box::h, "1e-6"}, {Box::dl, "1e-7"},
                                    {Box::As1, "0"}, {Box::As2, "0"}, {Box::NSd, "1e-307"}, {Box::MSd, "0"}}) {
        texts[static_cast<int>(box)] = text;
    }
    const Message message = Calculate(texts, ".");
    EXPECT_EQ(message.text, kOutOfRangeText);
    EXPECT_EQ(message.icon, window::MessageIcon::Critical);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

// NRd = 1181.4 over NSd = 1e-200 gives FS of about 1.181429e+203; the message caps the shown
// factor at 9999 while the report keeps its digits.
TEST(DiagramRunCalculation, HugeFactorIsShownAsBeyond9999) {
    ScratchFolder folder;
    BoxTexts texts = StartupTexts(',');
    texts[static_cast<int>(Box::NSd)] = "1e-200";
    texts[static_cast<int>(Box::MSd)] = "0";
    const Message message = Calculate(texts, ",");
    EXPECT_EQ(message.text,
              "O arranjo é satisfatório.\nNRd = 1181,4 kN e MRd = 0,0 kN.cm na direção de NSd e MSd;\n"
              "Fator de segurança > 9999.\nForam gravados SarvoDiagrama.txt e SarvoDiagrama.svg em " + files::CurrentFolderText() + ".");
    EXPECT_NE(Report().find("  FS=1,181429e+203\r\n"), std::string::npos);  // the report keeps its digits
}

// A directory named like the report blocks it; the directory must be kept, and no picture is
// written after the failed report.
TEST(DiagramRunCalculation, FolderInTheWayKeepsItAndLeavesNoTemporaryFile) {
    ScratchFolder folder;
    fs::create_directory(kDiagramReportName);
    const Message message = Calculate(StartupTexts(), ".");
    EXPECT_EQ(message.text, "Não foi possível gravar SarvoDiagrama.txt em " + files::CurrentFolderText() + ".");
    EXPECT_EQ(message.icon, window::MessageIcon::Critical);
    EXPECT_TRUE(fs::is_directory(kDiagramReportName));
    ExpectOnlyTheReportIn(folder.path());  // and no picture after the failed report
}

// Here the report is written first and only the picture fails, so both names remain, the picture's
// still a directory.
TEST(DiagramRunCalculation, PictureThatCannotBeWrittenIsNamedAndKeptAsItWas) {
    ScratchFolder folder;
    fs::create_directory(kPictureFileName);
    const Message message = Calculate(StartupTexts(), ".");
    EXPECT_EQ(message.text, "Não foi possível gravar SarvoDiagrama.svg em " + files::CurrentFolderText() + ".");
    EXPECT_EQ(message.icon, window::MessageIcon::Critical);
    EXPECT_TRUE(fs::is_directory(kPictureFileName));
    EXPECT_EQ(NamesIn(folder.path()), kBothFiles);
}

// A 200000-byte file longer than the new report must leave no tail behind.
TEST(DiagramRunCalculation, EachRunReplacesTheReportWhole) {
    ScratchFolder folder;
    WriteBytes(kDiagramReportName, std::string(200000, 'x'));  // longer than the new one
    Calculate(StartupTexts(), ".");
    EXPECT_EQ(Report(), Golden("diagrama_startup_point.txt"));
}

}  // namespace
}  // namespace sarvo::diagrama
