// The kernel's functions that are found by name.
#pragma once

#include "platform/external_function.h"

namespace platform::kernel {

inline constexpr wchar_t kLibrary[] = L"kernel32.dll";

EXTERNAL_FUNCTION(kLibrary, , GetVersion);
EXTERNAL_FUNCTION(kLibrary, , IsWow64Process);
EXTERNAL_FUNCTION(kLibrary, , Wow64DisableWow64FsRedirection);
EXTERNAL_FUNCTION(kLibrary, , Wow64RevertWow64FsRedirection);

// Windows 8 has it, and so have Vista and 7 once they are updated.
EXTERNAL_FUNCTION(kLibrary, , SetDefaultDllDirectories);

}  // namespace platform::kernel
