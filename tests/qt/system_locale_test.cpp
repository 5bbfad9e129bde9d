/*
 * Builds the Sarvo Qt window under the locale the environment gives and runs its calculation once,
 * comparing the written report byte for byte with a stored comma report. Unlike qt_test_main.cpp,
 * this file has its own main, which leaves LC_ALL as it was set.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>

#include "renderers/qt/program_window.h"
#include "renderers/qt/user_locale.h"
#include "programs/sarvo/report_file.h"
#include "programs/sarvo/sarvo_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

// Run with LC_ALL=pt_BR.UTF-8: the program takes the user's separator from the
// environment, shows the start-up texts with it, and reads and writes it.

namespace sarvo {
namespace {

using namespace sarvo::testing;

TEST(SystemLocale, BrazilianUserCalculatesWithTheStartupTexts) {
    // The separator must already come from the environment before the window is built.
    EXPECT_EQ(UserDecimalSeparator(), ",");
    ProgramWindow window{design::SarvoWindow()};
    std::vector<QMessageBox::Icon> icons;
    // The presenter notes each box's icon instead of showing it, so the run does not wait for a
    // user.
    window.SetMessagePresenter([&icons](QMessageBox& box) { icons.push_back(box.icon()); });
    // The six boxes whose start-up texts carry a decimal or a plain number, as this user should
    // see them.
    const char* const startup[][2] = {{"txtGmc", "1,4"}, {"txtGms", "1,15"}, {"txtDtx", "0,1"},
                                      {"txtAs1", "2,5"}, {"txtAs2", "2,5"},  {"txtfykMPa", "500"}};
    for (const auto& [name, text] : startup) {
        auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), text) << name;
    }

    ScratchFolder folder;
    window.findChild<QAction*>(QStringLiteral("mnuRun"))->trigger();
    // Exactly one box, an Information one, shows that the run succeeded.
    EXPECT_EQ(icons, std::vector<QMessageBox::Icon>{QMessageBox::Information});
    EXPECT_EQ(ReadBytes(ReportFile::kFileName), ReadBytes(std::string(SARVO_TEST_DATA_DIR) + "/startup_comma.txt"));
}

}  // namespace
}  // namespace sarvo

int main(int argc, char* argv[]) {
    // The offscreen platform is set only when no platform has been chosen already.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The application must exist before any test builds a widget.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
