// Putting a procedure of the skin's in front of a window's own.
#pragma once

#include "platform/win32.h"

namespace skin {

// Gives the procedure that the window had.
WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure);

// A window that is hooked already keeps the hook it has.
void HookWindowProc(HWND window, WNDPROC procedure);
void UnhookWindowProc(HWND window);
LRESULT CallSavedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace skin
