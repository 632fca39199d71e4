// The program's own start (ui::ProgramMain, as app/main.cpp runs it), quitting once its first
// window is on the screen.

#include "bench/startup/first_frame.h"
#include "ui/forms/start.h"

int main(int argc, char* argv[]) {
    return quiravel::ui::ProgramMain(argc, argv, quiravel::bench::QuitAfterFirstFrame);
}
