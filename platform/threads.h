// Worker threads.
#pragma once

#include <chrono>

#include "platform/win32.h"

namespace platform {

// The new thread's handle, or null if none could be made.
HANDLE StartThread(void (*routine)());

// False for null.
bool IsThreadRunning(HANDLE thread);

void ForceEndThread(HANDLE thread);

// Blocks the calling thread.
void Delay(std::chrono::milliseconds duration);

}  // namespace platform
