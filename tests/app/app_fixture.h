// The whole program in this process, with a clock that the test sets and commands that are written
// down in place of being run. The timer ticks only when the test says so.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/start_up.h"
#include "platform/runtime/units.h"
#include "platform/seams.h"
#include "platform/threads.h"
#include "resources/builtin_images.h"
#include "resources/window_templates.h"
#include "tests/support/checks.h"
#include "tests/support/message_boxes.h"
#include "tests/support/pictures.h"
#include "tests/support/windows.h"

namespace test {

using namespace app;
using namespace platform;

enum class Fate { Succeeds, ExitsWithError, CannotStart, Hangs };

struct Command {
  std::wstring line;
  DWORD startedAt;
  bool hidden;
};

struct App {
  static constexpr int kNoon = 12 * 3600;
  static constexpr char kFailureBox[] =
      "error|友情提示|修复未能完成，请确认以管理员身份运行本程序后重试。";

  static inline int clockSeconds = kNoon;
  static inline std::vector<Command> commands;
  // By position, from 1; the other commands succeed.
  static inline std::map<std::size_t, Fate> fates;
  // In place of the system's functions of these names; null for one that is missing.
  static inline std::map<std::string, void*> systemFunctions;

  App();
  App(const App&) = delete;
  ~App();

  // Every test starts with an empty file for the driver.
  static void RemoveThunkDriver();
  static void ReportWow64();
  static void LetHungCommandsSucceed();

  // Each file is one colour, which tells its position and the edition.
  static void WriteSkinFolder(int edition = 0);
  static ARGB FileColor(int position, int edition = 0);
  static std::wstring SkinPath(const std::wstring& name);
  static void WriteSkinFile(const std::wstring& name, Bytes bytes);

  static void Click(Unit button);
  // Both return when the worker has got so far.
  static void BeginRepair();
  static void RunRepairToItsEnd();
  static void Tick(int secondsAfterNoon);
  static void TickToLastFrame();
  static void MinimiseAndRestore();

  static ARGB Pixel(int x, int y);
  static ARGB MainButtonPixel() { return Pixel(475, 421); }
  // Whether the progress area looks like that frame, or like that area of a background.
  static bool DiscShows(Bytes png);
  static bool CanClose();
};

}  // namespace test
