// The objects behind the templates' windows and units. They live as long as the program, while
// their Windows windows come and go. Internal to the runtime.
#pragma once

#include "platform/runtime/top_window.h"

namespace platform {

void LoadTemplates(std::span<const WindowTemplate> templates);

// An id that no template has is a fatal runtime error.
UnitObject& FindUnit(Unit id);
TopWindow& FindTopWindow(Unit id);

// Null for a window that isn't the runtime's.
TopWindow* TopWindowFromHandle(HWND handle);

void DestroyAllWindows();

}  // namespace platform
