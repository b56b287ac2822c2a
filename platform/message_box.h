// Message boxes.
#pragma once

#include <string>

#include "platform/win32.h"

namespace platform {

// Until it is closed it blocks its owner, on top of which it stays, or without one every window of
// the calling thread.
void ShowMessageBox(const std::wstring& text, UINT style, const wchar_t* caption,
                    HWND owner = nullptr);

}  // namespace platform
