// A button's state, its image and how input changes it, in layered and owner-draw mode alike.
#pragma once

#include <optional>

#include "skin_controls/skin_properties.h"

namespace skin {

ButtonState GetDrawState(HWND control);

// The normal image stands in for a state that has none.
SkinImage GetStateImage(HWND control, ButtonState state);

// The state that the message sets, if any. When the mouse enters, it also asks Windows to report
// its leaving.
std::optional<ButtonState> TrackButtonState(HWND button, UINT message, WPARAM wParam);

}  // namespace skin
