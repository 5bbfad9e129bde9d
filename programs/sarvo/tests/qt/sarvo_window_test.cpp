/*
 * Exercises the main window built by SarvoWindow through a fixture that records each message box
 * as answered instead of showing it. The tests check the design: geometry in pixels, captions,
 * tooltips, buddies, tab order and menus. They also check behaviour: the exact help and about
 * texts, Calcular writing the report into the working folder, a failed run leaving the boxes and
 * the disk untouched, and a window that neither resizes its contents nor maximises. Tests that
 * need the window on screen show it and wait for it to be exposed first.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "renderers/qt/user_locale.h"
#include "programs/sarvo/report_file.h"
#include "programs/sarvo/sarvo_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/qt_window_fixture.h"
#include "tests/support/scratch_folder.h"

namespace sarvo::resistance {
namespace {

using namespace sarvo::testing;

// The window with its message boxes answered at once, as a user pressing OK would.
class WindowTest : public ::testing::Test, public QtWindowFixture {
protected:
    // The fixture receives the user's decimal separator as Qt reports it.
    WindowTest() : QtWindowFixture(frmIO::SarvoWindow(), qt::UserDecimalSeparator()) {}
};

// The name, pixel rectangle and start-up text of one text box.
struct DesignedBox {
    const char* name;
    QRect pixels;
    const char* startupText;
};

// Places from the design in twips, divided by 15.
const DesignedBox kBoxes[] = {
    {"txtfckMPa", {72, 32, 65, 25}, "20"},   {"txtfykMPa", {224, 32, 65, 25}, "500"},
    {"txtGmc", {72, 80, 65, 25}, "1.4"},     {"txtGms", {224, 80, 65, 25}, "1.15"},
    {"txtbw", {72, 128, 65, 25}, "20"},      {"txth", {224, 128, 65, 25}, "40"},
    {"txtdl", {72, 176, 65, 25}, "5"},       {"txtDtx", {224, 176, 65, 25}, "0.1"},
    {"txtAs1", {72, 224, 65, 25}, "2.5"},    {"txtAs2", {224, 224, 65, 25}, "2.5"},
};

// The name, caption, rectangle, buddy box name and tooltip of one label.
struct DesignedLabel {
    const char* name;
    const char* caption;
    QRect pixels;
    const char* buddy;
    const char* tooltip;
};

// Each buddy names a box in kBoxes, so LabelsNameTheirBoxes also checks that the two tables agree.
const DesignedLabel kLabels[] = {
    {"Label5", "fck(MPa)", {8, 40, 65, 17}, "txtfckMPa", "Resistência característica do concreto à compressão"},
    {"Label25", "fyk(MPa)", {160, 40, 65, 17}, "txtfykMPa", "Resistência característica do aço à tração"},
    {"Label26", "Gmc", {40, 88, 25, 17}, "txtGmc", "Coeficiente de ponderação da resistência do concreto"},
    {"Label28", "Gms", {192, 88, 25, 17}, "txtGms", "Coeficiente de ponderação da resistência do aço"},
    {"Label12", "bw(cm)", {24, 136, 49, 17}, "txtbw", "Largura da seção"},
    {"Label1", "h(cm)", {184, 136, 41, 17}, "txth", "Altura total da seção"},
    {"Label24", "d'(cm)", {24, 184, 49, 17}, "txtdl", "Distância do cg do aço à face"},
    {"Label2", "Dtx(cm)", {168, 184, 57, 17}, "txtDtx", "Incremento de x"},
    {"Label19", "As1(cm²)", {8, 232, 65, 17}, "txtAs1", "Área da armadura superior"},
    {"Label3", "As2(cm²)", {160, 232, 65, 17}, "txtAs2", "Área da armadura inferior"},
};

TEST_F(WindowTest, WindowCaptionIconAndBorder) {
    EXPECT_EQ(window.windowTitle(), "Sarvo");
    EXPECT_FALSE(window.windowIcon().isNull());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The client area must keep this exact size once shown.
    EXPECT_EQ(window.centralWidget()->size(), QSize(898, 281));
    const QPoint offCentre = window.geometry().center() - window.screen()->availableGeometry().center();
    // Centring is judged within 8 pixels of Manhattan distance, which allows for the platform's
    // frame margins.
    EXPECT_LE(offCentre.manhattanLength(), 8);  // the frame's margins are the platform's
}

TEST_F(WindowTest, TextBoxesStandWhereDesigned) {
    auto* frame = Find<QWidget>("Frame1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), QRect(8, 8, 313, 265));
    for (const DesignedBox& designed : kBoxes) {
        QLineEdit* box = Box(designed.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), frame) << designed.name;
        EXPECT_EQ(box->geometry(), designed.pixels) << designed.name;
        EXPECT_EQ(box->text(), designed.startupText) << designed.name;
        EXPECT_TRUE(box->alignment().testFlag(Qt::AlignRight)) << designed.name;
        // QLineEdit's default limit is 32767 characters, so the window must raise it to at least
        // 2^30.
        EXPECT_GE(box->maxLength(), 1 << 30) << designed.name;
        // Without a validator any text can be typed, and bad input is caught only when Calcular
        // runs (see FailedRunKeepsWhatTheUserTyped).
        EXPECT_EQ(box->validator(), nullptr) << designed.name;
    }
    auto* picture = Find<QWidget>("Picture1");
    ASSERT_NE(picture, nullptr);
    // The picture box belongs to the window directly, not to Frame1.
    EXPECT_EQ(picture->geometry(), QRect(328, 8, 561, 265));
}

TEST_F(WindowTest, LabelsNameTheirBoxes) {
    for (const DesignedLabel& designed : kLabels) {
        auto* label = Find<QLabel>(designed.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(designed.caption)) << designed.name;
        EXPECT_EQ(label->geometry(), designed.pixels) << designed.name;
        EXPECT_EQ(label->toolTip(), QString::fromUtf8(designed.tooltip)) << designed.name;
        EXPECT_EQ(label->buddy(), Box(designed.buddy)) << designed.name;
    }
}

TEST_F(WindowTest, FocusStartsInFckAndTabWalksTheTenBoxes) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), Box("txtfckMPa"));
    // Ten presses of Tab walk the boxes in design order and wrap back to txtfckMPa.
    const char* order[] = {"txtfykMPa", "txtGmc", "txtGms", "txtbw", "txth",
                           "txtdl", "txtDtx", "txtAs1", "txtAs2", "txtfckMPa"};
    for (const char* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Box(next)) << next;
    }
}

TEST_F(WindowTest, MenuBarHoldsCalcularAjudaAndSair) {
    const QList<QAction*> bar = window.menuBar()->actions();
    // Calcular and Sair are plain actions on the bar. Only Ajuda opens a menu.
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->objectName(), "mnuRun");
    EXPECT_EQ(bar[0]->text(), "Calcular");
    EXPECT_EQ(bar[0]->menu(), nullptr);
    ASSERT_NE(bar[1]->menu(), nullptr);
    EXPECT_EQ(bar[1]->menu()->objectName(), "mnuHelp");
    EXPECT_EQ(bar[1]->text(), "Ajuda");
    EXPECT_EQ(bar[2]->objectName(), "mnuExit2");
    EXPECT_EQ(bar[2]->text(), "Sair");

    const QList<QAction*> help = bar[1]->menu()->actions();
    ASSERT_EQ(help.size(), 2);
    EXPECT_EQ(help[0]->objectName(), "mnuHelp2");
    EXPECT_EQ(help[0]->text(), "Ajuda");
    EXPECT_EQ(help[1]->objectName(), "mnuAbout");
    EXPECT_EQ(help[1]->text(), "Sobre");

    for (QAction* action : bar + help) {
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
        // Neither shortcuts nor '&' mnemonics are allowed on any of the five actions.
        EXPECT_FALSE(action->text().contains('&')) << action->text().toStdString();
    }
}

TEST_F(WindowTest, HelpAndAboutShowTheirTextsExactly) {
    Find<QAction>("mnuHelp2")->trigger();
    Find<QAction>("mnuAbout")->trigger();
    // The fixture records the boxes in the order they were shown, so index 0 is Ajuda and index 1
    // is Sobre.
    ASSERT_EQ(answered.size(), 2u);

    const AnsweredBox& help = answered[0];
    EXPECT_EQ(help.title, "Ajuda:");
    EXPECT_EQ(help.icon, QMessageBox::NoIcon);
    const QStringList helpLines = help.text.split('\n');
    ASSERT_EQ(helpLines.size(), 16);
    EXPECT_EQ(helpLines[0], "Altere os campos da Entrada de Dados conforme seu caso;");
    EXPECT_EQ(helpLines[1], QString::fromUtf8("Passe o mouse por cima dos dados para ver as notações;"));
    EXPECT_EQ(helpLines[2], QString::fromUtf8("Use o separador decimal da sua configuração do Windows;"));
    EXPECT_EQ(helpLines[3], "Use TAB para mudar os campos de entrada de dados;");
    EXPECT_EQ(helpLines[4], QString::fromUtf8("As1 e As2 é a soma de todas as barras da camada;"));
    EXPECT_EQ(helpLines[5], "Clique em Calcular para imprimir a tabela na pasta do programa;");
    EXPECT_EQ(helpLines[6], QString::fromUtf8("O arranjo é satisfatório se NRd => NSd e MRd => MSd;"));
    EXPECT_EQ(helpLines[7], QString::fromUtf8("As letras gregas foram substituídas assim:"));
    EXPECT_EQ(helpLines[8], "Ep=Epsilon; Dt=Delta; Sg=Sigma e Gm=Gama;");
    EXPECT_EQ(helpLines[11], QString::fromUtf8("Para pilares sob flexão composta oblíqua, use o Sarvo Pilar;"));
    EXPECT_EQ(helpLines[14], "Clique Sair para fechar o programa;");
    EXPECT_EQ(helpLines[15], QString::fromUtf8("Fale conosco em caso de dúvidas."));

    const AnsweredBox& about = answered[1];
    EXPECT_EQ(about.title, "Sobre");
    EXPECT_EQ(about.icon, QMessageBox::NoIcon);
    const QStringList aboutLines = about.text.split('\n');
    // At least ten lines are required, but only the first nine are compared.
    ASSERT_GE(aboutLines.size(), 10);
    const char* expected[] = {
        "Programa Sarvo Flexão Composta Normal",
        "Versão 2: Dados fck, fyk, Gamac, Gamas, bw, h, d', As1, As2",
        "                e Deltax o programa imprime uma tabela de e, NRd,",
        "                MRd, deformações específicas, tensões e resultantes",
        "                no aço e no concreto para valores de x = Deltax até",
        "                d = h - d' para o incremento Deltax dado",
        "                Cálculo pela NBR-6118/2023 Domínios 3 e 4",
        "                Seção retangular",
        "Revisão: 3.0 03/07/2024",
    };
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(aboutLines[i], QString::fromUtf8(expected[i])) << "line " << i + 1;
    }

    for (const AnsweredBox& box : answered) {
        // Neither text may end with a line break or contain an empty line.
        EXPECT_FALSE(box.text.endsWith('\n'));
        EXPECT_FALSE(box.text.contains("\n\n"));
        EXPECT_EQ(box.buttons, std::vector<QString>{"OK"});
        EXPECT_EQ(box.format, Qt::PlainText);
    }
}

TEST_F(WindowTest, CalcularWritesTheReportAndSaysSo) {
    ScratchFolder folder;
    // A shorter section gives a shorter table. The row count asserted below depends on this
    // height.
    Box("txth")->setText("20");
    Find<QAction>("mnuRun")->trigger();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].title, "Mibor");
    EXPECT_EQ(answered[0].text, "Foi impressa a tabela na pasta do programa");
    EXPECT_EQ(answered[0].icon, QMessageBox::Information);
    EXPECT_EQ(answered[0].buttons, std::vector<QString>{"OK"});
    // ScratchFolder makes a fresh working folder, and the report is read from there by its bare
    // file name.
    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes(ReportFile::kFileName));
    EXPECT_EQ(lines.size(), 16u + 99u);  // h 20: 99 rows
    // Any busy cursor set during the run must have been removed by the time the message is
    // answered.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WindowTest, FailedRunKeepsWhatTheUserTyped) {
    ScratchFolder folder;
    // An unreadable number and an empty box both lead to the same single message.
    Box("txtGmc")->setText("abc");
    Box("txtAs1")->setText("");
    Find<QAction>("mnuRun")->trigger();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].title, "Mibor");
    EXPECT_EQ(answered[0].text, "Preencha todas as caixas de texto");
    EXPECT_EQ(answered[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Box("txtGmc")->text(), "abc");
    EXPECT_EQ(Box("txtAs1")->text(), "");
    // No report file may be created when the inputs fail.
    EXPECT_FALSE(std::filesystem::exists(ReportFile::kFileName));
}

TEST_F(WindowTest, ResizingMovesNothing) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect box = Box("txtAs2")->geometry();
    const QRect frame = Find<QWidget>("Frame1")->geometry();
    const QRect picture = Find<QWidget>("Picture1")->geometry();
    // The child widgets keep fixed positions, so a larger window only adds empty space.
    window.resize(1400, 600);
    QApplication::processEvents();
    EXPECT_EQ(Box("txtAs2")->geometry(), box);
    EXPECT_EQ(Find<QWidget>("Frame1")->geometry(), frame);
    EXPECT_EQ(Find<QWidget>("Picture1")->geometry(), picture);
}

TEST_F(WindowTest, CannotBeMaximised) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.showMaximized();
    QApplication::processEvents();
    EXPECT_FALSE(window.isMaximized());
    // After the maximise request the client area must still be the designed 898 x 281.
    EXPECT_EQ(window.centralWidget()->size(), QSize(898, 281));
}

TEST_F(WindowTest, SairClosesTheWindow) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Find<QAction>("mnuExit2")->trigger();
    EXPECT_FALSE(window.isVisible());
    // Closing asks no confirmation, so no box is recorded.
    EXPECT_TRUE(answered.empty());  // no question asked
}

}  // namespace
}  // namespace sarvo::resistance
