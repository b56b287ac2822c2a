#include "platform/runtime/ui_thread.h"

#include "platform/win32.h"

namespace platform {
namespace {

// Above WM_USER, so that Windows keeps processes with fewer rights from sending it.
constexpr UINT kRunWork = WM_APP;

HWND mailbox = nullptr;

LRESULT CALLBACK MailboxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kRunWork) return DefWindowProcW(window, message, wParam, lParam);
  (*reinterpret_cast<const std::function<void()>*>(lParam))();
  return 0;
}

}  // namespace

void AdoptUiThread() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = MailboxProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"RuntimeMailbox";
  RegisterClassW(&windowClass);
  mailbox = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            windowClass.hInstance, nullptr);
}

void RunOnUiThread(const std::function<void()>& work) {
  if (mailbox) {
    SendMessageW(mailbox, kRunWork, 0, reinterpret_cast<LPARAM>(&work));
  } else {
    work();
  }
}

}  // namespace platform
