#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>

#include "renderers/qt/program_window.h"
#include "renderers/qt/user_locale.h"
#include "tests/support/kinds_window.h"

// Run with LC_ALL=pt_BR.UTF-8: the renderer takes the user's separator from the
// environment, shows the start-up numbers with it, and hands it to the run.

namespace sarvo {
namespace {

TEST(SystemLocale, ABrazilianUserSeesAndTypesTheComma) {
    EXPECT_EQ(qt::UserDecimalSeparator(), ",");
    qt::ProgramWindow window{testing::KindsWindow()};
    std::vector<std::string> shown;
    window.SetMessagePresenter([&shown](QMessageBox& box) { shown.push_back(box.text().toStdString()); });
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txtNumber"))->text(), "2,5");
    window.findChild<QAction*>(QStringLiteral("mnuRun"))->trigger();
    EXPECT_EQ(shown, std::vector<std::string>{"2,5|P1.A|A 1\n|Rigidez kapa aproximada"});
}

}  // namespace
}  // namespace sarvo

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
