// Drawing one skin control into its host's composite, from the control's properties.
#pragma once

#include <string>

#include "skin_controls/skin_properties.h"

namespace skin {

// Draws hidden controls too.
void DrawControl(HWND host, HWND control, Gdiplus::GpGraphics* graphics);

std::string GetControlText(HWND control);

}  // namespace skin
