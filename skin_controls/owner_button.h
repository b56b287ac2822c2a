// The behaviour of a skin button on an ordinary window, where it paints itself.
#pragma once

#include "platform/win32.h"

namespace skin {

LRESULT CALLBACK OwnerButtonProcEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Has the host repaint beneath the control before the control takes its next snapshot.
void InvalidateControlArea(HWND window);

}  // namespace skin
