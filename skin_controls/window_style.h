// Changing bits of a window's style.
#pragma once

#include "platform/win32.h"

namespace skin {

// True if the style changed; only then, and only with SetWindowPos flags, is that called too.
bool ModifyStyle(HWND window, DWORD remove = 0, DWORD add = 0, UINT flags = 0);
bool ModifyStyleEx(HWND window, DWORD remove = 0, DWORD add = 0, UINT flags = 0);

}  // namespace skin
