/*
 * Windows entry point: runs the SarvoWindow description as a window program and returns its
 * result.
 */
#include <windows.h>

#include "win/window_program.h"
#include "window/window_design.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    return sarvo::RunWindowProgram(instance, showCommand, sarvo::design::SarvoWindow());
}
