/*
 * Starts Qt, shows the one frmIO window and returns the event loop's exit code.
 */
#include <QApplication>

#include "ui/frmIO.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    sarvo::frmIO window;
    window.show();
    return QApplication::exec();
}
