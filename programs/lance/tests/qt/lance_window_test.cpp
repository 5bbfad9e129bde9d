// Sarvo Lance's window under the offscreen platform, in both separators: its boxes in
// tab order, the choice box, a block pasted from a spreadsheet, a broken line's
// message in the picture and in the box, "Calcular" with the golden report, help and
// about.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/output_files.h"
#include "programs/lance/lance_picture.h"
#include "programs/lance/lance_run.h"
#include "programs/lance/lance_window.h"
#include "platform/column_picture/column_picture.h"
#include "programs/lance/tests/building_column.h"
#include "programs/lance/tests/worked_designs.h"
#include "tests/support/file_bytes.h"
#include "tests/support/picture_layout.h"
#include "tests/support/qt_window_fixture.h"
#include "tests/support/report_skeleton.h"
#include "tests/support/scratch_folder.h"

namespace sarvo {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

// The golden report with the stamp line of `written`, a report made at its own time.
std::string WithLanceStamp(std::string golden, const std::string& written) {
    const std::string start = " C\xE1lculo pela NBR-6118:2023";
    const std::size_t from = golden.find(start);
    const std::size_t at = written.find(start);
    if (from == std::string::npos || at == std::string::npos) {
        return golden;
    }
    return golden.replace(from, golden.find("\r\n", from) - from, written.substr(at, written.find("\r\n", at) - at));
}

class LanceWindowTest : public ::testing::TestWithParam<const char*>, public QtWindowFixture {
protected:
    LanceWindowTest() : QtWindowFixture(lance::LanceWindow(), GetParam()) {}

    bool Comma() const { return std::string(GetParam()) == ","; }

    // The boxes typed with the separator of the test's locale, numbers and combinations.
    void SetBoxes(const std::string* texts) {
        for (int box = 0; box < lance::kBoxCount; ++box) {
            const std::string_view name = lance::kInputs[box].boxName;
            QWidget* widget = window.findChildren<QWidget*>(QString::fromLatin1(name.data(), name.size())).value(0);
            QString text = QString::fromStdString(texts[box]);
            if (Comma() && lance::kInputs[box].kind != window::InputKind::Text) {
                text.replace('.', ',');  // the names of the combinations have no point
            }
            if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                line->setText(text);
            } else if (auto* many = qobject_cast<QPlainTextEdit*>(widget)) {
                many->setPlainText(text);
            }
        }
    }
};

// Where the renderer's fonts put a text of the picture.
column_picture::Box QtTextBounds(const drawing::Primitive& p) {
    const QRectF r = qt::TextBounds(p);
    return {r.left(), r.top(), r.right(), r.bottom()};
}

TEST_P(LanceWindowTest, BoxesInTabOrderWithTheChoiceAndTheCombinations) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Sarvo Lance");
    EXPECT_EQ(Find<QLineEdit>("txtGmc")->text(), Comma() ? "1,4" : "1.4");
    auto* method = Find<QComboBox>("cboMetodo");
    EXPECT_EQ(method->currentText(), "Curvatura aproximada");
    EXPECT_EQ(method->count(), 2);
    EXPECT_EQ(Find<QLineEdit>("txtElemento")->text(), "P1");
    auto* lines = Find<QPlainTextEdit>("txtCombinacoes");
    EXPECT_EQ(lines->toPlainText(), "ELU1 1200 3000 -1500 6000 2000\nELU2 900 1000 1000 0 0\nELU3 1500 0 0 0 0\n");
    EXPECT_FALSE(lines->toolTip().isEmpty());
    // Tab from the element's name goes to the combinations, and from there nowhere in them.
    Find<QLineEdit>("txtElemento")->setFocus();
    QTest::keyClick(Find<QLineEdit>("txtElemento"), Qt::Key_Tab);
    EXPECT_TRUE(lines->hasFocus());
    EXPECT_TRUE(PictureShows("Mais desfavorável: ELU3, envoltória mínima, FS = 1" + std::string(GetParam()) + "006"));
}

TEST_P(LanceWindowTest, ABlockPastedFromASpreadsheetIsChecked) {
    auto* lines = Find<QPlainTextEdit>("txtCombinacoes");
    lines->clear();
    std::string block;
    for (int k = 1; k <= 30; ++k) {
        block += std::string("C") + std::to_string(k) + "\t" + std::to_string(600 + 10 * k) + (Comma() ? ",5" : ".5") +
                 "\t1000\t-500\t2000\t0\r\n";
    }
    QApplication::clipboard()->setText(QString::fromStdString(block));
    lines->paste();
    ScratchFolder folder;
    Find<QAction>("mnuRun")->trigger();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_TRUE(answered[0].text.startsWith("O pilar P1 é satisfatório quanto à resistência nas 30 combinações."))
        << answered[0].text.toStdString();
    // The table holds what fits and counts the rest.
    const auto& primitives = Find<qt::PictureBox>("Picture1")->drawing().primitives;
    int listed = 0;
    int more = 0;
    for (const drawing::Primitive& p : primitives) {
        const std::string name = p.text.starts_with("» ") ? p.text.substr(std::string("» ").size()) : p.text;
        listed += name.size() > 1 && name[0] == 'C' && std::isdigit(static_cast<unsigned char>(name[1]));
        if (p.text.starts_with("e mais ")) {
            more = std::stoi(p.text.substr(7));
        }
    }
    EXPECT_GT(more, 0);
    EXPECT_EQ(listed + more, 30);
}

TEST_P(LanceWindowTest, ABrokenLineIsShownAndRefused) {
    ScratchFolder folder;
    Find<QPlainTextEdit>("txtCombinacoes")->setPlainText("ELU1 1200 3000 -1500 6000");
    EXPECT_TRUE(PictureShows("Combinação 1: esperados 5 valores, encontrados 4."));
    EXPECT_TRUE(PictureShows("hx = 20"));  // the section stays
    QTest::keyClick(Find<QLineEdit>("txtfckMPa"), Qt::Key_Return);  // Enter calculates
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_P(LanceWindowTest, CalcularWritesTheGoldenReportAndWarnsOfAFailingCombination) {
    ScratchFolder folder;
    Find<QAction>("mnuRun")->trigger();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].icon, QMessageBox::Information);
    const std::string report = ReadBytes(lance::kReportFileName);
    const char* golden = Comma() ? "lance_startup_comma.txt" : "lance_startup_point.txt";
    ExpectReportMatches(report, WithLanceStamp(ReadBytes(fs::path(SARVO_TEST_DATA_DIR) / golden), report),
                        GetParam()[0]);
    EXPECT_TRUE(ReadBytes(lance::kPictureFileName).starts_with("<?xml"));

    Find<QPlainTextEdit>("txtCombinacoes")->setPlainText("ELU1 1200 3000 -1500 6000 2000\nFora 2500 0 0 0 0");
    Find<QAction>("mnuRun")->trigger();
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[1].icon, QMessageBox::Warning);
}

// A paste from an empty clipboard, or one whose owner has gone, pastes nothing (Qt 6.4
// crashed there); a paste of more than a box can hold is refused with a message, and the
// window answers at once.
TEST_P(LanceWindowTest, APasteIsNeverACrashNorAFreeze) {
    auto* lines = Find<QPlainTextEdit>("txtCombinacoes");
    const QString typed = lines->toPlainText();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("ELU9 1 2 3 4 5"));
    clipboard->clear();
    lines->selectAll();
    QTest::keyClick(lines, Qt::Key_V, Qt::ControlModifier);
    clipboard->setMimeData(new QMimeData);  // an owner that left no text
    lines->paste();
    EXPECT_EQ(lines->toPlainText(), typed);
    EXPECT_TRUE(answered.empty());

    const auto start = std::chrono::steady_clock::now();
    clipboard->setText(QString(1000000, QLatin1Char('1')));
    lines->selectAll();
    lines->paste();
    auto* element = Find<QLineEdit>("txtElemento");
    element->selectAll();
    element->paste();
    QApplication::processEvents();  // the one-line box's refusal is shown after the edit
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(lines->toPlainText(), typed);
    EXPECT_EQ(element->text(), "P1");
    clipboard->setText(QString(500, QLatin1Char('1')));
    lines->paste();
    EXPECT_EQ(lines->toPlainText(), typed);
    ASSERT_EQ(answered.size(), 3u);
    EXPECT_EQ(answered[0].text.toStdString(), "Texto longo demais: a caixa aceita até 262144 caracteres. O texto não foi inserido.");
    EXPECT_EQ(answered[1].text.toStdString(), "Texto longo demais: a caixa aceita até 400 caracteres. O texto não foi inserido.");
    EXPECT_EQ(answered[2].text.toStdString(),
              "Texto longo demais: a caixa aceita até 400 caracteres por linha. O texto não foi inserido.");
    EXPECT_EQ(answered[1].icon, QMessageBox::Warning);

    // Within the bounds a long block still goes in.
    clipboard->setText(QString(300, QLatin1Char('a')));
    element->selectAll();
    element->paste();
    EXPECT_EQ(element->text().size(), 300);
}

// The window grows: the combinations' box, with eight lines and more at start-up, takes
// half the width gained and all the height, and the picture, moved right, the other half
// and the height, drawn anew for its room.
TEST_P(LanceWindowTest, TheCombinationsAndThePictureTakeTheRoomGiven) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* lines = Find<QPlainTextEdit>("txtCombinacoes");
    auto* picture = Find<QWidget>("Picture1");
    EXPECT_GE(lines->viewport()->height() / QFontMetrics(lines->font()).lineSpacing(), 8);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QSize box = lines->size();
    const QRect place = picture->geometry();
    window.resize(window.size() + QSize(200, 120));
    QApplication::processEvents();
    EXPECT_EQ(lines->size(), box + QSize(100, 120));
    EXPECT_EQ(picture->geometry(), QRect(place.topLeft() + QPoint(100, 0), place.size() + QSize(100, 120)));
    EXPECT_EQ(Picture().width, picture->width());
    EXPECT_EQ(Picture().height, picture->height());
    window.resize(window.size() - QSize(400, 300));  // never smaller than at start-up
    QApplication::processEvents();
    EXPECT_EQ(lines->size(), box);
    EXPECT_EQ(Picture().width, lance::kPictureWidth);
}

// Maximised on a 1366 x 768 screen, the foot of a six-storey building's heaviest column:
// each of its eleven combinations whole in the box, all of them in the picture's table,
// and no text of the picture over another, with the renderer's own fonts.
TEST_P(LanceWindowTest, MaximisedTheColumnShowsEveryCombination) {
    SetBoxes(kSixStoreyColumnTexts);
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    ASSERT_EQ(window.frameGeometry().width(), 1366);
    auto* lines = Find<QPlainTextEdit>("txtCombinacoes");
    EXPECT_EQ(lines->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(lines->verticalScrollBar()->maximum(), 0);
    int rows = 0;
    for (const drawing::Primitive& p : Picture().primitives) {
        rows += p.text.starts_with("ELU") || p.text.starts_with("» ELU");
    }
    EXPECT_EQ(rows, 11);
    EXPECT_EQ(LayoutFaults(Picture(), QtTextBounds), std::vector<std::string>{});
}

// A building's column, its labels close together: with the renderer's own fonts no text
// covers another or is cut by the picture's edge.
TEST_P(LanceWindowTest, NoTextOfThePictureCoversAnother) {
    SetBoxes(kBuildingColumnTexts);
    ASSERT_TRUE(PictureShows("» ELU8"));
    EXPECT_EQ(LayoutFaults(Picture(), QtTextBounds), std::vector<std::string>{});
}

// Dimensionar types the design into the boxes as one step (one Ctrl+Z brings the four
// back), the picture follows, and its box says what was designed; with no design the
// boxes stay.
TEST_P(LanceWindowTest, DimensionarTypesTheDesignIntoTheBoxes) {
    ScratchFolder folder;
    Find<QLineEdit>("txtnx")->setText("3");
    Find<QLineEdit>("txtny")->setText("4");
    const char* designed[] = {"txtfi", "txtnx", "txtny", "txtdl"};
    std::vector<QString> before;
    for (const char* box : designed) {
        before.push_back(Find<QLineEdit>(box)->text());
    }
    const auto pictureTexts = [this] {
        std::vector<std::string> texts;
        for (const drawing::Primitive& p : Picture().primitives) {
            texts.push_back(p.text);
        }
        return texts;
    };
    const std::vector<std::string> pictureBefore = pictureTexts();
    Find<QAction>("mnuDesign")->trigger();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].icon, QMessageBox::Information);
    EXPECT_TRUE(answered[0].text.startsWith("Arranjo de menor consumo de aço que atende às 3 combinações")) << answered[0].text.toStdString();
    EXPECT_EQ(Find<QLineEdit>("txtnx")->text(), "2");
    EXPECT_EQ(Find<QLineEdit>("txtny")->text(), "5");
    EXPECT_TRUE(PictureShows("10 barras de 16 mm, As = 20" + std::string(GetParam()) + "11 cm²"));
    QTest::keyClick(Find<QLineEdit>("txtny"), Qt::Key_Z, Qt::ControlModifier);
    for (std::size_t i = 0; i < std::size(designed); ++i) {
        EXPECT_EQ(Find<QLineEdit>(designed[i])->text(), before[i]) << designed[i];
    }
    EXPECT_EQ(pictureTexts(), pictureBefore);
    EXPECT_TRUE(fs::is_empty(folder.path()));  // nothing written

    // A box changed after the design: Ctrl+Z is that box's own again, the others stay.
    Find<QAction>("mnuDesign")->trigger();
    QTest::keyClicks(Find<QLineEdit>("txtny"), "0");
    QTest::keyClick(Find<QLineEdit>("txtny"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(Find<QLineEdit>("txtny")->text(), "50");
    EXPECT_EQ(Find<QLineEdit>("txtnx")->text(), "2");

    Find<QLineEdit>("txthy")->setText("20");
    Find<QPlainTextEdit>("txtCombinacoes")->setPlainText("1000 3000 0 0 0");
    Find<QAction>("mnuDesign")->trigger();
    ASSERT_EQ(answered.size(), 3u);
    EXPECT_EQ(answered[2].icon, QMessageBox::Warning);
    EXPECT_TRUE(answered[2].text.startsWith("Nenhum arranjo com as bitolas")) << answered[2].text.toStdString();
    EXPECT_EQ(Find<QLineEdit>("txtnx")->text(), "2");
}

// The worked designs D1 to D8 typed as a user would: Dimensionar leaves each design in
// the boxes, or the boxes as they were and a warning where no arrangement passes.
TEST_P(LanceWindowTest, DimensionarGivesTheWorkedDesigns) {
    ScratchFolder folder;
    for (const WorkedDesign& worked : kWorkedDesigns) {
        for (int box = 0; box < lance::kBoxCount; ++box) {
            const QString name = QString::fromLatin1(lance::kInputs[box].boxName.data(), lance::kInputs[box].boxName.size());
            const QString text = QString::fromStdString(WithSeparator(worked.texts[box], GetParam()));
            if (auto* line = window.findChild<QLineEdit*>(name)) {
                line->setText(text);
            } else if (auto* lines = window.findChild<QPlainTextEdit*>(name)) {
                lines->setPlainText(text);
            } else {
                Find<QComboBox>(lance::kInputs[box].boxName.data())->setCurrentText(text);
            }
        }
        answered.clear();
        Find<QAction>("mnuDesign")->trigger();
        const std::string& element = worked.texts[int(lance::Box::element)];
        ASSERT_EQ(answered.size(), 1u) << element;
        std::vector<std::string> typed, expected;
        for (const lance::Box b : {lance::Box::dl, lance::Box::fi, lance::Box::nx, lance::Box::ny}) {
            typed.push_back(Find<QLineEdit>(lance::kInputs[int(b)].boxName.data())->text().toStdString());
            expected.push_back(WithSeparator(worked.fi.empty() ? worked.texts[int(b)] : worked.Designed(b), GetParam()));
        }
        EXPECT_EQ(typed, expected) << element;  // with no design, the boxes as they were
        EXPECT_EQ(answered[0].icon, worked.fi.empty() ? QMessageBox::Warning : QMessageBox::Information) << element;
        EXPECT_TRUE(answered[0].text.startsWith(worked.fi.empty() ? "Nenhum arranjo com as bitolas" : "Arranjo de menor consumo de aço"))
            << element;
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));  // nothing written
}

TEST_P(LanceWindowTest, HelpAndAboutAreItsOwn) {
    Find<QAction>("mnuHelp2")->trigger();
    Find<QAction>("mnuAbout")->trigger();
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0].text.toStdString(), lance::HelpText());
    EXPECT_EQ(answered[1].text.toStdString(), lance::AboutText());
}

INSTANTIATE_TEST_SUITE_P(Separators, LanceWindowTest, ::testing::Values(".", ","),
                         [](const auto& info) { return std::string(info.param) == "," ? "Comma" : "Point"; });

}  // namespace
}  // namespace sarvo
