// Prints the visible top-level windows on the desktop and their children, for the tests of the real
// exe. The first line is the code page. Given a ShowWindow command's number, it applies that to the
// main window instead: Wine ignores a window manager's minimising of a window without the box.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/windows.h"

namespace {

void Print(HWND window, HWND parent = nullptr) {
  const platform::Box box = platform::WindowBox(window, parent);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  std::string line = test::ClassOf(window);
  if (GetWindow(window, GW_OWNER)) line += " owned";
  if (!(style & WS_VISIBLE)) line += " hidden";
  if (style & WS_DISABLED) line += " disabled";
  std::printf("%s%d,%d %dx%d %s [%s]\n", parent ? "  " : "", box.left, box.top, box.width,
              box.height, line.c_str(), test::TextOf(window).c_str());
}

BOOL CALLBACK PrintWithChildren(HWND parent, LPARAM /*unused*/) {
  if (!IsWindowVisible(parent)) return TRUE;
  Print(parent);
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    Print(child, parent);
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    HWND window = FindWindowW(L"RuntimeWindow", nullptr);
    ShowWindow(GetAncestor(window, GA_ROOTOWNER), std::atoi(argv[1]));
    return 0;
  }
  _setmode(_fileno(stdout), _O_BINARY);
  std::printf("code page %u\n", GetACP());
  EnumWindows(PrintWithChildren, 0);
}
