// Looking at real windows, and letting them work.
#pragma once

#include <functional>
#include <string>

#include "platform/window_geometry.h"

namespace test {

// The stored text in UTF-8, as the taskbar would read it.
inline std::string TextOf(HWND window) {
  wchar_t wide[256]{};
  InternalGetWindowText(window, wide, std::size(wide));
  char text[1024]{};
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr);
  return text;
}

inline std::string ClassOf(HWND window) {
  char name[64]{};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Handles messages of the given PM_QS_ kinds, or of all, until the condition holds; false if it
// still doesn't after the time.
inline bool PumpUntil(const std::function<bool()>& condition, DWORD ms = 20000, UINT kinds = 0) {
  for (const DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(5)) {
    for (MSG message{}; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | kinds);) {
      DispatchMessageW(&message);
      if (condition()) return true;
    }
    if (condition()) return true;
  }
  return false;
}

// Timers and the mouse stay out of it.
inline bool AnswerOtherThreadsUntil(const std::function<bool()>& condition) {
  return PumpUntil(condition, 20000, PM_QS_SENDMESSAGE);
}

}  // namespace test
