// Painting an owner-drawn skin button: its state's image over a snapshot of what lies beneath it.
#pragma once

#include "platform/win32.h"

namespace skin {

// For WM_PAINT: takes a new snapshot, then paints.
void OwnerButtonOnPaint(HWND window);

// Into the button's window without a DC. Before the first snapshot it paints nothing.
void PaintOwnerButton(HWND window, HDC dc = nullptr);

}  // namespace skin
