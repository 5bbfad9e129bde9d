#include <gtest/gtest.h>

#include "platform/files/report_error.h"
#include "platform/report/report_bytes.h"

// A report's text as its file holds it: Windows-1252, and refused where a character has
// no place in that code page rather than written as something else.

namespace sarvo {
namespace {

TEST(ReportBytes, IsTheTextInWindows1252) {
    EXPECT_EQ(report::ReportBytes(" Verificação\r\n"), " Verifica\xE7\xE3o\r\n");
    EXPECT_THROW(report::ReportBytes("\xE2\x88\x92"), files::ReportError);  // the minus sign has no place
}

}  // namespace
}  // namespace sarvo
