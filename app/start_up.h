// The order in which the program starts, and which handler each event goes to.
#pragma once

namespace app {

// Everything up to the message loop: afterwards both windows are on the screen.
void StartProgram();

// Starts the program and returns 0 when its windows are closed.
int ProgramEntry();

}  // namespace app
