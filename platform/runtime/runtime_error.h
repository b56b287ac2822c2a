// Fatal runtime errors.
#pragma once

#include <string>

namespace platform {

// From any thread: stops the events, tells the user, destroys the windows and ends the process
// with exit code -1, without the exit routines. A code of 0 or an empty message is left out.
[[noreturn]] void RaiseRuntimeError(int code, const std::wstring& message);

[[noreturn]] void RaiseMissingUnit();

}  // namespace platform
