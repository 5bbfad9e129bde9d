// The renderer's boxes other than a number's, through a window that has one of each:
// a name, many lines and a choice, with tooltips over the boxes and Enter that runs.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <tuple>
#include <vector>

#include "renderers/qt/program_window.h"
#include "tests/support/kinds_window.h"

namespace sarvo {
namespace {

using namespace sarvo::testing;

class KindsWindowTest : public ::testing::Test {
protected:
    KindsWindowTest() {
        window.SetMessagePresenter([this](QMessageBox& box) { shown.push_back(box.text()); });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <typename T>
    T* Find(const char* name) {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    qt::ProgramWindow window{KindsWindow(), ","};
    std::vector<QString> shown;
};

TEST_F(KindsWindowTest, EachKindIsDrawnWithItsStartupTextAndTooltips) {
    auto* number = Find<QLineEdit>("txtNumber");
    auto* name = Find<QLineEdit>("txtName");
    EXPECT_EQ(number->text(), "2,5");  // a number shows the user's separator
    EXPECT_EQ(name->text(), "P1.A");   // a name as designed
    EXPECT_TRUE(number->alignment().testFlag(Qt::AlignRight));
    EXPECT_TRUE(name->alignment().testFlag(Qt::AlignLeft));
    EXPECT_EQ(Find<QPlainTextEdit>("txtLines")->toPlainText(), "A 1\n");
    auto* choice = Find<QComboBox>("txtChoice");
    ASSERT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->itemText(0), "Curvatura aproximada");
    EXPECT_EQ(choice->currentText(), "Rigidez kapa aproximada");
    EXPECT_FALSE(choice->isEditable());
    for (const auto& [box, label, tip] : {std::tuple{"txtNumber", "lblNumber", "Um número"},
                                          std::tuple{"txtLines", "lblLines", "Várias linhas"},
                                          std::tuple{"txtChoice", "lblChoice", "Uma escolha"}}) {
        EXPECT_EQ(Find<QWidget>(box)->toolTip(), QString::fromUtf8(tip));
        EXPECT_EQ(Find<QLabel>(label)->toolTip(), QString::fromUtf8(tip));
    }
}

TEST_F(KindsWindowTest, ManyLinesTakeEnterAndPastedTabsAndTabLeaves) {
    auto* lines = Find<QPlainTextEdit>("txtLines");
    lines->setFocus();
    lines->moveCursor(QTextCursor::End);
    QTest::keyClicks(lines, "B 2");
    QTest::keyClick(lines, Qt::Key_Return);
    QApplication::clipboard()->setText(QStringLiteral("C\t3;4\r\nD\t5"));
    lines->paste();
    EXPECT_EQ(lines->toPlainText(), "A 1\nB 2\nC\t3;4\nD\t5");
    EXPECT_TRUE(shown.empty()) << "Enter in many lines is a new line, not a run";

    QTest::keyClick(lines, Qt::Key_Tab);
    EXPECT_TRUE(Find<QComboBox>("txtChoice")->hasFocus());
    EXPECT_EQ(lines->toPlainText(), "A 1\nB 2\nC\t3;4\nD\t5");
}

TEST_F(KindsWindowTest, EnterInABoxOfOneLineRunsAndReadsEveryKind) {
    auto* choice = Find<QComboBox>("txtChoice");
    const int drawn = kindsPicturesDrawn;
    choice->setCurrentIndex(0);
    EXPECT_EQ(kindsPicturesDrawn, drawn + 1) << "a new choice redraws the picture";

    QTest::keyClick(Find<QLineEdit>("txtName"), Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "2,5|P1.A|A 1\n|Curvatura aproximada");
    QTest::keyClick(Find<QLineEdit>("txtNumber"), Qt::Key_Enter);
    EXPECT_EQ(shown.size(), 2u);
}

// A long work keeps the window alive: past half a second a box shows how far it has
// gone, and its "Cancelar" reaches the work, which stops; a short one shows no box.
TEST_F(KindsWindowTest, ALongWorkShowsItsProgressAndCanBeCancelled) {
    bool boxSeen = false;
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            boxSeen = true;
            EXPECT_EQ(box->labelText(), "Trabalhando...");
            box->findChild<QPushButton*>()->click();
        }
    });
    canceller.start(50);
    int steps = 0;
    // Until cancelled, or a minute: the test fails on the time it takes, never hangs.
    const bool ended = window.RunLongWork("Trabalhando...", [&](window::WorkProgress& progress) {
        for (; !progress.cancelled && steps < 6000; ++steps) {
            progress.percent = steps % 100;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    canceller.stop();
    EXPECT_TRUE(boxSeen);
    EXPECT_FALSE(ended);
    EXPECT_LT(steps, 6000);

    boxSeen = false;
    canceller.start(50);
    EXPECT_TRUE(window.RunLongWork("Trabalhando...", [](window::WorkProgress& progress) { progress.percent = 50; }));
    EXPECT_FALSE(boxSeen);
}

}  // namespace
}  // namespace sarvo

int main(int argc, char** argv) {
    // Listing the tests at build time happens without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
