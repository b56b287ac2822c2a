#include "platform/threads.h"

namespace platform {
namespace {

DWORD WINAPI CallRoutine(void* routine) {
  reinterpret_cast<void (*)()>(routine)();
  return 0;
}

}  // namespace

HANDLE StartThread(void (*routine)()) {
  return CreateThread(nullptr, 0, CallRoutine, reinterpret_cast<void*>(routine), 0, nullptr);
}

bool IsThreadRunning(HANDLE thread) {
  return thread && WaitForSingleObject(thread, 0) == WAIT_TIMEOUT;
}

void ForceEndThread(HANDLE thread) { TerminateThread(thread, static_cast<DWORD>(-1)); }

void Delay(std::chrono::milliseconds duration) { Sleep(static_cast<DWORD>(duration.count())); }

}  // namespace platform
