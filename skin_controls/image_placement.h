// Where an image goes within a control.
#pragma once

#include "platform/window_geometry.h"
#include "skin_controls/skin_properties.h"

namespace skin {

// Shrinks the image's size to fit the box, keeping the aspect; never enlarges it.
SIZE FitSize(SIZE image, SIZE box);

// At its natural size the image may reach beyond the box.
void DrawPlaced(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, platform::Box box,
                Placement placement);

}  // namespace skin
