#include "skin_controls/png_window.h"

#include "skin_controls/caret.h"
#include "skin_controls/composition.h"
#include "skin_controls/layered_input.h"
#include "skin_controls/skin_properties.h"
#include "skin_controls/subclassing.h"

namespace skin {
namespace {

void EnterLayeredMode(HWND control) {
  UnhookWindowProc(control);
  if (prop::kChildWndProc.Get(control)) return;
  const ControlType type = prop::kType.Get(control);
  if (type != ControlType::Button && type != ControlType::TextBox) return;
  WNDPROC layered = type == ControlType::Button ? LayeredButtonProcEntry : LayeredEditProcEntry;
  prop::kChildWndProc.Set(control, ReplaceWindowProc(control, layered));
}

}  // namespace

bool PngWindow::Attach(HWND window) {
  if (!IsWindow(window)) return false;
  handle_ = window;
  SetWindowLongA(window, GWL_EXSTYLE, WS_EX_LAYERED);
  CreateCaret(window, nullptr, 1, kCaretHeight);
  if (prop::kTime.Get(window) == 0) {
    SetTimer(window, kCaretTimerId, kCaretBlinkMs, CaretBlinkTimerEntry);
    prop::kTime.Set(window, kCaretTimerId);
  }
  return true;
}

bool PngWindow::SetBackImage(SkinImage image) {
  if (!IsValid() || !image) return false;
  prop::kBackImage.Set(handle_, image);
  ComposeSkin(handle_);
  return true;
}

bool PngWindow::SetBackImageFromData(platform::Bytes bytes) {
  // Without a host, nothing would ever free the image.
  return IsValid() && SetBackImage(ImageFromBytes(bytes));
}

void PngWindow::RefreshControls() {
  if (!IsValid()) return;
  for (HWND control : SkinControlsOf(handle_)) EnterLayeredMode(control);
  ComposeSkin(handle_);
}

void PngWindow::Move(Coordinate left, Coordinate top, Coordinate width, Coordinate height,
                     bool noRedraw) {
  platform::MoveWithin(nullptr, handle_, left, top, width, height, noRedraw);
}

LRESULT PngWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(handle_, message, wParam, lParam);
}

}  // namespace skin
