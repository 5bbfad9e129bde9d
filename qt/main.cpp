#include "qt/window_program.h"
#include "window/window_design.h"

int main(int argc, char* argv[]) { return sarvo::RunWindowProgram(argc, argv, sarvo::design::SarvoWindow()); }
