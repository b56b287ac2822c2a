#include "app/repair_commands.h"

#include "app/globals.h"
#include "platform/files.h"
#include "platform/threads.h"

namespace app {

using namespace platform;
using enum CommandRun::ExitCode;

namespace {

constexpr const wchar_t* kLibraries[] = {L"wiaservc.dll", L"quartz.dll"};

constexpr const wchar_t* kServiceCommands[] = {L"sc config stisvc start= auto", L"sc start stisvc"};

constexpr const wchar_t* kRegistryCommands[] = {
    LR"(Reg.exe add "HKLM\SYSTEM\CurrentControlSet\Services\ksthunk" /v DisplayName /t REG_SZ /d "Kernel Streaming Thunks" /f)",
    LR"(Reg.exe add "HKLM\SYSTEM\CurrentControlSet\Services\ksthunk" /v ErrorControl /t REG_DWORD /d 1 /f)",
    LR"(Reg.exe add "HKLM\SYSTEM\CurrentControlSet\Services\ksthunk" /v Group /t REG_SZ /d "PNP Filter" /f)",
    LR"(Reg.exe add "HKLM\SYSTEM\CurrentControlSet\Services\ksthunk" /v ImagePath /t REG_EXPAND_SZ /d \SystemRoot\system32\drivers\ksthunk.sys /f)",
    LR"(Reg.exe add "HKLM\SYSTEM\CurrentControlSet\Services\ksthunk" /v Start /t REG_DWORD /d 3 /f)",
    LR"(Reg.exe add "HKLM\SYSTEM\CurrentControlSet\Services\ksthunk" /v Type /t REG_DWORD /d 1 /f)",
};

constexpr const wchar_t* kUpperFiltersCommand =
    LR"(Reg.exe add "HKLM\SYSTEM\CurrentControlSet\Control\Class\{6bdd1fc6-810f-11d0-bec7-08002be2092f}" /v UpperFilters /t REG_MULTI_SZ /d ksthunk /f)";

void RegisterLibraries(CommandRun& run, const std::wstring& folder) {
  const std::wstring upToLibrary = folder + L"regsvr32.exe /s " + folder;
  for (const wchar_t* library : kLibraries) run.Start(upToLibrary + library, Ignored);
}

// With its folder, or an sc.exe lying beside this program would run with our rights. Its exit code
// says nothing: "sc start" fails on a service that already runs.
void StartService(CommandRun& run) {
  for (const wchar_t* command : kServiceCommands) run.Start(system32Dir + command, Ignored);
}

void WriteRegistry(CommandRun& run, const std::wstring& folder) {
  for (const wchar_t* command : kRegistryCommands) run.Start(folder + command, MustBeZero);
}

}  // namespace

void InitSystemPaths() {
  // A running worker is reading them.
  if (IsThreadRunning(repairThreadHandle)) return;
  const std::wstring windows = GetSpecialFolder(SpecialFolder::Windows);
  system32Dir = windows.empty() ? L"" : windows + L"System32\\";
  sysWow64Dir = windows.empty() ? L"" : windows + L"SysWOW64\\";
}

CommandRun RepairOn32Bit() {
  CommandRun run;
  RegisterLibraries(run, system32Dir);
  StartService(run);
  WriteRegistry(run, system32Dir);
  // Windows can't start a device whose filter driver is missing, and 32-bit Windows needs no thunk.
  if (FileExists(system32Dir + L"drivers\\ksthunk.sys")) {
    run.Start(system32Dir + kUpperFiltersCommand, MustBeZero);
  }
  return run;
}

CommandRun RepairOn64Bit() {
  CommandRun run;
  RegisterLibraries(run, system32Dir);
  RegisterLibraries(run, sysWow64Dir);
  StartService(run);
  WriteRegistry(run, sysWow64Dir);
  run.Start(sysWow64Dir + kUpperFiltersCommand, MustBeZero);
  return run;
}

}  // namespace app
