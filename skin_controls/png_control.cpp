#include "skin_controls/png_control.h"

#include "skin_controls/host_hook.h"
#include "skin_controls/owner_button.h"
#include "skin_controls/subclassing.h"
#include "skin_controls/tooltip.h"
#include "skin_controls/window_style.h"

namespace skin {

bool PngControl::Attach(HWND control) {
  if (!IsWindow(control)) return false;
  HWND host = GetParent(control);
  if (prop::kType.Get(host) == ControlType::None) HookWindowProc(host, HostWindowProcEntry);
  // The host has to paint beneath the control, and the control after it.
  ModifyStyle(control, WS_CLIPSIBLINGS);
  ModifyStyleEx(control, 0, WS_EX_TRANSPARENT);
  ModifyStyle(host, WS_CLIPCHILDREN);
  handle_ = control;
  return true;
}

bool PngControl::SetProperty(const std::string& name, LONG value) {
  return SetPropA(handle_, name.c_str(), reinterpret_cast<HANDLE>(value));
}

LONG PngControl::GetProperty(const std::string& name) const {
  return reinterpret_cast<LONG>(GetPropA(handle_, name.c_str()));
}

LRESULT PngControl::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(handle_, message, wParam, lParam);
}

void PngControl::SetToolTip(const std::string& text, bool atCursor) {
  if (IsValid()) SetToolText(handle_, text, atCursor);
}

void PngControl::Move(Coordinate left, Coordinate top, Coordinate width, Coordinate height,
                      bool noRedraw) {
  platform::MoveWithin(GetParent(handle_), handle_, left, top, width, height, noRedraw);
}

void PngControl::Redraw() {
  // Given no window, InvalidateRect repaints every window on the desktop.
  if (handle_) InvalidateRect(handle_, nullptr, FALSE);
}

LRESULT PngControl::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return Send(message, wParam, lParam);
}

HWND PngControl::CreateButton(HWND host, int left, int top, int width, int height,
                              const std::string& text) {
  HWND button = CreateWindowExA(WS_EX_TRANSPARENT, "Button", text.c_str(), WS_CHILD | WS_VISIBLE,
                                left, top, width, height, host, nullptr, nullptr, nullptr);
  MakeButton(button);
  return button;
}

bool PngControl::MakeButton(HWND button, SkinImage normal) {
  if (!Attach(button)) return false;
  prop::kType.Set(button, ControlType::Button);
  if (normal) prop::kNormalImage.Set(button, normal);
  ModifyStyle(button, 0, BS_OWNERDRAW);
  HookWindowProc(button, OwnerButtonProcEntry);
  InvalidateControlArea(button);
  return true;
}

void PngControl::SetStateImages(OptionalImage normal, OptionalImage over, OptionalImage down,
                                OptionalImage disabled) {
  if (normal) prop::kNormalImage.Set(handle_, *normal);
  if (over) prop::kOverImage.Set(handle_, *over);
  if (down) prop::kDownImage.Set(handle_, *down);
  if (disabled) prop::kDisableImage.Set(handle_, *disabled);
}

void PngControl::SetStateImagesFromData(OptionalBytes normal, OptionalBytes over,
                                        OptionalBytes down, OptionalBytes disabled) {
  // Without a window, the images would be made only to be lost.
  if (!IsValid()) return;
  const auto decode = [](OptionalBytes png) {
    return png ? ImageFromBytes(*png) : OptionalImage{};
  };
  SetStateImages(decode(normal), decode(over), decode(down), decode(disabled));
}

void PngControl::SetBackType(Placement placement) { prop::kBackType.Set(handle_, placement); }

}  // namespace skin
