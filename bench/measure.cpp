// Runs camera-repair.exe side by side with the bare program, from outside, and prints the figures.
#include "platform/files.h"
#include "platform/handles.h"
#include "platform/window_geometry.h"

// After windows.h, which they need.
#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>

using namespace platform;

namespace {

constexpr int kLaunches = 15;
constexpr int kCompositions = 61;
constexpr int kHoverChanges = 1000;
constexpr DWORD kIdleMs = 10000;

double NowMs() {
  LARGE_INTEGER count{};
  LARGE_INTEGER perSecond{};
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&perSecond);
  return 1000.0 * static_cast<double>(count.QuadPart) / static_cast<double>(perSecond.QuadPart);
}

// A started program, from the moment that its composed window is visible.
class Running : Scoped {
 public:
  explicit Running(const std::wstring& exe) {
    const double start = NowMs();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    CreateProcessW(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                   &started_);
    while (!window_) {
      if (WaitForSingleObject(started_.hProcess, 2) != WAIT_TIMEOUT) {
        std::fputs("The program ended without showing its window.\n", stderr);
        std::exit(EXIT_FAILURE);
      }
      EnumThreadWindows(started_.dwThreadId, FindMainWindow, reinterpret_cast<LPARAM>(this));
    }
    launchMs_ = NowMs() - start;
    // The bare program has no button, and takes the messages itself.
    HWND button = FindWindowExW(window_, nullptr, L"Button", L"按钮_开始");
    target_ = button ? button : window_;
  }

  ~Running() {
    PostMessageW(window_, WM_CLOSE, 0, 0);
    WaitForSingleObject(started_.hProcess, INFINITE);
    CloseHandle(started_.hThread);
    CloseHandle(started_.hProcess);
  }

  [[nodiscard]] double LaunchMs() const { return launchMs_; }

  [[nodiscard]] double CompositionMs() const {
    const double start = NowMs();
    SendMessageW(target_, WM_MOUSELEAVE, 0, 0);
    return NowMs() - start;
  }

  void ChangeHover(int times) const {
    for (int i = 0; i < times; ++i) {
      SendMessageW(target_, i % 2 == 0 ? WM_MOUSEMOVE : WM_MOUSELEAVE, 0, 0);
    }
  }

  [[nodiscard]] double MemoryKb() const {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(started_.hProcess, &counters, sizeof counters);
    return counters.WorkingSetSize / 1024.0;
  }

  // By threads: Wine tells the times of no other process.
  [[nodiscard]] double ProcessorMs() const {
    double total = 0;
    const UniqueHandle snapshot{CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0)};
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
      if (entry.th32OwnerProcessID != started_.dwProcessId) continue;
      const UniqueHandle thread{OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID)};
      FILETIME unused{};
      FILETIME kernel{};
      FILETIME user{};
      GetThreadTimes(thread, &unused, &unused, &kernel, &user);
      total += static_cast<double>(std::bit_cast<LONGLONG>(kernel) + std::bit_cast<LONGLONG>(user));
    }
    return total / 10000;
  }

 private:
  // The empty hint window is visible sooner, but doesn't count.
  static BOOL CALLBACK FindMainWindow(HWND window, LPARAM self) {
    if (IsWindowVisible(window) && WholeWindow(window) == Box{0, 0, 800, 580}) {
      reinterpret_cast<Running*>(self)->window_ = window;
    }
    return TRUE;
  }

  PROCESS_INFORMATION started_{};
  HWND window_ = nullptr;
  HWND target_ = nullptr;
  double launchMs_ = 0;
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Measures the two in turn, so that the machine's moods hit both alike.
void Compare(const char* figure, int rounds, double goal, auto product, auto bare) {
  std::vector<double> ours;
  std::vector<double> theirs;
  for (int i = 0; i < rounds; ++i) {
    ours.push_back(product());
    theirs.push_back(bare());
  }
  std::printf("%-26s %.2f x (%.1f ms against %.1f ms); goal: at most %.2f x\n", figure,
              Median(ours) / Median(theirs), Median(ours), Median(theirs), goal);
}

double ProcessorPercent(const Running& program, auto during) {
  const double start = NowMs();
  const double before = program.ProcessorMs();
  during();
  return 100 * (program.ProcessorMs() - before) / (NowMs() - start);
}

}  // namespace

int main() {
  const std::wstring productExe = GetProgramDirectory() + L"\\..\\camera-repair.exe";
  const std::wstring bareExe = GetProgramDirectory() + L"\\bare_window.exe";
  SetCursorPos(0, 0);

  Compare(
      "launch to first window", kLaunches, 1.5, [&] { return Running{productExe}.LaunchMs(); },
      [&] { return Running{bareExe}.LaunchMs(); });

  const Running product{productExe};
  {
    const Running bare{bareExe};
    Compare(
        "one composition", kCompositions, 1.15, [&] { return product.CompositionMs(); },
        [&] { return bare.CompositionMs(); });
  }

  const double memoryBefore = product.MemoryKb();
  const double busy = ProcessorPercent(product, [&] { product.ChangeHover(kHoverChanges); });
  std::printf("%-26s %+.0f KB (from %.0f KB); goal: less than +1000 KB\n", "1,000 hover changes",
              product.MemoryKb() - memoryBefore, memoryBefore);
  std::printf("%-26s %.2f %% (%.0f %% while hovering); goal: under 1 %%\n",
              "processor time while idle", ProcessorPercent(product, [] { Sleep(kIdleMs); }), busy);
  std::printf("%-26s %u bytes; goal: at most 1048576\n", "the exe",
              ReadFileBytes(productExe).size());
}
