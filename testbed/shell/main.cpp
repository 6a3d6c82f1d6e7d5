/*
 * Passes the command line on and returns the program's exit status.
 */
#include "shell/program.h"

int main(int argc, char** argv) { return vexbed::RunProgram(argc, argv); }
