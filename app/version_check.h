// Refusing to run on a Windows version that doesn't fit.
#pragma once

#include <string>

namespace app {

// Major plus a tenth of minor.
double GetWindowsVersion();

// Returns if the version lies within the bounds, both included; an empty maximum is no bound.
// Otherwise it tells the user and ends the program with exit code 0.
void CheckWindowsVersion(const std::wstring& minimum, const std::wstring& maximum);

}  // namespace app
