// How the mouse and enabling change a button's state, in layered and in owner-draw mode alike.
#pragma once

#include <optional>

#include "skin_controls/skin_properties.h"

namespace skin {

// The state that the message sets, if any. When the mouse enters, it also asks Windows to report
// its leaving.
std::optional<ButtonState> TrackButtonState(HWND button, UINT message, WPARAM wParam);

}  // namespace skin
