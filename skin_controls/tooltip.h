// The one tooltip window that all skin controls share.
#pragma once

#include <string>

#include "platform/win32.h"

namespace skin {

// Adds the control's client area as a tool the first time, and replaces its text after that.
void SetToolText(HWND control, std::string text, bool atCursor);

}  // namespace skin
