#include "tests/support/child_process.h"

#include <cstdlib>

#include "platform/handles.h"

namespace test {

constexpr char kChosenCall[] = "TEST_CHILD_CALL";

Ending EndingOf(const std::function<void()>& code) {
  static int calls = 0;
  const std::string thisCall = std::to_string(++calls);
  if (const char* chosen = std::getenv(kChosenCall)) {
    if (chosen != thisCall) return {};
    code();
    ExitProcess(kReturned);
  }

  // Wine starts explorer.exe for the first process that needs the desktop. Started by the child, it
  // would inherit the pipe and hold it open after the child has ended.
  GetDesktopWindow();

  platform::UniqueHandle readEnd;
  platform::UniqueHandle writeEnd;
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  CreatePipe(readEnd.Out(), writeEnd.Out(), &inheritable, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION child{};
  SetEnvironmentVariableA(kChosenCall, thisCall.c_str());
  CreateProcessW(nullptr, GetCommandLineW(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                 &child);
  const platform::UniqueHandle process{child.hProcess};
  const platform::UniqueHandle thread{child.hThread};
  writeEnd = {};

  std::string reports;
  char buffer[512];
  for (DWORD read = 0; ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0;) {
    reports.append(buffer, read);
  }
  DWORD exitCode = STILL_ACTIVE;
  WaitForSingleObject(process, INFINITE);
  GetExitCodeProcess(process, &exitCode);
  return {static_cast<int>(exitCode), reports};
}

void Report(const std::string& line) {
  if (!std::getenv(kChosenCall)) return;
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), (line + '\n').data(), line.size() + 1, &written,
            nullptr);
}

}  // namespace test
