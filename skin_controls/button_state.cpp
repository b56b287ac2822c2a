#include "skin_controls/button_state.h"

#include "skin_controls/control_drawing.h"

namespace skin {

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
