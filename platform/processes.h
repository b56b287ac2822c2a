// Starting other programs.
#pragma once

#include <string>

#include "platform/handles.h"

namespace platform {

// Starts the command hidden, waits at most a second for it to become idle, and leaves it running.
// Gives its process, or null if it couldn't be started.
UniqueHandle RunCommandLine(std::wstring commandLine);

// Waits for the process to end; true if its exit code is 0.
bool WaitForSuccess(HANDLE process);

}  // namespace platform
