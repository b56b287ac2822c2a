// The life of a program: start, message loop and end.
#pragma once

#include "platform/runtime/templates.h"

namespace platform {

// Comes first, and makes the calling thread the user-interface thread. Both tables must outlive
// the program. Afterwards the current directory is the program's.
void InitialiseRuntime(std::span<const WindowTemplate> windows,
                       std::span<const EventBinding> bindings);

// EndProgram runs the routines in the order of registration; a fatal runtime error runs none.
void RegisterExitRoutine(void (*routine)());

// Returns when no window is left.
void RunMainMessageLoop();

// Stops the events, destroys the windows, runs the exit routines and ends the process, without
// waiting for other threads.
[[noreturn]] void EndProgram(int exitCode);

}  // namespace platform
