// The caret of a text box in a layered host, where Windows' own is never seen.
#pragma once

#include "platform/gdiplus_api.h"

namespace skin {

inline constexpr UINT_PTR kCaretTimerId = 64;
inline constexpr UINT kCaretBlinkMs = 500;
inline constexpr int kCaretHeight = 12;

// The text box that has the focus and its host; both null while there is none.
inline HWND focusedTextBox = nullptr;
inline HWND caretOwnerWindow = nullptr;

// The caret starts hidden, and shows on the next tick.
void GiveCaretTo(HWND textBox);
void TakeCaretAway();

// Keeps the caret owner's latest composite, so that blinking needs no composing.
void CacheComposite(platform::UniqueImage composite);

void CALLBACK CaretBlinkTimerEntry(HWND window, UINT message, UINT_PTR timerId, DWORD time);

void DrawEditCaret(HWND host, HWND textBox, Gdiplus::GpGraphics* graphics);

}  // namespace skin
