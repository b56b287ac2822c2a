#include "platform/processes.h"

#include "platform/seams.h"

namespace platform {

constexpr DWORD kIdleWaitMs = 1000;

UniqueHandle RunCommandLine(std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION started{};
  if (!seams.createProcess(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           nullptr, &startup, &started)) {
    return {};
  }
  const UniqueHandle thread{started.hThread};
  WaitForInputIdle(started.hProcess, kIdleWaitMs);
  return UniqueHandle{started.hProcess};
}

bool WaitForSuccess(HANDLE process) {
  DWORD exitCode = 0;
  return WaitForSingleObject(process, INFINITE) == WAIT_OBJECT_0 &&
         GetExitCodeProcess(process, &exitCode) && exitCode == 0;
}

}  // namespace platform
