#include "tests/support/message_boxes.h"

#include "tests/support/child_process.h"
#include "tests/support/windows.h"

namespace test {
namespace {

constexpr int kTextId = 0xFFFF;

std::string IconOf(HWND box) {
  auto* icon = reinterpret_cast<HICON>(SendDlgItemMessageW(box, stc1, STM_GETICON, 0, 0));
  if (icon == LoadIconW(nullptr, IDI_ERROR)) return "error";
  return icon == LoadIconW(nullptr, IDI_INFORMATION) ? "information" : "other";
}

LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && call->message == WM_INITDIALOG) {
    HWND box = call->hwnd;
    Report(shownBoxes.emplace_back(IconOf(box) + '|' + TextOf(box) + '|' +
                                   TextOf(GetDlgItem(box, kTextId))));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void AnswerMessageBoxes() {
  SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
}

}  // namespace test
