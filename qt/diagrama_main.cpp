/*
 * Runs the shared window program with the Diagrama window's description.
 */
#include "diagrama/diagrama_window.h"
#include "qt/window_program.h"

int main(int argc, char* argv[]) {
    return sarvo::RunWindowProgram(argc, argv, sarvo::diagrama::DiagramaWindow());
}
