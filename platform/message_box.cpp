#include "platform/message_box.h"

namespace platform {

void ShowMessageBox(const std::wstring& text, UINT style, const wchar_t* caption, HWND owner) {
  HWND active = GetActiveWindow();
  MessageBoxW(owner, text.c_str(), caption, style | MB_TASKMODAL);
  // A box without an owner hands the keyboard to whichever window lies on top.
  if (IsWindow(active)) SetActiveWindow(active);
}

}  // namespace platform
