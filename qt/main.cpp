/*
 * Runs the shared window program with the Sarvo window's description.
 */
#include "qt/window_program.h"
#include "sarvo/sarvo_window.h"

int main(int argc, char* argv[]) { return sarvo::RunWindowProgram(argc, argv, sarvo::design::SarvoWindow()); }
