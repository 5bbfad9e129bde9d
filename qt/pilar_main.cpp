/*
 * Runs the shared window program with the Pilar window's description.
 */
#include "pilar/pilar_window.h"
#include "qt/window_program.h"

int main(int argc, char* argv[]) { return sarvo::RunWindowProgram(argc, argv, sarvo::pilar::PilarWindow()); }
