// The kernel's version and WOW64 functions, found by name.
#pragma once

#include "platform/external_function.h"

namespace platform::kernel {

inline constexpr wchar_t kLibrary[] = L"kernel32.dll";

EXTERNAL_FUNCTION(kLibrary, , GetVersion);
EXTERNAL_FUNCTION(kLibrary, , IsWow64Process);
EXTERNAL_FUNCTION(kLibrary, , Wow64DisableWow64FsRedirection);
EXTERNAL_FUNCTION(kLibrary, , Wow64RevertWow64FsRedirection);

}  // namespace platform::kernel
