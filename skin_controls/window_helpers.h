// Changes that the skin makes to windows: their procedure, their styles and their place.
#pragma once

#include <optional>

#include "platform/win32.h"

namespace skin {

// Gives the procedure that the window had.
WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure);

// A window that is hooked already keeps the hook it has.
void HookWindowProc(HWND window, WNDPROC procedure);
void UnhookWindowProc(HWND window);
LRESULT CallSavedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// True if the style changed; only then, and only with SetWindowPos flags, is that called too.
bool ModifyStyle(HWND window, DWORD remove = 0, DWORD add = 0, UINT flags = 0);
bool ModifyStyleEx(HWND window, DWORD remove = 0, DWORD add = 0, UINT flags = 0);

// A position or size; left out, it stays as it is.
using Coordinate = std::optional<int>;

// The position counts from the client area of `origin`, or from the screen's corner without one.
void MoveWithin(HWND origin, HWND window, Coordinate left, Coordinate top, Coordinate width,
                Coordinate height, bool noRedraw);

}  // namespace skin
