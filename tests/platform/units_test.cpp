#include "platform/threads.h"
#include "tests/platform/sample_program.h"
#include "tests/support/pictures.h"

using namespace test;

namespace {

// Through the runtime's own message loop, which is where keys are handled.
void PressKeys(std::initializer_list<WPARAM> keys) {
  for (const WPARAM key : keys) {
    REQUIRE(GetFocus() != nullptr);
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 0);
    PostQuitMessage(0);
    RunMainMessageLoop();
  }
}

bool HasFocus(Unit unit) { return GetFocus() == GetUnitWindowHandle(unit); }

void StartAndSettle() {
  StartSample();
  PumpUntil([] { return false; }, 500);
}

}  // namespace

TEST_CASE("Tab goes round the stops that are visible and enabled, and Shift turns it back") {
  StartAndSettle();
  PressKeys({VK_TAB});
  CHECK(HasFocus(Unit::First));
  PressKeys({VK_TAB});
  CHECK(HasFocus(Unit::Second));

  SetUnitProperty(Unit::Second, Property::Disabled, true);
  CHECK(HasFocus(Unit::Main));
  PressKeys({VK_TAB, VK_TAB});
  CHECK(HasFocus(Unit::Third));
  PressKeys({VK_TAB});
  CHECK(HasFocus(Unit::First));

  SetUnitProperty(Unit::Second, Property::Disabled, false);
  BYTE keyboard[256]{};
  keyboard[VK_SHIFT] = 0x80;
  SetKeyboardState(keyboard);
  PressKeys({VK_TAB});
  CHECK(HasFocus(Unit::Third));
}

TEST_CASE("Esc closes the active window, also after its focused button was destroyed") {
  StartAndSettle();
  events.clear();
  LoadWindow(Unit::Owned, Unit::Main);
  CHECK(events.empty());
  PressKeys({VK_ESCAPE});
  CHECK_FALSE(IsUnitCreated(Unit::Owned));
  REQUIRE(IsUnitCreated(Unit::Main));

  SetFocus(GetUnitWindowHandle(Unit::First));
  SendMessageW(GetFocus(), WM_CLOSE, 0, 0);
  PressKeys({VK_ESCAPE});
  CHECK_FALSE(IsUnitCreated(Unit::Main));
}

TEST_CASE("a timer ticks once it has a period, and the same period again doesn't restart it") {
  StartSample();
  const auto ticked = [] { return events.ends_with("tick "); };
  CHECK_FALSE(PumpUntil(ticked, 400));
  CHECK(PumpUntil([&] {
    SetUnitProperty(Unit::Clock, Property::Period, 300);
    return ticked();
  }));
}

TEST_CASE("a worker's property change is made on the windows' thread, or not at all") {
  StartSample();
  HWND button = GetUnitWindowHandle(Unit::First);
  SetUnitProperty(Unit::Second, Property::Top, 99);
  CHECK(GetUnitProperty(Unit::Second, Property::Top) == 99);
  DestroyWindow(GetUnitWindowHandle(Unit::Second));
  CHECK(GetUnitProperty(Unit::Second, Property::Top) == 40);

  HANDLE worker = StartThread([] {
    SetUnitProperty(Unit::First, Property::Disabled, true);
    SetUnitProperty(Unit::Second, Property::Disabled, true);
  });
  Sleep(300);
  CHECK(IsWindowEnabled(button));
  CHECK(AnswerOtherThreadsUntil([&] { return !IsThreadRunning(worker); }));
  CHECK_FALSE(IsWindowEnabled(button));
}

TEST_CASE("a picture box blends its PNG with the window's colour, and shows no damaged one") {
  StartSample();
  HWND window = GetUnitWindowHandle(Unit::Owned);
  SetUnitProperty(Unit::Owned, Property::BackColor, RGB(0, 0, 255));
  const auto show = [&](Bytes png) {
    SetUnitProperty(Unit::Picture, Property::Picture, png);
    RefreshUnit(Unit::Owned);
    return PixelOf(WindowDC{window}, 14, 14);
  };
  const ByteSet red = SolidPng(5, 5, kRed);
  CHECK(show(red) == kRed);
  CHECK(PixelOf(WindowDC{window}, 15, 15) == kBlue);
  CHECK(show(SolidPng(5, 5, 0x00FF0000)) == kBlue);
  CHECK(show(Bytes{red}.first(red.size() - 20)) == kBlue);
}
