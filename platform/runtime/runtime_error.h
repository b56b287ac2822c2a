// Fatal runtime errors.
#pragma once

#include <iterator>
#include <string>

namespace platform {

// From any thread: stops the events, tells the user, destroys the windows and ends the process
// with exit code -1, without the exit routines. A code of 0 or an empty message is left out.
[[noreturn]] void RaiseRuntimeError(int code, const std::wstring& message);

[[noreturn]] void RaiseMissingUnit();

// Raises the error for a position outside 1 to count.
void CheckPosition(int position, std::size_t count);

// The element at a one-based position.
template <typename Array>
const auto& ElementAt(const Array& array, int position) {
  CheckPosition(position, std::size(array));
  return array[position - 1];
}

}  // namespace platform
