// Skin images, made from the bytes of image files.
#pragma once

#include "platform/bytes.h"
#include "platform/gdiplus_api.h"

namespace skin {

// Null is no image. A skin image is never disposed: any window may still have it in a property.
using SkinImage = Gdiplus::GpImage*;

// Null if GDI+ can't decode the bytes. The image has its own copy of them. Any thread may call it.
SkinImage ImageFromBytes(platform::Bytes bytes);

SIZE ImageSize(Gdiplus::GpImage* image);

}  // namespace skin
