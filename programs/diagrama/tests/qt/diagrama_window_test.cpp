// Sarvo Diagrama's Qt window under the offscreen platform, with a decimal point and with
// a comma: its boxes, labels and tab order, the picture that follows a typed box,
// "Calcular" with its three outcomes, and its help.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/output_files.h"
#include "programs/diagrama/diagrama_report.h"
#include "programs/diagrama/diagrama_run.h"
#include "programs/diagrama/diagrama_window.h"
#include "tests/support/drawing_texts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/qt_window_fixture.h"
#include "tests/support/scratch_folder.h"
#include "platform/drawing/svg_drawing.h"

namespace sarvo {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

// Fixture parameterised by the decimal separator. The tests also use `window`, `answered`, `Box`,
// `Find` and `Picture`, which this class does not declare, so they come from QtWindowFixture.
class DiagramaWindowTest : public ::testing::TestWithParam<const char*>, public QtWindowFixture {
protected:
    // The separator, "." or ",", is handed to QtWindowFixture together with the window at
    // construction, so the window is built under it before any test body runs.
    DiagramaWindowTest() : QtWindowFixture(diagrama::DiagramaWindow(), GetParam()) {}

    // GetParam() yields a const char*, so it is turned into std::string before comparing;
    // comparing the pointers with == would compare addresses, not text.
    bool Comma() const { return std::string(GetParam()) == ","; }
    // The text is taken by value, so replace changes only the copy. Under a comma "1.15" becomes
    // "1,15", while whole numbers such as "500" come back unchanged.
    QString WithSeparator(QString text) const { return Comma() ? text.replace('.', ',') : text; }
    // True when TextReading finds a text item in the current picture that matches `text`.
    bool PictureShows(const std::string& text) { return TextReading(Picture(), text) != nullptr; }
};

// The title, a non-empty icon, and, for each of the eleven boxes, its parent, startup text, buddy
// label, caption and tooltip, then the picture's size and its verdict for the startup values.
TEST_P(DiagramaWindowTest, BoxesLabelsAndPictureStandWhereDesigned) {
    EXPECT_EQ(window.windowTitle(), "Sarvo Diagrama");
    EXPECT_FALSE(window.windowIcon().isNull());
    struct Designed {
        const char* box;
        const char* startup;
        const char* label;
        const char* caption;
    };
    // One row per box: its object name, its startup text written with a point, its buddy label's
    // name and that label's caption. Captions such as "As1(cm²)" hold non-ASCII text, hence the
    // fromUtf8 when comparing.
    const Designed designed[] = {
        {"txtfckMPa", "20", "Label5", "fck(MPa)"}, {"txtfykMPa", "500", "Label25", "fyk(MPa)"},
        {"txtGmc", "1.4", "Label26", "Gmc"},       {"txtGms", "1.15", "Label28", "Gms"},
        {"txtbw", "20", "Label12", "bw(cm)"},      {"txth", "40", "Label1", "h(cm)"},
        {"txtdl", "5", "Label24", "d'(cm)"},       {"txtAs1", "2.5", "Label19", "As1(cm²)"},
        {"txtAs2", "2.5", "Label3", "As2(cm²)"},   {"txtNSd", "300", "Label30", "NSd(kN)"},
        {"txtMSd", "6000", "Label31", "MSd(kNcm)"},
    };
    // Every box must sit directly in Frame1.
    auto* frame = Find<QWidget>("Frame1");
    for (const Designed& d : designed) {
        QLineEdit* box = Box(d.box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), frame);
        // Streaming the box name identifies which row failed, since the loop shares one assertion.
        EXPECT_EQ(box->text(), WithSeparator(d.startup)) << d.box;
        auto* label = Find<QLabel>(d.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(d.caption));
        // The buddy ties the label's mnemonic to this box.
        EXPECT_EQ(label->buddy(), box);
        EXPECT_FALSE(label->toolTip().isEmpty()) << d.label;
    }
    // Only the two load labels have their tooltip text checked word for word; the others only need
    // a non-empty one.
    EXPECT_EQ(Find<QLabel>("Label30")->toolTip(), QString::fromUtf8("Força normal de cálculo (compressão positiva)"));
    EXPECT_EQ(Find<QLabel>("Label31")->toolTip(),
              QString::fromUtf8("Momento fletor de cálculo (positivo comprime a face superior)"));
    EXPECT_EQ(Find<QWidget>("Picture1")->size(), QSize(480, 480));
    // With the startup texts, the safety factor in the picture is written with the separator under
    // test.
    EXPECT_TRUE(PictureShows(Comma() ? "FS = 1,326: satisfatório" : "FS = 1.326: satisfatório"));
}

// Focus only moves with keys once the window is shown and active, so the test waits for activation
// before pressing Tab.
TEST_P(DiagramaWindowTest, TabWalksTheElevenBoxes) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), Box("txtfckMPa"));
    // Eleven Tabs: the list ends with txtfckMPa again, so the walk must wrap from txtMSd back to
    // the first box.
    for (const char* next : {"txtfykMPa", "txtGmc", "txtGms", "txtbw", "txth", "txtdl", "txtAs1", "txtAs2", "txtNSd",
                             "txtMSd", "txtfckMPa"}) {
        // The key goes to whichever widget holds focus now, since each Tab moves it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Box(next)) << next;
    }
}

TEST_P(DiagramaWindowTest, TypingIntoABoxRedrawsThePicture) {
    const std::string before = drawing::SvgText(Picture());
    // Appends to the startup text, so "2.5" becomes "2.55", or "2,55" under a comma.
    QTest::keyClicks(Box("txtAs2"), "5");  // 2.55
    EXPECT_NE(drawing::SvgText(Picture()), before);
    // setText replaces the whole text rather than typing it, and the picture must still follow it.
    Box("txtAs2")->setText("-1");
    EXPECT_TRUE(PictureShows("As2(cm²) não pode ser negativo."));
    EXPECT_TRUE(answered.empty());  // typing asks nothing
}

// The report and the picture are read back by their bare names, that is, from the current folder
// that the message names.
TEST_P(DiagramaWindowTest, CalcularWithTheStartupTextsWritesBothFilesAndInforms) {
    ScratchFolder folder;
    // Triggering the action runs the same path as choosing the menu item.
    Find<QAction>("mnuRun")->trigger();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].title, "Mibor");
    EXPECT_EQ(answered[0].icon, QMessageBox::Information);
    const std::string s = GetParam();
    // Every number in the message uses the separator under test, for example NRd = 398,0 under a
    // comma.
    EXPECT_EQ(answered[0].text.toStdString(),
              "O arranjo é satisfatório.\nNRd = 398" + s + "0 kN e MRd = 7959" + s +
                  "5 kN.cm na direção de NSd e MSd;\nFator de segurança = 1" + s +
                  "326.\nForam gravados SarvoDiagrama.txt e SarvoDiagrama.svg em " + files::CurrentFolderText() + ".");
    // Each separator has its own expected report, compared byte for byte.
    const char* golden = Comma() ? "diagrama_startup_comma.txt" : "diagrama_startup_point.txt";
    EXPECT_EQ(ReadBytes(diagrama::kDiagramReportName), ReadBytes(fs::path(SARVO_TEST_DATA_DIR) / golden));
    // The written SVG must be exactly the picture on screen.
    EXPECT_EQ(ReadBytes(diagrama::kPictureFileName), drawing::SvgText(Picture()));
    // Any cursor override set during the run must have been restored by the time it ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// NSd 400 with MSd 8000 lies beyond the curve: the picture already shows FS 0.994 before Calcular
// is pressed.
TEST_P(DiagramaWindowTest, PairBeyondTheCurveWarns) {
    ScratchFolder folder;
    Box("txtNSd")->setText("400");
    Box("txtMSd")->setText("8000");
    EXPECT_TRUE(PictureShows(Comma() ? "FS = 0,994: insatisfatório" : "FS = 0.994: insatisfatório"));
    Find<QAction>("mnuRun")->trigger();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(answered[0].text.startsWith(QString::fromUtf8("O arranjo não é satisfatório.\n")));
    // The factor is searched for inside the message, written with the separator under test.
    EXPECT_NE(answered[0].text.toStdString().find("Fator de segurança = 0" + std::string(GetParam()) + "994."),
              std::string::npos);
}

TEST_P(DiagramaWindowTest, BrokenRuleShowsInThePictureAndInACriticalBoxAndWritesNothing) {
    ScratchFolder folder;
    // With h at 40, a d' of 20 is not less than h/2 = 20, so the rule is broken.
    Box("txtdl")->setText("20");
    EXPECT_TRUE(PictureShows("d'(cm) deve ser maior que 0 e menor que h/2."));
    Find<QAction>("mnuRun")->trigger();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].icon, QMessageBox::Critical);
    EXPECT_EQ(answered[0].text, "d'(cm) deve ser maior que 0 e menor que h/2.");
    // A broken rule must leave the scratch folder with no file at all.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_P(DiagramaWindowTest, HelpAndAboutAreItsOwn) {
    // Both actions run in turn, so `answered` records their boxes in that order.
    Find<QAction>("mnuHelp2")->trigger();
    Find<QAction>("mnuAbout")->trigger();
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0].title, "Ajuda:");
    EXPECT_EQ(answered[0].text.toStdString(), diagrama::HelpText());
    EXPECT_EQ(answered[1].title, "Sobre");
    EXPECT_EQ(answered[1].text.toStdString(), diagrama::AboutText());
}

// Runs every test once with "." and once with ",". The name generator gives the suffixes "Point"
// and "Comma", because gtest parameter names may only hold letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Separators, DiagramaWindowTest, ::testing::Values(".", ","),
                         [](const auto& info) { return std::string(info.param) == "," ? "Comma" : "Point"; });

}  // namespace
}  // namespace sarvo
