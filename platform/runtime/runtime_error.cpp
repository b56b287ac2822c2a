#include "platform/runtime/runtime_error.h"

#include "platform/message_box.h"
#include "platform/runtime/events.h"
#include "platform/runtime/ui_thread.h"
#include "platform/runtime/unit_registry.h"

namespace platform {

constexpr auto kFatalExitCode = static_cast<UINT>(-1);

void RaiseRuntimeError(int code, const std::wstring& message) {
  StopEvents();
  std::wstring text = L"运行时出错!";
  if (code != 0) text += L"\r\n\r\n错误代码：" + std::to_wstring(code);
  if (!message.empty()) text += L"\r\n\r\n错误信息：" + message;

  // Only the windows' own thread can block and destroy them. It also has to end the process, or
  // it would return to a message loop without windows and end the program normally.
  RunOnUiThread([&] {
    // A quit message, posted when the last window went, would close the box unread.
    MSG quit{};
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    ShowMessageBox(text, MB_ICONERROR, L"错误");
    DestroyAllWindows();
    ExitProcess(kFatalExitCode);
  });
  ExitProcess(kFatalExitCode);
}

void RaiseMissingUnit() { RaiseRuntimeError(0, L"指定窗口或窗口组件不存在或尚未载入"); }

}  // namespace platform
