#include "skin_controls/caret.h"

#include "skin_controls/composition.h"
#include "skin_controls/paints.h"

namespace skin {

using namespace platform;

namespace {

// From the edit control's own caret to where GDI+ draws the same text.
constexpr int kCaretOffset = 5;

// The last one outlives the focus and stays until the process ends.
Gdiplus::GpImage* cachedComposite = nullptr;

// True while the line shows.
bool caretPhase = false;

void CaretBlinkTimer(HWND window, UINT /*message*/, UINT_PTR timerId, DWORD /*time*/) {
  if (timerId != kCaretTimerId) return;
  if (window != caretOwnerWindow || !focusedTextBox || !cachedComposite) return;
  caretPhase = !caretPhase;
  PresentLayered(caretOwnerWindow, cachedComposite, caretPhase);
}

}  // namespace

void GiveCaretTo(HWND textBox) {
  caretPhase = false;
  caretOwnerWindow = GetParent(textBox);
  focusedTextBox = textBox;
}

void TakeCaretAway() {
  focusedTextBox = nullptr;
  caretOwnerWindow = nullptr;
}

void CacheComposite(UniqueImage composite) {
  const UniqueImage previous{std::exchange(cachedComposite, composite.Detach())};
}

void CALLBACK CaretBlinkTimerEntry(HWND window, UINT message, UINT_PTR timerId, DWORD time) {
  CaretBlinkTimer(window, message, timerId, time);
}

void DrawEditCaret(HWND host, HWND textBox, Gdiplus::GpGraphics* graphics) {
  const Box box = WindowBox(textBox, host);
  POINT caret{};
  GetCaretPos(&caret);
  const int left = box.left + caret.x + kCaretOffset;
  const auto top = static_cast<int>(box.top + (box.height - kCaretHeight) / 2.0);
  const Gdiplus::RectF line = ToRectF({left, top, 0, kCaretHeight});
  const UniquePen pen = MakePen(RGB(0, 0, 0));
  GdipDrawLine(graphics, pen, line.X, line.Y, line.X, line.GetBottom());
}

}  // namespace skin
