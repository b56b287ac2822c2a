#include "platform/runtime/runtime_error.h"

#include <array>

#include "platform/external_function.h"
#include "platform/runtime/arrays.h"
#include "platform/threads.h"
#include "tests/platform/sample_program.h"
#include "tests/support/message_boxes.h"

using namespace test;

namespace {

void CallMissingFunction() {
  ExternalFunction<decltype(GetVersion)>{L"kernel32.dll", "NoSuchFunction"}();
}

void AskDestroyedUnit() {
  DestroyWindow(GetUnitWindowHandle(Unit::First));
  GetUnitWindowHandle(Unit::First);
}

// With a tick while the box is open.
void FailOnWorker() {
  SetWindowsHookExW(
      WH_CALLWNDPROC,
      [](int /*code*/, WPARAM, LPARAM lParam) WINAPI -> LRESULT {
        if (reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_INITDIALOG) {
          SendMessageW(GetUnitWindowHandle(Unit::Clock), WM_TIMER, 0, 0);
        }
        return 0;
      },
      nullptr, GetCurrentThreadId());
  StartThread([] { ElementAt(std::array{1, 2}, 3); });
  RunMainMessageLoop();
  EndProgram(0);
}

void FailToCreateWindow() {
  DestroyWindow(GetUnitWindowHandle(Unit::Main));
  SetWindowsHookExW(
      WH_CBT,
      [](int code, WPARAM window, LPARAM) WINAPI -> LRESULT {
        return code == HCBT_CREATEWND && ClassOf(reinterpret_cast<HWND>(window)) == "RuntimeWindow";
      },
      nullptr, GetCurrentThreadId());
  LoadStartWindow(Unit::Main);
}

}  // namespace

TEST_CASE("a fatal error shows its text and ends with -1, without events or exit routine") {
  const std::pair<void (*)(), std::string> cases[] = {
      {[] {
         ElementAt(std::array{1, 2}, 0);
       },
       "错误代码：4\r\n\r\n错误信息：数组成员引用下标必须大于等于1"},
      {FailOnWorker, "错误代码：1\r\n\r\n错误信息：数组成员引用下标超出定义范围"},
      {AskDestroyedUnit, "错误信息：指定窗口或窗口组件不存在或尚未载入"},
      {FailToCreateWindow, "错误信息：载入启动窗口失败"},
      {CallMissingFunction,
       "错误信息：无法找到指定DLL库文件“kernel32.dll”中的输出命令“NoSuchFunction”"},
  };
  for (const auto& row : cases) {
    const Ending ending = EndingOf([&] {
      StartSample();
      RegisterExitRoutine([] { Report("exit routine"); });
      AnswerMessageBoxes();
      row.first();
    });
    CHECK(ending.exitCode == -1);
    CHECK(ending.reports ==
          "created\nowned-created\nmoved\nresized\nactivated\n"
          "error|错误|运行时出错!\r\n\r\n" +
              row.second + '\n');
  }
}
