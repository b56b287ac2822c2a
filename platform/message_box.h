// Message boxes.
#pragma once

#include <string>

#include "platform/win32.h"

namespace platform {

// Has no owner, and blocks every window of the calling thread until it is closed.
void ShowMessageBox(const std::wstring& text, UINT style, const wchar_t* caption);

}  // namespace platform
