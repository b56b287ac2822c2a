// The window procedures of buttons and text boxes in a layered host. They have the host composed
// anew when the control's look changes, and leave all else to the control's own procedure.
#pragma once

#include "platform/win32.h"

namespace skin {

LRESULT CALLBACK LayeredButtonProcEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK LayeredEditProcEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace skin
