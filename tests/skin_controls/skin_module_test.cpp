#include "platform/threads.h"
#include "skin_controls/utf16_text.h"
#include "tests/skin_controls/host_fixture.h"

using namespace test;

namespace {

HWND MakeLoadDialog() {
  return CreateWindowExA(0, "TavikLoadDialog", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

TEST_CASE_FIXTURE(Skin, "the start makes the time dimension's identifier from converted text") {
  constexpr BYTE kExpected[] = {0x6D, 0xBD, 0xED, 0x6A, 0xB5, 0x3F, 0x8A, 0x41,
                                0x83, 0xA6, 0x7F, 0x45, 0x22, 0x9D, 0xC8, 0x72};
  CHECK(frameDimensionTimeGuid == std::bit_cast<GUID>(kExpected));
  REQUIRE(GetACP() == 936);
  CHECK(TextToUtf16("\xCB\xCE\xCC\xE5") == std::vector{L'宋', L'体', L'\0'});
  CHECK(TextToUtf16("") == std::vector{L'\0'});
}

TEST_CASE_FIXTURE(Skin, "a load dialog ends its thread, image and memory when it is destroyed") {
  CHECK(DestroyWindow(MakeLoadDialog()));

  HANDLE thread = StartThread([] { Sleep(INFINITE); });
  UniqueHandle watch;
  DuplicateHandle(GetCurrentProcess(), thread, GetCurrentProcess(), watch.Out(), SYNCHRONIZE, FALSE,
                  0);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
  HWND dialog = MakeLoadDialog();
  SetPropA(dialog, "Tavik_Thread", thread);
  SetPropA(dialog, "Tavik_Image", Solid(1, 1, kRed));
  SetPropA(dialog, "Tavik_Stream", block);
  Sleep(300);
  DestroyWindow(dialog);

  DWORD exitCode = 0;
  CHECK_FALSE(GetExitCodeThread(thread, &exitCode));
  CHECK(GlobalFlags(block) == GMEM_INVALID_HANDLE);
  CHECK(LiveGdiplusObjects() == 0);
  CHECK(WaitForSingleObject(watch, 5000) == WAIT_OBJECT_0);
}

TEST_CASE_FIXTURE(Skin, "a load dialog is dragged by its body only when TavikHitMove is 1") {
  static WNDPROC classProc = nullptr;
  static int drags = 0;
  HWND dialog = MakeLoadDialog();
  classProc = ReplaceWindowProc(dialog, [](HWND w, UINT message, WPARAM wp, LPARAM lp) WINAPI {
    if (message != WM_NCLBUTTONDOWN) return CallWindowProcA(classProc, w, message, wp, lp);
    drags += wp == HTCAPTION;
    return LRESULT{0};
  });
  for (const int value : {0, 2, 1}) {
    SetPropA(dialog, "TavikHitMove", reinterpret_cast<HANDLE>(value));
    SendMessageA(dialog, WM_LBUTTONDOWN, 0, 0);
    CHECK(drags == (value == 1));
  }
}
