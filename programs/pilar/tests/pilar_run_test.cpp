/*
 * Runs RunCalculation from the fifteen box texts with a fixed stamp and a picture maker that
 * writes only the moments' factor, so the picture file shows which evaluation reached it. Each run
 * happens in a ScratchFolder, whose path the verdict box names as the folder the files went to.
 * The report is compared with golden files in each separator, special cases are looked up line by
 * line, and the verdict box is checked in each form. Evaluate is called directly to check each
 * box's rule and the tab order in which rules are reported. Broken rules, huge sizes and a blocked
 * report file must write nothing further.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/output_files.h"
#include "programs/pilar/pilar_run.h"
#include "tests/support/file_bytes.h"
#include "tests/support/report_skeleton.h"
#include "tests/support/scratch_folder.h"

// Sarvo Pilar's run from the fifteen box texts: its rules box by box in tab order, the
// report against the golden files in both separators, the verdict box in each of its
// forms, and a report that cannot be written.

namespace sarvo::pilar {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

// Only Gmc 1.4 and Gms 1.15 contain a point, so they are the only texts the separator changes.
BoxTexts StartupTexts(char separator = '.') {
    BoxTexts texts = {"25", "500", "1.4", "1.15", "20", "50", "4", "16", "2", "5", "1200", "3000", "6000", "", ""};
    for (std::string& text : texts) {
        std::replace(text.begin(), text.end(), '.', separator);
    }
    return texts;
}

BoxTexts With(std::initializer_list<std::pair<Box, const char*>> changes) {
    BoxTexts texts = StartupTexts();
    for (const auto& [box, text] : changes) {
        texts[static_cast<int>(box)] = text;
    }
    return texts;
}

// std::to_string writes six decimals with a point in the default locale, so the picture file reads
// the same in both separators, e.g. 1.459725 for the start-up texts.
std::string PictureOf(const Evaluation& e) { return "picture for FS " + std::to_string(e.check.FS) + "\n"; }

// The version and the time the golden reports were made with.
const report::ReportStamp kStamp{"2.0", "13/12/2026 15:42"};

// The point is the default separator, matching StartupTexts' default.
Message Calculate(const BoxTexts& texts, std::string_view separator = ".") {
    return RunCalculation(texts, separator, kStamp, PictureOf);
}

// SARVO_TEST_DATA_DIR is defined outside this file and gives the golden files' folder.
std::string Golden(const char* name) { return ReadBytes(fs::path(SARVO_TEST_DATA_DIR) / name); }

TEST(PilarRunCalculation, StartupTextsInBothSeparators) {
    for (const char separator : {'.', ','}) {
        ScratchFolder folder;
        // A fresh scratch folder per separator, so the second run cannot read the first one's
        // files.
        const Message message = Calculate(StartupTexts(separator), std::string(1, separator));
        const std::string s(1, separator);
        // FS 1.459725 is shown as 1,459: cut to three decimals, not rounded to 1,460; MxRd and
        // MyRd keep the 1:2 ratio of MxSd and MySd.
        EXPECT_EQ(message.text, "O arranjo é satisfatório quanto à resistência.\nMxRd = 4379" + s + "2 kN.cm e MyRd = 8758" +
                                    s + "3 kN.cm na direção de MxSd e MySd, com NRd = NSd;\nFator de segurança dos momentos = 1" +
                                    s + "459; envoltória mínima: 2" + s +
                                    "600.\nForam gravados SarvoPilar.txt e SarvoPilar.svg em " +
                                    folder.path().string() + ".");
        // Adequate with every prescription met, so Information.
        EXPECT_EQ(message.icon, window::MessageIcon::Information);
        ExpectReportMatches(ReadBytes(kReportFileName),
                            Golden(separator == ',' ? "pilar_startup_comma.txt" : "pilar_startup_point.txt"), separator);
        // The picture file holds exactly the maker's bytes, with nothing added.
        EXPECT_EQ(ReadBytes(kPictureFileName), "picture for FS 1.459725\n");
    }
}

TEST(PilarRunCalculation, TheVerdictBoxInEachOfItsForms) {
    // The moments 4500 and 9000 are 1.5 times the start-up ones, so their factor is 1.459725/1.5 =
    // 0.973; the detailing case is adequate yet a warning because prescriptions are unmet.
    const struct {
        BoxTexts texts;
        const char* middle;  // the lines between the verdict and the files' line
        window::MessageIcon icon;
        // False unless a case says true, so most cases expect the unsatisfied verdict.
        bool adequate = false;
    } cases[] = {
        {With({{Box::MxSd, "0"}, {Box::MySd, "0"}}), "Momentos de cálculo nulos; envoltória mínima: 2.600.\n",
         window::MessageIcon::Information, true},
        {With({{Box::NSd, "5000"}}), "NSd fora do intervalo resistente da seção, de \xE2\x88\x92" "874.2 a 2331.8 kN.\n",
         window::MessageIcon::Warning},
        {With({{Box::NSd, "-100"}}), nullptr, window::MessageIcon::Information, true},
        {With({{Box::MxSd, "4500"}, {Box::MySd, "9000"}}),
         "MxRd = 4379.2 kN.cm e MyRd = 8758.3 kN.cm na direção de MxSd e MySd, com NRd = NSd;\n"
         "Fator de segurança dos momentos = 0.973; envoltória mínima: 2.600.\n",
         window::MessageIcon::Warning},
        {{"20", "500", "1.4", "1.15", "14", "30", "3", "8", "2", "3", "300", "500", "800", "", ""},
         "MxRd = 854.9 kN.cm e MyRd = 1367.8 kN.cm na direção de MxSd e MySd, com NRd = NSd;\n"
         "Fator de segurança dos momentos = 1.709; envoltória mínima: 2.084.\n"
         "Há 2 observações de detalhamento no relatório.\n"
         "O pilar não atende às prescrições da norma: veja as observações.\n",
         window::MessageIcon::Warning, true},
        // The least envelope norm between sampled directions: beside the y axis in domain
        // 5, and past a bar's yielding.
        {{"40", "500", "1.4", "1.15", "40", "30", "5", "12.5", "4", "3", "2772", "5000", "2000", "", ""},
         "Fator de segurança dos momentos = 1.555; envoltória mínima: 0.999.\n", window::MessageIcon::Warning},
        {{"20", "500", "1.4", "1.15", "40", "20", "4", "32", "2", "2", "1159.4", "3000", "1000", "8875", "6900"},
         "Fator de segurança dos momentos = 3.740; envoltória mínima: 0.998.\n", window::MessageIcon::Warning},
    };
    // Each case in its own empty folder, so files from an earlier case cannot count.
    for (const auto& c : cases) {
        ScratchFolder folder;
        const Message message = Calculate(c.texts);
        EXPECT_EQ(message.icon, c.icon) << message.text;
        // The first line depends only on adequacy; the icon is checked separately, since an
        // adequate column can still get a warning.
        const std::string verdict = c.adequate ? "O arranjo é satisfatório quanto à resistência.\n"
                                               : "O arranjo não é satisfatório quanto à resistência.\n";
        EXPECT_TRUE(message.text.starts_with(verdict)) << message.text;
        EXPECT_TRUE(message.text.ends_with("Foram gravados SarvoPilar.txt e SarvoPilar.svg em " + files::CurrentFolderText() + "."));
        // A null middle marks the tension case, where the envelope does not apply.
        if (c.middle != nullptr) {
            EXPECT_NE(message.text.find(c.middle), std::string::npos) << message.text;
        } else {
            EXPECT_NE(message.text.find("; envoltória mínima: não se aplica.\n"), std::string::npos) << message.text;
        }
    }
}

TEST(PilarRunCalculation, ReportLinesOfTheSpecialCases) {
    // Splits on CR LF, the report's line ends, after writing in a fresh folder.
    auto lines = [](const BoxTexts& texts) {
        ScratchFolder folder;
        Calculate(texts);
        return SplitCrLfLines(ReadBytes(kReportFileName));
    };
    auto has = [](const std::vector<std::string>& all, const std::string& line) {
        return std::find(all.begin(), all.end(), line) != all.end();
    };
    // Outside the resisting range, FS and FSmín are reported as 0 and no alfa line is written.
    const std::vector<std::string> outside = lines(With({{Box::NSd, "5000"}}));
    EXPECT_TRUE(has(outside, "  NSd fora do intervalo resistente da se\xE7\xE3o."));
    EXPECT_TRUE(has(outside, "  FS=0"));
    EXPECT_TRUE(has(outside, "  FSm\xEDn=0"));
    EXPECT_FALSE(has(outside, "  alfa=1.2"));
    const std::vector<std::string> nullMoments = lines(With({{Box::MxSd, "0"}, {Box::MySd, "0"}}));
    EXPECT_TRUE(has(nullMoments, "  Momentos de c\xE1lculo nulos."));
    // With zero moments the approximate check reports 0.
    EXPECT_TRUE(has(nullMoments, "  Aprox=0"));
    const std::vector<std::string> tension = lines(With({{Box::NSd, "-100"}}));
    EXPECT_TRUE(has(tension, "  Envolt\xF3ria m\xEDnima: n\xE3o se aplica."));
    // Spaces around 9000 are accepted.
    const std::vector<std::string> typed = lines(With({{Box::Mxmin, "5000"}, {Box::Mymin, " 9000 "}}));
    // A typed semi-axis appears twice: echoed as the box's entry and as the value used.
    EXPECT_TRUE(has(typed, "  Mxm\xEDn(kNcm)=5000"));
    EXPECT_TRUE(has(typed, "  Mxm\xEDn=5000"));
    EXPECT_TRUE(has(typed, "  FSm\xEDn=1.260081"));
}

// A box, the text typed into it, and the message that must be its broken rule.
struct RuleCase {
    Box box;
    const char* text;
    const char* message;
};

TEST(PilarEvaluate, RulesBoxByBox) {
    // fi 81 mm has a radius of 4.05 cm, past d' 4 cm; d' 10 is not under half of hx 20; a comma
    // under the point separator gets the hint, but 1,5,0 does not.
    const RuleCase cases[] = {
        {Box::fck, "x", "Valor inválido em fck(MPa)."},
        {Box::fck, "95", "fck(MPa) deve ser maior que 0 e no máximo 90."},
        {Box::fyk, "0", "fyk(MPa) deve ser maior que 0."},
        {Box::Gms, "-1", "Gms deve ser maior que 0."},
        {Box::hy, "0", "hy(cm) deve ser maior que 0."},
        {Box::dl, "10", "d'(cm) deve ser maior que 0 e menor que a metade da menor dimensão."},
        {Box::fi, "0", "fi(mm) deve ser maior que 0."},
        {Box::fi, "81", "As barras não cabem na seção: fi(mm)/2 passa de d'(cm)."},
        {Box::nx, "2.5", "nx deve ser um número inteiro de 2 a 50."},
        {Box::ny, "1", "ny deve ser um número inteiro de 2 a 50."},
        {Box::ny, "51", "ny deve ser um número inteiro de 2 a 50."},
        {Box::nx, "10", "As barras de nx se sobrepõem."},
        {Box::NSd, "", "Valor inválido em NSd(kN)."},
        {Box::MySd, "1,5", "Valor inválido em MySd(kNcm): use ponto como separador decimal."},
        {Box::MySd, "1,5,0", "Valor inválido em MySd(kNcm)."},
        {Box::Mxmin, "abc", "Valor inválido em Mxmín(kNcm)."},
        {Box::Mymin, "0", "Mymín(kNcm) deve ser maior que 0."},
    };
    for (const RuleCase& c : cases) {
        Evaluation e;
        Evaluate(With({{c.box, c.text}}), ".", e);
        // On failure the output names the box's caption and the text tried.
        EXPECT_EQ(e.brokenRule.value_or("none"), c.message) << kInputs[static_cast<int>(c.box)].caption << " " << c.text;
    }
    // The first box in tab order tells: hx before d', and d' before fi.
    Evaluation e;
    // Both hx and d' break, and hx comes first in tab order; e is reused, so each Evaluate must
    // replace the earlier broken rule, as the last check of this test also shows.
    Evaluate(With({{Box::hx, "0"}, {Box::dl, "100"}}), ".", e);
    EXPECT_EQ(e.brokenRule.value_or("none"), "hx(cm) deve ser maior que 0.");
    Evaluate(With({{Box::dl, "0"}, {Box::fi, "0"}}), ".", e);
    EXPECT_EQ(e.brokenRule.value_or("none"), "d'(cm) deve ser maior que 0 e menor que a metade da menor dimensão.");
    // A point typed where the user's separator is a comma.
    Evaluate(StartupTexts('.'), ",", e);
    EXPECT_EQ(e.brokenRule.value_or("none"), "Valor inválido em Gmc: use vírgula como separador decimal.");
    // Blanks in the envelope's boxes are the first-order minima.
    Evaluate(With({{Box::Mxmin, "  "}, {Box::Mymin, ""}}), ".", e);
    EXPECT_FALSE(e.brokenRule);
}

TEST(PilarRunCalculation, BrokenRuleAndHugeValuesWriteNothing) {
    // fck 0 breaks a rule; hx and hy of 1e300 pass the box rules but still end in a critical box.
    for (const BoxTexts& texts : {With({{Box::fck, "0"}}), With({{Box::hx, "1e300"}, {Box::hy, "1e300"}})}) {
        ScratchFolder folder;
        const Message message = Calculate(texts);
        EXPECT_EQ(message.icon, window::MessageIcon::Critical);
        // Nothing is written in either case, so the folder stays empty.
        EXPECT_TRUE(fs::is_empty(folder.path())) << message.text;
    }
}

TEST(PilarRunCalculation, FolderInTheWayKeepsItAndLeavesNoTemporaryFile) {
    ScratchFolder folder;
    // A folder named like the report sits where the report would go, so writing it fails.
    fs::create_directory(kReportFileName);
    const Message message = Calculate(StartupTexts());
    EXPECT_EQ(message.text, "Não foi possível gravar SarvoPilar.txt em " + files::CurrentFolderText() + ".");
    EXPECT_EQ(message.icon, window::MessageIcon::Critical);
    // The failed write leaves the folder in place.
    EXPECT_TRUE(fs::is_directory(kReportFileName));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) {
        ++entries;
    }
    // The single entry is that folder: the write left no temporary file behind, and the picture is
    // not written after the failed report.
    EXPECT_EQ(entries, 1);  // no temporary file, and no picture after the failed report
}

}  // namespace
}  // namespace sarvo::pilar
