#include <windows.h>

#include "win/frmIO.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    sarvo::frmIO window(instance);
    window.EndProgramWhenClosed();
    window.Show(showCommand);
    return sarvo::RunMessageLoop(window.Handle());
}
