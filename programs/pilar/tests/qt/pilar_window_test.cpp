// Sarvo Pilar's Qt window under the offscreen platform, with a decimal point and with a
// comma: its boxes, labels and tab order, the picture that follows a typed box,
// "Calcular" with its outcomes, and its help.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "programs/pilar/pilar_run.h"
#include "programs/pilar/pilar_window.h"
#include "tests/support/drawing_texts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/qt_window_fixture.h"
#include "programs/pilar/tests/report_stamp_in.h"
#include "tests/support/scratch_folder.h"
#include "platform/drawing/svg_drawing.h"

namespace sarvo {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

// The separator text goes to QtWindowFixture together with the window, and
// INSTANTIATE_TEST_SUITE_P below runs every test once with "." and once with ",".
class PilarWindowTest : public ::testing::TestWithParam<const char*>, public QtWindowFixture {
protected:
    PilarWindowTest() : QtWindowFixture(pilar::PilarWindow(), GetParam()) {}

    // True only for the "," instance. It chooses which golden report the Calcular test compares
    // against.
    bool Comma() const { return std::string(GetParam()) == ","; }
    // The decimal points of a text (between digits) in the test's separator.
    std::string WithSeparator(std::string text) const {
        // i starts at 1 and stops one before the end, so text[i - 1] and text[i + 1] always exist.
        // A text shorter than three characters comes back unchanged.
        for (std::size_t i = 1; i + 1 < text.size(); ++i) {
            if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
                // Only a point with a digit on each side is replaced. Under "," the text "FS =
                // 1.459" becomes "FS = 1,459", while "kN.cm" and the point that ends a sentence
                // stay as they are. Under "." the point is written over itself.
                text[i] = GetParam()[0];
            }
        }
        return text;
    }

    // Expected texts are written once with a point and converted to the instance's separator. A
    // text counts as shown when TextReading returns non-null for it.
    bool PictureShows(const std::string& text) { return TextReading(Picture(), WithSeparator(text)) != nullptr; }
};

TEST_P(PilarWindowTest, BoxesLabelsAndPictureStandWhereDesigned) {
    EXPECT_EQ(window.windowTitle(), "Sarvo Pilar");
    EXPECT_FALSE(window.windowIcon().isNull());
    struct Designed {
        const char* box;
        const char* startup;
        const char* label;
        const char* caption;
    };
    // The start-up texts are written with a point and go through WithSeparator, so "1.4" is
    // expected as "1,4" under the comma. The empty start-up of the two minimum-moment boxes stays
    // empty.
    const Designed designed[] = {
        {"txtfckMPa", "25", "Label5", "fck(MPa)"},     {"txtfykMPa", "500", "Label25", "fyk(MPa)"},
        {"txtGmc", "1.4", "Label26", "Gmc"},           {"txtGms", "1.15", "Label28", "Gms"},
        {"txthx", "20", "Label40", "hx(cm)"},          {"txthy", "50", "Label41", "hy(cm)"},
        {"txtdl", "4", "Label24", "d'(cm)"},           {"txtfi", "16", "Label42", "fi(mm)"},
        {"txtnx", "2", "Label43", "nx"},               {"txtny", "5", "Label44", "ny"},
        {"txtNSd", "1200", "Label30", "NSd(kN)"},      {"txtMxSd", "3000", "Label45", "MxSd(kNcm)"},
        {"txtMySd", "6000", "Label46", "MySd(kNcm)"},  {"txtMxmin", "", "Label47", "Mxmín(kNcm)"},
        {"txtMymin", "", "Label48", "Mymín(kNcm)"},
    };
    auto* frame = Find<QWidget>("Frame1");
    for (const Designed& d : designed) {
        QLineEdit* box = Box(d.box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), frame);
        EXPECT_EQ(box->text().toStdString(), WithSeparator(d.startup)) << d.box;
        auto* label = Find<QLabel>(d.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(d.caption));
        // Each label's buddy is its own box, so the label's mnemonic moves focus to that box.
        EXPECT_EQ(label->buddy(), box);
        EXPECT_FALSE(label->toolTip().isEmpty()) << d.label;
        EXPECT_EQ(box->toolTip(), label->toolTip()) << d.box;  // over the box too
    }
    EXPECT_EQ(Find<QLabel>("Label42")->toolTip(), QString::fromUtf8("Diâmetro das barras longitudinais"));
    EXPECT_EQ(Find<QWidget>("Picture1")->size(), QSize(720, 505));
    // These three figures come from the start-up texts. They are the same ones the Calcular test
    // expects in its message (FS 1.459 and envelope 2.600).
    EXPECT_TRUE(PictureShows("FS = 1.459 (momentos, N constante)"));
    EXPECT_TRUE(PictureShows("Envoltória mínima: FS = 2.600"));
    EXPECT_TRUE(PictureShows("10 barras de 16 mm, As = 20.11 cm²"));
}

TEST_P(PilarWindowTest, TabWalksTheFifteenBoxes) {
    // The window has to be shown and active before it holds keyboard focus. Otherwise
    // focusWidget() would not be the first box.
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), Box("txtfckMPa"));
    // The list ends with txtfckMPa again, so after txtMymin the Tab order wraps back to the first
    // box.
    for (const char* next : {"txtfykMPa", "txtGmc", "txtGms", "txthx", "txthy", "txtdl", "txtfi", "txtnx", "txtny",
                             "txtNSd", "txtMxSd", "txtMySd", "txtMxmin", "txtMymin", "txtfckMPa"}) {
        // Each Tab goes to whichever widget has focus now, so one wrong step also makes every
        // later expectation fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Box(next)) << next;
    }
}

TEST_P(PilarWindowTest, TypingIntoABoxRedrawsThePicture) {
    const std::string before = drawing::SvgText(Picture());
    // keyClicks appends, so "5" becomes "50".
    QTest::keyClicks(Box("txtny"), "0");  // 50 bars a face
    EXPECT_NE(drawing::SvgText(Picture()), before);
    EXPECT_TRUE(PictureShows("As barras de ny se sobrepõem."));
    // Putting back "5" must restore the picture exactly, which means the picture depends only on
    // the current texts and not on what was typed before.
    Box("txtny")->setText("5");
    EXPECT_EQ(drawing::SvgText(Picture()), before);
    EXPECT_TRUE(answered.empty());  // typing asks nothing
}

// The message expects folder.path() as the place the files were written, so the run writes into
// the scratch folder.
TEST_P(PilarWindowTest, CalcularWithTheStartupTextsWritesBothFilesAndInforms) {
    ScratchFolder folder;
    Find<QAction>("mnuRun")->trigger();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].title, "Mibor");
    EXPECT_EQ(answered[0].icon, QMessageBox::Information);
    EXPECT_EQ(answered[0].text.toStdString(),
              WithSeparator("O arranjo é satisfatório quanto à resistência.\nMxRd = 4379.2 kN.cm e MyRd = 8758.3 kN.cm "
                            "na direção de MxSd e MySd, com NRd = NSd;\nFator de segurança dos momentos = 1.459; "
                            "envoltória mínima: 2.600.\nForam gravados SarvoPilar.txt e SarvoPilar.svg em ") +
                  folder.path().string() + ".");
    // The report is written with the instance's separator, so each separator has its own golden
    // file.
    const char* golden = Comma() ? "pilar_startup_comma.txt" : "pilar_startup_point.txt";
    const std::string report = ReadBytes(pilar::kReportFileName);
    // The stamp is read off the report just written and spliced into the golden with WithStamp.
    // This keeps the comparison independent of the clock at run time.
    const report::ReportStamp stamp = ReportStampIn(report);
    EXPECT_EQ(stamp.version, SARVO_VERSION);
    EXPECT_EQ(report, WithStamp(ReadBytes(fs::path(SARVO_TEST_DATA_DIR) / golden), stamp));
    // The SVG has to match the window's picture stamped with the same program name and stamp as
    // the report.
    EXPECT_EQ(ReadBytes(pilar::kPictureFileName), drawing::SvgText(report::StampedPicture(Picture(), "Sarvo Pilar", stamp)));
}

TEST_P(PilarWindowTest, WhatFailsWarns) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> boxes;
        const char* shown;  // in the picture
    };
    // The first case raises both moments by half, 4500 over 3000 and 9000 over 6000, which gives
    // FS 0.973. The second case passes the moment check and fails only the minimum envelope, at
    // 0.509.
    const Case cases[] = {
        // A triple beyond the contour.
        {{{"txtMxSd", "4500"}, {"txtMySd", "9000"}}, "FS = 0.973 (momentos, N constante)"},
        // A column that only the minimum envelope fails.
        {{{"txthx", "20"}, {"txthy", "20"}, {"txtfi", "12.5"}, {"txtnx", "2"}, {"txtny", "2"}, {"txtNSd", "700"},
          {"txtMxSd", "500"}, {"txtMySd", "0"}},
         "Envoltória mínima: FS = 0.509"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder. Its boxes are set on top of the texts the previous case
        // left; the second case resets both moments itself, and every box it does not list keeps
        // its start-up text.
        ScratchFolder folder;
        for (const auto& [box, text] : c.boxes) {
            Box(box)->setText(QString::fromStdString(WithSeparator(text)));
        }
        EXPECT_TRUE(PictureShows(c.shown)) << c.shown;
        EXPECT_TRUE(PictureShows("insatisfatório"));
        // Clearing answered makes each case count only its own message.
        answered.clear();
        Find<QAction>("mnuRun")->trigger();
        ASSERT_EQ(answered.size(), 1u);
        EXPECT_EQ(answered[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(answered[0].text.startsWith(QString::fromUtf8("O arranjo não é satisfatório quanto à resistência.\n")));
    }
}

TEST_P(PilarWindowTest, BrokenRuleShowsInThePictureAndInACriticalBoxAndWritesNothing) {
    ScratchFolder folder;
    // A 90 mm bar has a half of 45 mm, which is more than the 4 cm of d'. The rule is broken
    // before any calculation.
    Box("txtfi")->setText("90");
    EXPECT_TRUE(PictureShows("As barras não cabem na seção: fi(mm)/2 passa de d'(cm)."));
    Find<QAction>("mnuRun")->trigger();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].icon, QMessageBox::Critical);
    EXPECT_EQ(answered[0].text, QString::fromUtf8("As barras não cabem na seção: fi(mm)/2 passa de d'(cm)."));
    // After the critical message the folder must still be empty: no report and no SVG.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_P(PilarWindowTest, EnterInABoxCalculates) {
    ScratchFolder folder;
    // Return in a box runs the same calculation as the menu command. The case is checked by its
    // information icon and the report file it writes.
    QTest::keyClick(Box("txtMySd"), Qt::Key_Return);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].icon, QMessageBox::Information);
    EXPECT_TRUE(fs::exists(pilar::kReportFileName));
}

TEST_P(PilarWindowTest, HelpAndAboutAreItsOwn) {
    Find<QAction>("mnuHelp2")->trigger();
    Find<QAction>("mnuAbout")->trigger();
    // The two messages come back in the order the actions were triggered.
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0].title, "Ajuda:");
    EXPECT_EQ(answered[0].text.toStdString(), pilar::HelpText());
    EXPECT_EQ(answered[1].title, "Sobre");
    EXPECT_EQ(answered[1].text.toStdString(), pilar::AboutText());
}

INSTANTIATE_TEST_SUITE_P(Separators, PilarWindowTest, ::testing::Values(".", ","),
                         [](const auto& info) { return std::string(info.param) == "," ? "Comma" : "Point"; });

}  // namespace
}  // namespace sarvo
