#include "app/start_up.h"
#include "platform/runtime/program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { platform::EndProgram(app::ProgramEntry()); }
