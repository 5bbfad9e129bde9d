/*
 * Under a Brazilian locale taken from the environment, the locale settings must read a comma as
 * the decimal separator and refuse a point, and a run with comma texts must show one information
 * message and write a report matching the stored comma sample.
 */
#include <gtest/gtest.h>

#include "calc/modRun.h"
#include "report/report_file.h"
#include "tests/fake_window.h"
#include "tests/file_bytes.h"
#include "tests/scratch_folder.h"
#include "ui/locale_regional_settings.h"

// Run with LC_ALL=pt_BR.UTF-8: the user's locale comes from the environment.

namespace sarvo {
namespace {

using namespace sarvo::testing;

TEST(SystemLocale, BrazilianUserReadsAndWritesCommas) {
    const LocaleRegionalSettings regional;
    EXPECT_EQ(regional.DecimalSeparator(), ",");
    EXPECT_EQ(regional.ParseNumber("1,4"), 1.4);
    EXPECT_FALSE(regional.ParseNumber("1.4").has_value());

    // The scratch folder is current while it lives, so the run writes its report there.
    ScratchFolder folder;
    FakeWindow window;
    window.UseCommas();
    modRun::RunCalculation(window, regional);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(ReadBytes(ReportFile::kFileName), ReadBytes(std::string(SARVO_TEST_DATA_DIR) + "/startup_comma.txt"));
}

}  // namespace
}  // namespace sarvo
