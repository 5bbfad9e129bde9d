/*
 * Drives qt::ReadCommandLine with the Sarvo window's program description and checks that the
 * decision is made before any window opens. Each table case gives the arguments, whether the
 * window opens, the exit status, and the expected starts of standard output and standard error. A
 * separate test checks that the Portuguese help names both options and the report file.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "renderers/qt/command_line.h"
#include "programs/sarvo/sarvo_window.h"

namespace sarvo::resistance {
namespace {

struct CommandLineCase {
    QStringList arguments;  // after the program's name
    bool openWindow;
    int exitStatus;
    const char* standardOutput;  // the start of what is printed there
    const char* standardError;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << "sarvo " << c.arguments.join(' ').toStdString(); }

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, DecidesBeforeAnyWindowOpens) {
    const CommandLineCase& c = GetParam();
    // The program name is prepended, because the cases list only what follows it.
    const command_line::CommandLineOutcome outcome = qt::ReadCommandLine(QStringList{QStringLiteral("sarvo")} + c.arguments, frmIO::SarvoWindow().program);
    EXPECT_EQ(outcome.openWindow, c.openWindow);
    EXPECT_EQ(outcome.exitStatus, c.exitStatus);
    // Only a prefix is compared, so an empty expectation matches any text. An empty output is
    // therefore checked only for cases that open the window.
    EXPECT_EQ(outcome.standardOutput.substr(0, std::string(c.standardOutput).size()), c.standardOutput);
    EXPECT_EQ(outcome.standardError.substr(0, std::string(c.standardError).size()), c.standardError);
    if (c.openWindow) {
        EXPECT_TRUE(outcome.standardOutput.empty() && outcome.standardError.empty());
    }
}

// The cases show that the first option read decides: "-h --version" prints the help, and "-x
// --version" fails on -x. Qt's own options, with their values, are passed on, while a lone
// "-platform" lacks its value.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        CommandLineCase{{}, true, 0, "", ""},
        CommandLineCase{{"--version"}, false, 0, "Sarvo " SARVO_VERSION "\n", ""},
        CommandLineCase{{"-v"}, false, 0, "Sarvo " SARVO_VERSION "\n", ""},
        CommandLineCase{{"--help"}, false, 0, "Uso: sarvo [opção]\n", ""},
        CommandLineCase{{"-h", "--version"}, false, 0, "Uso: sarvo [opção]\n", ""},
        // Qt's own options reach the window
        CommandLineCase{{"-platform", "offscreen"}, true, 0, "", ""},
        CommandLineCase{{"--style=Fusion", "-reverse"}, true, 0, "", ""},
        // anything else is a usage error, and no window opens
        CommandLineCase{{"--calcular"}, false, 2, "", "sarvo: opção desconhecida: calcular\n"},
        CommandLineCase{{"-x", "--version"}, false, 2, "", "sarvo: opção desconhecida: x\n"},
        CommandLineCase{{"Sarvo.txt"}, false, 2, "", "sarvo: argumento inesperado: Sarvo.txt\n"},
        CommandLineCase{{"-platform"}, false, 2, "", "sarvo: opção sem o valor"},
        CommandLineCase{{"--help=sim"}, false, 2, "", "sarvo: opção sem o valor"}));

TEST(CommandLineHelp, IsPortugueseAndNamesBothOptions) {
    const std::string help = qt::ReadCommandLine({QStringLiteral("sarvo"), QStringLiteral("--help")}, frmIO::SarvoWindow().program).standardOutput;
    for (const char* piece : {"Opções:", "-h, --help", "-v, --version", "Sarvo.txt"}) {
        EXPECT_NE(help.find(piece), std::string::npos) << piece;
    }
}

}  // namespace
}  // namespace sarvo::resistance
