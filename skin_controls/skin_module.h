// The start of the skin library, which comes before any other use of it.
#pragma once

#include <optional>

#include "platform/win32.h"

namespace skin {

// Made at the start and only read afterwards, by any thread that makes an image.
inline std::optional<GUID> frameDimensionTimeGuid;

// Starts GDI+ for the rest of the process and registers the class TavikLoadDialog. Returns 0.
int SkinModuleStart();

}  // namespace skin
