#include <cstdio>

#include <QApplication>

#include "qt/command_line.h"
#include "qt/frmIO.h"

int main(int argc, char* argv[]) {
    // Read before QApplication, so that --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const sarvo::CommandLineOutcome outcome = sarvo::ReadCommandLine(arguments);
    if (!outcome.openWindow) {
        std::fputs(outcome.standardOutput.c_str(), stdout);
        std::fputs(outcome.standardError.c_str(), stderr);
        return outcome.exitStatus;
    }

    QApplication app(argc, argv);
    sarvo::frmIO window;
    window.show();
    return QApplication::exec();
}
