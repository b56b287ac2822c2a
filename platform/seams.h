// The few system calls whose answers a test can't wait for or provoke. The program itself never
// changes them.
#pragma once

#include "platform/win32.h"

namespace platform {

struct Seams {
  decltype(&GetLocalTime) getLocalTime = GetLocalTime;
  decltype(&CreateProcessW) createProcess = CreateProcessW;
  decltype(&GetProcAddress) getProcAddress = GetProcAddress;
  decltype(&GetWindowsDirectoryW) getWindowsDirectory = GetWindowsDirectoryW;
};

inline Seams seams;

}  // namespace platform
