// The hook on a host's window procedure, which answers for the host what its skin controls ask.
#pragma once

#include "platform/win32.h"

namespace skin {

LRESULT CALLBACK HostWindowProcEntry(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace skin
