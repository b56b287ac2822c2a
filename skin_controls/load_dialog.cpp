#include "skin_controls/load_dialog.h"

#include "skin_controls/skin_properties.h"

namespace skin {
namespace {

// In this order: the thread may be using the image, and the image reads the memory.
void EndWhatTheWindowHolds(HWND window) {
  if (const platform::UniqueHandle thread{prop::kThread.Get(window)}) TerminateThread(thread, 0);
  if (SkinImage image = prop::kImage.Get(window)) platform::GdipDisposeImage(image);
  if (HGLOBAL block = prop::kStream.Get(window)) GlobalFree(block);
}

LRESULT CALLBACK LoadDialogWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) EndWhatTheWindowHolds(window);
  const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_LBUTTONDOWN && prop::kHitMove.Get(window) == 1) {
    ReleaseCapture();
    SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
  }
  return result;
}

}  // namespace

void RegisterLoadDialogClass() {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = LoadDialogWndProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = "TavikLoadDialog";
  RegisterClassExA(&windowClass);
}

}  // namespace skin
