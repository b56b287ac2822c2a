// The commands that make up a repair, and the system folders that they are run from.
#pragma once

#include "app/command_run.h"

namespace app {

// Fills system32Dir and sysWow64Dir.
void InitSystemPaths();

CommandRun RepairOn32Bit();

// Needs file-system redirection switched off.
CommandRun RepairOn64Bit();

}  // namespace app
