#include "skin_controls/host_hook.h"

#include <commctrl.h>

#include "skin_controls/owner_button_painting.h"
#include "skin_controls/skin_properties.h"
#include "skin_controls/subclassing.h"

namespace skin {
namespace {

constexpr int HighWord(WPARAM value) { return static_cast<int>(value) >> 16; }

LRESULT HostOnNotify(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header && header->code == NM_CUSTOMDRAW &&
      prop::kType.Get(header->hwndFrom) == ControlType::Button) {
    PaintOwnerButton(header->hwndFrom);
  }
  return CallSavedProc(host, message, wParam, lParam);
}

LRESULT HostOnCtlColor(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* dc = reinterpret_cast<HDC>(wParam);
  auto* control = reinterpret_cast<HWND>(lParam);
  const ControlType type = prop::kType.Get(control);
  if (type == ControlType::None) return CallSavedProc(host, message, wParam, lParam);
  if (type == ControlType::TextBox) SetTextColor(dc, prop::kTextColor.Get(control));
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

LRESULT HostOnCommand(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* control = reinterpret_cast<HWND>(lParam);
  const int code = HighWord(wParam);
  if (prop::kType.Get(control) == ControlType::TextBox &&
      (code == EN_CHANGE || code == EN_HSCROLL || code == EN_VSCROLL)) {
    InvalidateRect(control, nullptr, TRUE);
  }
  return CallSavedProc(host, message, wParam, lParam);
}

LRESULT HostWindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NOTIFY:
      return HostOnNotify(host, message, wParam, lParam);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return HostOnCtlColor(host, message, wParam, lParam);
    case WM_COMMAND:
      return HostOnCommand(host, message, wParam, lParam);
    default:
      return CallSavedProc(host, message, wParam, lParam);
  }
}

}  // namespace

LRESULT CALLBACK HostWindowProcEntry(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
  return HostWindowProc(host, message, wParam, lParam);
}

}  // namespace skin
