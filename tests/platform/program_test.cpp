#include "tests/platform/sample_program.h"

using namespace test;

namespace {

void ClickFirst(HWND main) {
  SendMessageW(main, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetWindow(main, GW_CHILD)));
}

}  // namespace

TEST_CASE("loading raises its events once and in order, and none while units are created") {
  // Clicks the first button each time the window hears of a new child.
  SetWindowsHookExW(
      WH_CALLWNDPROC,
      [](int /*code*/, WPARAM, LPARAM lParam) WINAPI -> LRESULT {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (call->message == WM_PARENTNOTIFY && LOWORD(call->wParam) == WM_CREATE) {
          ClickFirst(call->hwnd);
        }
        return 0;
      },
      nullptr, GetCurrentThreadId());
  StartSample();
  CHECK(events == "created owned-created moved resized activated ");

  events.clear();
  ClickFirst(GetUnitWindowHandle(Unit::Main));
  MoveUnit(Unit::Main, 5, 5);
  CHECK(events == "clicked moved ");
}

TEST_CASE("the end stops events, destroys the windows, then runs the exit routines in order") {
  const Ending ending = EndingOf([] {
    StartSample();
    RegisterExitRoutine([] { Report(IsUnitCreated(Unit::Main) ? "too early" : "first"); });
    RegisterExitRoutine([] { Report("second"); });
    SetWindowsHookExW(
        WH_CBT,
        [](int code, WPARAM, LPARAM) WINAPI -> LRESULT {
          if (code == HCBT_DESTROYWND && IsUnitCreated(Unit::First)) {
            ClickFirst(GetUnitWindowHandle(Unit::Main));
          }
          return 0;
        },
        nullptr, GetCurrentThreadId());
    EndProgram(3);
  });
  CHECK(ending.exitCode == 3);
  CHECK(ending.reports == "created\nowned-created\nmoved\nresized\nactivated\nfirst\nsecond\n");
}

TEST_CASE("a close request waits for the message loop, which ends with the last window") {
  StartSample();
  DestroyUnit(Unit::Main);
  CHECK(IsUnitCreated(Unit::Main));
  RunMainMessageLoop();
  CHECK_FALSE(IsUnitCreated(Unit::Main));
  CHECK_FALSE(IsUnitCreated(Unit::Owned));
}
