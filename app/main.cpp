/*
 * Hands the command line to ProgramMain and returns its result as the exit code.
 */
#include "ui/forms/start.h"

int main(int argc, char* argv[]) {
    return quiravel::ui::ProgramMain(argc, argv);
}
