/*
 * Windows entry point: runs the DiagramaWindow description as a window program and returns its
 * result.
 */
#include <windows.h>

#include "diagrama/diagrama_window.h"
#include "win/window_program.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    return sarvo::RunWindowProgram(instance, showCommand, sarvo::diagrama::DiagramaWindow());
}
