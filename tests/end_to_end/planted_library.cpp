// Stands for a hostile library among a user's downloads: it ends the process that loads it.
#include "platform/win32.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD /*reason*/, void* /*reserved*/) {
  return TerminateProcess(GetCurrentProcess(), 66);
}
