#include "platform/runtime/program.h"

#include <vector>

#include "platform/files.h"
#include "platform/kernel_api.h"
#include "platform/runtime/events.h"
#include "platform/runtime/ui_thread.h"
#include "platform/runtime/unit_registry.h"

namespace platform {
namespace {

std::vector<void (*)()> exitRoutines;

// Or a DLL that lies beside the program, among a user's downloads, would run with its rights.
void LoadOnlySystemLibraries() {
  if (kernel::SetDefaultDllDirectories.Exists()) {
    kernel::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
}

// Keys go to the unit that has the focus, so its window has to see them here first.
bool OfferKeyToWindow(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  TopWindow* window = TopWindowFromHandle(GetAncestor(message.hwnd, GA_ROOT));
  return window && window->OnKeyDown(message.wParam);
}

}  // namespace

void InitialiseRuntime(std::span<const WindowTemplate> windows,
                       std::span<const EventBinding> bindings) {
  LoadOnlySystemLibraries();
  AdoptUiThread();
  SetCurrentDirectoryW((GetProgramDirectory() + L'\\').c_str());
  LoadTemplates(windows);
  BindEvents(bindings);
}

void RegisterExitRoutine(void (*routine)()) { exitRoutines.push_back(routine); }

void RunMainMessageLoop() {
  MSG message{};
  while (TopWindow::AnyLoaded() && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (OfferKeyToWindow(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void EndProgram(int exitCode) {
  StopEvents();
  DestroyAllWindows();
  for (const auto routine : exitRoutines) routine();
  // Unlike exit(), this stops the other threads before any static object is destroyed.
  ExitProcess(static_cast<UINT>(exitCode));
}

}  // namespace platform
