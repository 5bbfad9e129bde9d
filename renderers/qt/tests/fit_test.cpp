// Every program's window and its help and about boxes on a 1366 x 768 screen at 125 %
// (120 DPI, a device pixel ratio of 1.25): each inside the screen's work area.

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "renderers/qt/program_window.h"
#include "tests/support/all_windows.h"

namespace sarvo {
namespace {

// The checks below only mean something on the screen this test expects: a device pixel ratio of
// 1.25, and a screen whose logical size, scaled up by it, is 1366 x 768.
TEST(FitOnALaptop, TheScreenIsThatOfTheTest) {
    const QScreen* screen = QApplication::primaryScreen();
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), 1.25);
    // geometry() is in logical pixels, so it is scaled back up by the ratio before it is compared
    // with the screen's size in device pixels; multiplying a QSize by a real rounds each side to
    // whole pixels.
    EXPECT_EQ(screen->geometry().size() * 1.25, QSize(1366, 768) * 1.0);
}

// The work area is the available geometry, the screen less its panels; each window's frame must
// lie inside it, and each box must be no wider or taller than it.
TEST(FitOnALaptop, EveryWindowAndItsBoxesFitTheWorkArea) {
    const QRect work = QApplication::primaryScreen()->availableGeometry();
    for (const window::WindowDescription* description : testing::AllWindows()) {
        // The separator is fixed, so the start-up texts do not depend on the machine that runs the
        // test.
        qt::ProgramWindow window(*description, ".");
        std::vector<QRect> boxes;
        // Instead of a modal run, each box is shown, laid out by processing events, measured by
        // its frame and closed, so triggering a command never blocks.
        window.SetMessagePresenter([&boxes](QMessageBox& box) {
            box.show();
            QApplication::processEvents();
            boxes.push_back(box.frameGeometry());
            box.close();
        });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(work.contains(window.frameGeometry()))
            << description->caption.data() << ": " << window.frameGeometry().width() << " x "
            << window.frameGeometry().height() << " in " << work.width() << " x " << work.height();
        // Each command opens one box through the presenter, so both together leave exactly two
        // measured boxes.
        for (const char* command : {"mnuHelp2", "mnuAbout"}) {
            QAction* action = window.findChild<QAction*>(QString::fromLatin1(command));
            ASSERT_NE(action, nullptr) << command;
            action->trigger();
        }
        ASSERT_EQ(boxes.size(), 2u);
        for (const QRect& box : boxes) {
            EXPECT_LE(box.height(), work.height()) << description->caption.data();
            EXPECT_LE(box.width(), work.width()) << description->caption.data();
        }
    }
}

}  // namespace
}  // namespace sarvo

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
