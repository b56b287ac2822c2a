#include "skin_controls/button_state.h"

namespace skin {

ButtonState GetDrawState(HWND control) { return prop::kDrawState.Get(control); }

SkinImage GetStateImage(HWND control, ButtonState state) {
  SkinImage image = nullptr;
  if (state == ButtonState::Hover) image = prop::kOverImage.Get(control);
  if (state == ButtonState::Pressed) image = prop::kDownImage.Get(control);
  if (state == ButtonState::Disabled) image = prop::kDisableImage.Get(control);
  return image ? image : prop::kNormalImage.Get(control);
}

std::optional<ButtonState> TrackButtonState(HWND button, UINT message, WPARAM wParam) {
  using enum ButtonState;
  switch (message) {
    case WM_MOUSEMOVE: {
      const ButtonState state = GetDrawState(button);
      if (state == Hover || state == Pressed) return std::nullopt;
      TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, button, 0};
      TrackMouseEvent(&request);
      return Hover;
    }
    case WM_MOUSELEAVE:
      return Normal;
    case WM_LBUTTONDOWN:
      return Pressed;
    case WM_LBUTTONUP:
      return GetDrawState(button) == Pressed ? Hover : Normal;
    case WM_ENABLE:
      return wParam ? Normal : Disabled;
    default:
      return std::nullopt;
  }
}

}  // namespace skin
