// Reading a window's text.
#pragma once

#include <string>

#include "platform/win32.h"

namespace platform {

inline std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(length, L'\0');
  text.resize(GetWindowTextW(window, text.data(), length + 1));
  return text;
}

}  // namespace platform
