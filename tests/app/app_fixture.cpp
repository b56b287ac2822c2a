#include "tests/app/app_fixture.h"

#include "platform/files.h"
#include "skin_controls/composition.h"

namespace test {
namespace {

// Real processes that never run: they are ended from outside, with the exit code that is wanted.
std::map<Fate, HANDLE> standIns;

HANDLE StandInFor(Fate fate) {
  HANDLE& process = standIns[fate];
  if (process) return process;
  wchar_t line[] = L"cmd.exe";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  CreateProcessW(nullptr, line, nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                 &startup, &started);
  if (fate != Fate::Hangs) TerminateProcess(started.hProcess, fate == Fate::Succeeds ? 0 : 1);
  return process = started.hProcess;
}

// NOLINTNEXTLINE(readability-non-const-parameter): the signature is that of CreateProcessW.
BOOL WINAPI WriteCommandDown(LPCWSTR, LPWSTR line, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES,
                             BOOL, DWORD, LPVOID, LPCWSTR, STARTUPINFOW* startup,
                             PROCESS_INFORMATION* started) {
  const bool hidden = (startup->dwFlags & STARTF_USESHOWWINDOW) && startup->wShowWindow == SW_HIDE;
  App::commands.push_back({line, GetTickCount(), hidden});
  const Fate fate = App::fates[App::commands.size()];
  return fate != Fate::CannotStart &&
         DuplicateHandle(GetCurrentProcess(), StandInFor(fate), GetCurrentProcess(),
                         &started->hProcess, 0, FALSE, DUPLICATE_SAME_ACCESS);
}

void WINAPI ReadTestClock(SYSTEMTIME* time) {
  *time = {2026, 6, 1, 1, 0, 0, 0, 0};
  time->wHour = App::clockSeconds / 3600;
  time->wMinute = App::clockSeconds / 60 % 60;
  time->wSecond = App::clockSeconds % 60;
}

FARPROC WINAPI FindSystemFunction(HMODULE module, const char* name) {
  const auto replaced = App::systemFunctions.find(name);
  return replaced == App::systemFunctions.end() ? GetProcAddress(module, name)
                                                : reinterpret_cast<FARPROC>(replaced->second);
}

BOOL WINAPI AnswerWow64(HANDLE, BOOL* answer) { return *answer = TRUE; }

std::wstring ThunkDriverPath() {
  return GetSpecialFolder(SpecialFolder::Windows) + L"System32\\drivers\\ksthunk.sys";
}

std::vector<std::wstring> SkinFileNames() {
  std::vector<std::wstring> names{L"background1",   L"button_start1", L"button_start2",
                                  L"button_start3", L"button_x1",     L"button_x2",
                                  L"button_x3",     L"button_repair"};
  for (int n = 1; n <= 12; ++n) {
    names.push_back((n < 10 ? L"progress0" : L"progress") + std::to_wstring(n));
  }
  names.insert(names.end(), {L"button_end1", L"button_end2", L"button_end3", L"background2"});
  return names;
}

void EmptySkinFolder() {
  for (const std::wstring& name : SkinFileNames()) {
    DeleteFileW(App::SkinPath(name).c_str());
    RemoveDirectoryW(App::SkinPath(name).c_str());
  }
}

UniqueImage Composite() {
  UniqueImage composite;
  skin::ComposeSkin(GetUnitWindowHandle(Unit::MainWindow), &composite);
  return composite;
}

}  // namespace

App::App() {
  seams.createProcess = WriteCommandDown;
  seams.getLocalTime = ReadTestClock;
  seams.getProcAddress = FindSystemFunction;
  AnswerMessageBoxes();
  EmptySkinFolder();
  const UniqueHandle driver{
      CreateFileW(ThunkDriverPath().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr)};
  SetCursorPos(0, 0);
}

App::~App() { LetHungCommandsSucceed(); }

void App::RemoveThunkDriver() { DeleteFileW(ThunkDriverPath().c_str()); }

void App::ReportWow64() {
  systemFunctions["IsWow64Process"] = reinterpret_cast<void*>(AnswerWow64);
}

void App::LetHungCommandsSucceed() {
  if (HANDLE hung = standIns[Fate::Hangs]) TerminateProcess(hung, 0);
}

void App::WriteSkinFolder(int edition) {
  CreateDirectoryW((GetProgramDirectory() + L"\\skin").c_str(), nullptr);
  int position = 0;
  for (const std::wstring& name : SkinFileNames()) {
    const SIZE size = name.starts_with(L"background") ? SIZE{800, 580} : SIZE{50, 50};
    WriteSkinFile(name, SolidPng(size.cx, size.cy, FileColor(++position, edition)));
  }
}

ARGB App::FileColor(int position, int edition) { return kBlack | edition << 12 | position * 10; }

std::wstring App::SkinPath(const std::wstring& name) {
  return GetProgramDirectory() + L"\\skin\\" + name + L".png";
}

void App::WriteSkinFile(const std::wstring& name, Bytes bytes) {
  const UniqueHandle file{
      CreateFileW(SkinPath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)};
  DWORD written = 0;
  REQUIRE(WriteFile(file, bytes.data(), bytes.size(), &written, nullptr));
}

void App::Click(Unit button) {
  SendMessageW(GetUnitWindowHandle(Unit::MainWindow), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetUnitWindowHandle(button)));
}

void App::BeginRepair() {
  Click(Unit::按钮_开始);
  REQUIRE(AnswerOtherThreadsUntil([] { return progressRunning.load(); }));
}

void App::RunRepairToItsEnd() {
  if (!repairThreadHandle) BeginRepair();
  REQUIRE(AnswerOtherThreadsUntil([] { return !IsThreadRunning(repairThreadHandle); }));
}

void App::Tick(int secondsAfterNoon) {
  clockSeconds = kNoon + secondsAfterNoon;
  SendMessageW(GetUnitWindowHandle(Unit::时钟_标准1), WM_TIMER, 0, 0);
}

void App::TickToLastFrame() {
  for (int frame = progressFrame; frame < 11; ++frame) Tick(2 + frame);
}

void App::MinimiseAndRestore() {
  HWND window = GetUnitWindowHandle(Unit::MainWindow);
  ShowWindow(window, SW_MINIMIZE);
  REQUIRE(wasMinimized);
  ShowWindow(window, SW_RESTORE);
  REQUIRE_FALSE(wasMinimized);
}

ARGB App::Pixel(int x, int y) { return PixelOf(Composite(), x, y); }

bool App::DiscShows(Bytes png) {
  const UniqueImage composite = Composite();
  const UniqueImage expected{skin::ImageFromBytes(png)};
  const bool isBackground = skin::ImageSize(expected).cx == 800;
  for (int y = 0; y < 255; y += 3) {
    for (int x = 0; x < 258; x += 3) {
      const ARGB wanted =
          isBackground ? PixelOf(expected, 70 + x, 206 + y) : PixelOf(expected, x, y);
      if (PixelOf(composite, 70 + x, 206 + y) != wanted) return false;
    }
  }
  return true;
}

bool App::CanClose() {
  HWND button = GetUnitWindowHandle(Unit::按钮_关闭);
  return IsWindowEnabled(button) && !IsUnitCreated(Unit::按钮_开始) &&
         !IsUnitCreated(Unit::按钮_进度) &&
         WindowBox(button, GetParent(button)) == Box{458, 393, 214, 56};
}

}  // namespace test
