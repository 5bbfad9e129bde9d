/*
 * Windows entry point passing PilarWindow and the show command to RunWindowProgram.
 */
#include <windows.h>

#include "pilar/pilar_window.h"
#include "win/window_program.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    return sarvo::RunWindowProgram(instance, showCommand, sarvo::pilar::PilarWindow());
}
