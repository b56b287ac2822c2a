// The look of a layered host: its background and skin controls, composed into one bitmap and handed
// to Windows whole.
#pragma once

#include <vector>

#include "platform/gdiplus_api.h"

namespace skin {

// Composes the host and shows the result. Given handBack, it puts the composite there instead and
// shows nothing.
void ComposeSkin(HWND host, platform::UniqueImage* handBack = nullptr);

// Shows the image as the host's whole look. The caret is drawn over it, never into it.
void PresentLayered(HWND host, Gdiplus::GpImage* image, bool drawCaret);

// The host's direct children that are skin controls, from the top of the z-order down.
std::vector<HWND> SkinControlsOf(HWND host);

}  // namespace skin
