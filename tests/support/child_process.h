// Testing code that ends its process.
#pragma once

#include <functional>
#include <string>

namespace test {

// The exit code of a child whose code returned.
inline constexpr int kReturned = 77;

struct Ending {
  int exitCode;
  std::string reports;
};

// Runs the test case again in a child process, where this call runs the code.
Ending EndingOf(const std::function<void()>& code);

// In such a child, adds a line to the reports.
void Report(const std::string& line);

}  // namespace test
