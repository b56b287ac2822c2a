// Running as a 32-bit process on 64-bit Windows.
#pragma once

namespace app {

bool IsWow64();

// Both act on the calling thread alone; true on success. While redirection is off, System32 is the
// real 64-bit system folder.
bool DisableFsRedirection(void*& oldValue);
bool RevertFsRedirection(void* oldValue);

}  // namespace app
