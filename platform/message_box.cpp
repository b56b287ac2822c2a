#include "platform/message_box.h"

#include <algorithm>
#include <cstdlib>

#include "platform/handles.h"
#include "platform/window_geometry.h"
#include "platform/window_text.h"

namespace platform {
namespace {

constexpr int kTextControlId = 0xFFFF;

SIZE TextSize(HWND control, HFONT font, const wchar_t* text) {
  const WindowDC dc{control};
  const ScopedSelection selection{dc, font};
  RECT area{};
  DrawTextW(dc, text, -1, &area, DT_CALCRECT | DT_NOPREFIX);
  return {area.right, area.bottom};
}

void GrowToFit(HWND box, HWND label, SIZE needed) {
  const Box text = WindowBox(label, box);
  const int wider = std::max<int>(0, needed.cx - text.width);
  const int taller = std::max<int>(0, needed.cy - text.height);
  MoveWithin(box, label, {}, {}, text.width + wider, text.height + taller, false);

  HWND button = GetDlgItem(box, IDOK);
  const Box place = WindowBox(button, box);
  MoveWithin(box, button, place.left + wider / 2, place.top + taller, {}, {}, false);

  const Box frame = WindowBox(box);
  MoveWithin(nullptr, box, frame.left - wider / 2, {}, frame.width + wider, frame.height + taller,
             false);
}

// Under a Western code page without font linking, the box's font draws Chinese as empty boxes.
// They give themselves away by being narrow: a real character is square.
void MakeChineseLegible(HWND box) {
  HWND label = GetDlgItem(box, kTextControlId);
  auto* own = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
  LOGFONTW description{};
  if (!GetObjectW(own, sizeof description, &description)) return;
  if (TextSize(label, own, L"中").cx * 5 >= std::abs(description.lfHeight) * 4) return;

  description.lfCharSet = GB2312_CHARSET;
  lstrcpynW(description.lfFaceName, L"SimSun", LF_FACESIZE);
  // Serves every box until the process ends.
  static HFONT chinese = CreateFontIndirectW(&description);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(chinese), FALSE);
  GrowToFit(box, label, TextSize(label, chinese, WindowText(label).c_str()));
}

LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && call->message == WM_INITDIALOG) MakeChineseLegible(call->hwnd);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void ShowMessageBox(const std::wstring& text, UINT style, const wchar_t* caption, HWND owner) {
  const Owned<HHOOK, UnhookWindowsHookEx> hook{
      SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId())};
  HWND active = GetActiveWindow();
  MessageBoxW(owner, text.c_str(), caption, style | MB_TASKMODAL);
  // Windows hands the keyboard to the owner, or without one to whichever window lies on top.
  if (IsWindow(active)) SetActiveWindow(active);
}

}  // namespace platform
